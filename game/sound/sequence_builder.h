/*
 * Collects instruments and notes timed in seconds into a Sequence counted in frames. An instrument
 * goes in before its notes, because a note refers to it by the index instrument() returned.
 * finish() comes last: it gives the sequence away and leaves the builder holding none, so one
 * builder makes one piece.
 */
#pragma once
#include <cmath>
#include <memory>

#include "game/sound/sequence.h"

namespace qm::game {

// Writes a Sequence with times in seconds.
class SequenceBuilder {
public:
    explicit SequenceBuilder(int sample_rate = 48000) { seq_->sample_rate = sample_rate; }

    int instrument(const Instrument& in) {
        seq_->instruments.push_back(in);
        return static_cast<int>(seq_->instruments.size()) - 1;
    }
    std::int64_t frames(double seconds) const { return std::llround(seconds * seq_->sample_rate); }
    void note(double at, double length, float pitch, float velocity, int instrument, float slide_from = 0.0f) {
        NoteEvent n;
        n.start = frames(at);
        // At least one frame, so a length that rounds to zero still makes a note.
        n.length = std::max<std::int64_t>(1, frames(length));
        n.pitch = pitch;
        n.velocity = velocity;
        n.slide_from = slide_from;
        n.instrument = static_cast<std::uint16_t>(instrument);
        seq_->notes.push_back(n);
    }
    // Ends the piece at exactly `length` seconds (to the frame).
    std::shared_ptr<Sequence> finish(double length, float gain = 1.0f) {
        seq_->length_frames = frames(length);
        seq_->gain = gain;
        // Sorts the notes and finds the longest; render_notes() needs both to search by start
        // frame.
        seq_->finish();
        return std::move(seq_);
    }

private:
    std::shared_ptr<Sequence> seq_ = std::make_shared<Sequence>();
};

}  // namespace qm::game
