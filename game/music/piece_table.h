#pragma once
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_stream.h"
#include "game/sound/sequence.h"

namespace qm::game {

// A piece composed in code, found by its name in a table of such pieces.
// Songs let go of their samples when no player holds them; short sounds keep theirs.
struct NamedPiece {
    const char* name;
    std::shared_ptr<Sequence> (*make)();
    bool keep_samples = false;
};

std::vector<std::string> piece_names(std::span<const NamedPiece> table);
// The piece's notes, composed anew, or null when the table has no such name.
std::shared_ptr<const Sequence> piece_sequence(std::span<const NamedPiece> table, std::string_view name);
// One stream per piece for the whole run (main thread only, like the scenes
// that ask); null when the table has no such name.
std::shared_ptr<AudioStream> piece_stream(std::span<const NamedPiece> table, std::string_view name);

}  // namespace qm::game
