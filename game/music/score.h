#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game/sound/sequence_builder.h"

namespace qm::game {

// One note of a written melody, in sixteenths from where the text starts.
struct MelodyNote {
    int at = 0;
    int length = 0;
    int pitch = 0;  // MIDI
};

// Reads a melody written as "d5.2 f#5.1 bb4.4 r.4": a note name (a to g, then
// '#' or 'b'), its octave (c4 is MIDI 60), a dot and its length in
// sixteenths; "r" is a rest. Bar lines '|' are only for the eye. `total`
// receives the length of the whole text. Bad tokens are reported on stderr
// and skipped.
std::vector<MelodyNote> parse_melody(std::string_view text, int* total = nullptr);

// A sequence written on a grid of sixteenth notes at a fixed tempo.
class Score {
public:
    explicit Score(double bpm, int sample_rate = 48000) : bpm_(bpm), b_(sample_rate) {}

    int instrument(const Instrument& in) { return b_.instrument(in); }
    double seconds_at(double sixteenth) const { return sixteenth * 15.0 / bpm_; }
    void note(double at16, double length16, float pitch, float velocity, int instrument, float slide_from = 0.0f) {
        b_.note(seconds_at(at16), seconds_at(length16), pitch, velocity, instrument, slide_from);
    }
    // Off the grid, in seconds.
    void note_seconds(double at, double length, float pitch, float velocity, int instrument, float slide_from = 0.0f) {
        b_.note(at, length, pitch, velocity, instrument, slide_from);
    }
    std::shared_ptr<Sequence> finish(double length_seconds, float gain) { return b_.finish(length_seconds, gain); }

private:
    double bpm_;
    SequenceBuilder b_;
};

}  // namespace qm::game
