#pragma once
#include <cstdint>

#include "game/sound/instrument.h"
#include "game/sound/sequence.h"

namespace qm::game {

double midi_to_hz(double pitch);

// Adds the part of note `n` that falls in frames [from, from + frames) into
// interleaved stereo `acc`. Everything is computed from the frame's place in
// the note (the oscillator's phase in closed form), so the result does not
// depend on where a render starts.
void render_note(const Instrument& in, const NoteEvent& n, int rate, std::int64_t from, int frames, float* acc);

}  // namespace qm::game
