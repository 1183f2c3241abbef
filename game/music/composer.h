#pragma once
#include <memory>
#include <vector>

#include "game/music/arrangement.h"
#include "game/sound/sequence.h"

namespace qm::game {

// What a stretch of a song does; the band plays each kind its own way.
enum class Part { Intro, Verse, Bridge, Chorus, Break, Build, Interlude, Drive, Drop, Glitch, Final, Outro };

// A stretch of bars: its chords (one per bar, such as "Dm Bb C A") and its
// melody in the text form of parse_melody (null: none; a glitch makes its own).
struct Section {
    Part part;
    int bar0, bars;
    const char* chords;
    const char* melody;
};

// A moment off the bar grid that the music marks, so a battle's events
// land on a sound wherever they fall.
enum class CueKind {
    Hit,      // kick and crash
    Chime,    // one bell note of `pitch`
    Stutter,  // a burst of broken thirty-second notes over `length` seconds
};
struct Cue {
    double at;  // s
    CueKind kind;
    int pitch = 0;
    double length = 0;
};

// A whole song: tempo, form and length. Written once, it plays in any
// arrangement (instruments and band patterns).
struct Piece {
    double bpm;
    double seconds;  // exact length
    std::vector<Section> form;
    int final_bar;            // one last chord with everything, dying away
    const char* final_chord;  // such as "Dm"
    // Crashes besides those that start every chorus, drive, final and glitch.
    std::vector<int> crash_bars;
    std::vector<Cue> cues;
};

// Intros build by themselves: the bass and arpeggio enter a third of the way
// in, the drums three bars before the end (a short intro's halfway in, at
// their third bar's pattern), and the last bar is a snare roll
// into what follows. The written intro melody enters with the bass.
std::shared_ptr<Sequence> compose_piece(const Piece& piece, const Arrangement& a);

}  // namespace qm::game
