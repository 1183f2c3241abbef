#pragma once
#include <cstdint>
#include <vector>

#include "game/sound/instrument.h"

namespace qm::game {

// One note: frames from the start of the piece, a MIDI pitch (fractional
// allowed) and the instrument it plays on.
struct NoteEvent {
    std::int64_t start = 0;
    std::int64_t length = 0;  // frames the note is held (the release comes after)
    float pitch = 60.0f;
    float velocity = 1.0f;
    float slide_from = 0.0f;  // a MIDI pitch the note glides in from (0: none)
    std::uint16_t instrument = 0;
};

// A song or a sound effect: note events, instruments and an exact length.
// Rendering is a pure function of the sequence and the frame index, so any
// split into chunks, on any thread, gives the same samples.
struct Sequence {
    int sample_rate = 48000;
    std::int64_t length_frames = 0;
    float gain = 1.0f;
    std::vector<Instrument> instruments;
    std::vector<NoteEvent> notes;

    // Sorts the notes; call once the notes are in, before rendering.
    void finish();
    std::int64_t longest_note_frames() const { return longest_; }

private:
    std::int64_t longest_ = 0;
};

// The frames a note sounds for, release included.
std::int64_t note_span(const Sequence& seq, const NoteEvent& n);

// Adds frames [from, from + frames) of the sequence, before its master gain,
// into interleaved stereo `acc`.
void render_notes(const Sequence& seq, std::int64_t from, int frames, float* acc);
// Frames [from, from + frames) as 16-bit stereo, master gain and a soft limit
// applied: peaks stay at or under -1 dBFS.
void render_pcm(const Sequence& seq, std::int64_t from, int frames, std::int16_t* out);
// The whole sequence at once (tools and tests).
std::vector<std::int16_t> render_all(const Sequence& seq);

}  // namespace qm::game
