/*
 * Looks pieces up by name in a table and lists them, composes one afresh, or returns its one
 * shared stream.
 */
#include "game/music/piece_table.h"

#include <map>

#include "game/sound/sequence_stream.h"

namespace qm::game {

std::vector<std::string> piece_names(std::span<const NamedPiece> table) {
    std::vector<std::string> names;
    for (const NamedPiece& p : table) names.emplace_back(p.name);
    return names;
}

std::shared_ptr<const Sequence> piece_sequence(std::span<const NamedPiece> table, std::string_view name) {
    for (const NamedPiece& p : table)
        if (name == p.name) return p.make();
    return nullptr;
}

std::shared_ptr<AudioStream> piece_stream(std::span<const NamedPiece> table, std::string_view name) {
    // Keyed by the entry's address, so a table must stay in place for the whole run; equal names
    // in two tables get separate streams.
    static std::map<const NamedPiece*, std::shared_ptr<AudioStream>> made;
    for (const NamedPiece& p : table) {
        if (name != p.name) continue;
        auto& s = made[&p];
        if (!s) s = std::make_shared<SequenceStream>(p.make(), p.keep_samples);
        return s;
    }
    return nullptr;
}

}  // namespace qm::game
