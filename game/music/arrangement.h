#pragma once
#include <string>

#include "game/sound/instrument.h"

namespace qm::game {

enum class DrumStyle { Rock, FourOnTheFloor, HalfTime, Breakbeat, Drive };
enum class BassStyle { Octaves, Eighths, Syncopated, Walking, Gallop };
enum class ArpStyle { Up, UpDown, Stabs, Broken };

// How one arrangement of the battle theme sounds: its instruments and the
// patterns its band plays. The notes themselves (form, chords, melody) are
// the theme's and the same in every arrangement.
struct Arrangement {
    std::string name;
    Instrument lead, harmony, bass, arp, pad, bell;
    Instrument kick, snare, hat, open_hat, crash, riser;
    DrumStyle drums = DrumStyle::Rock;   // verses and choruses
    BassStyle bass_style = BassStyle::Octaves;
    ArpStyle arp_style = ArpStyle::Up;
    int lead_octave = 0;         // octaves up (or down) from the written melody
    float lead_double = 0.0f;    // a second lead voice this many semitones off, panned apart (0: none)
    bool echo = false;           // the lead repeated softly three sixteenths later
    bool harmony_in_chorus = true;
    // Sung: the lead is a voice phrased by the sung lines, from the very start.
    bool sung = false;
    Instrument voice_body;       // a softer layer under the sung voice
    float gain = 0.75f;
};

}  // namespace qm::game
