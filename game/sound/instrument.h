#pragma once
#include <cstdint>

namespace qm::game {

enum class Wave : std::uint8_t { Pulse, Triangle, Saw, Sine, Noise };

// Attack rises in a straight line; decay falls toward the sustain level with
// the given time constant; release fades to silence in a straight line.
struct Envelope {
    float attack = 0.004f;  // s
    float decay = 0.15f;    // s (0: straight to sustain)
    float sustain = 0.7f;   // level while held, 0..1
    float release = 0.05f;  // s
};

// One synthesised voice: an oscillator, an envelope and a few modulations of
// the kind old sound chips had.
struct Instrument {
    Wave wave = Wave::Pulse;
    float duty = 0.5f;         // pulse width, 0..1
    float pwm_depth = 0.0f;    // duty swing (pulse-width modulation)
    float pwm_rate = 0.0f;     // Hz
    Envelope env;
    float volume = 0.3f;
    float pan = 0.0f;          // -1 left .. 1 right
    float vibrato_depth = 0.0f;  // semitones
    float vibrato_rate = 5.5f;   // Hz
    float vibrato_delay = 0.15f; // s after the note starts
    float pitch_drop = 0.0f;     // semitones above the note at its start, falling away
    float pitch_drop_time = 0.03f;  // s, time constant of that fall
    float glide = 0.06f;         // s, for notes that slide in from another pitch
    float noise_mix = 0.0f;      // share of a noise layer beside the tone
    float noise_hz = 8000.0f;    // sample-and-hold rate of that noise
    int crush_levels = 0;        // quantise the wave to this many levels (0: off)
};

// A voice with the fields every preset sets; the rest keep their defaults.
inline Instrument make_instrument(Wave wave, Envelope env, float volume) {
    Instrument in;
    in.wave = wave;
    in.env = env;
    in.volume = volume;
    return in;
}

}  // namespace qm::game
