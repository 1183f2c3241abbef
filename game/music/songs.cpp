/*
 * Turns a song name into notes or into a stream. song_sequence() tries the main battle's table,
 * then the WYX table, then the single Ostreva name, and composes the first match. song() builds on
 * it and keeps only weak references, so a stream lives no longer than its holders.
 */
#include "game/music/songs.h"

#include <cstdio>
#include <map>

#include "game/music/arrangements.h"
#include "game/music/battle_theme.h"
#include "game/music/ostreva_theme.h"
#include "game/music/wyx_theme.h"
#include "game/sound/sequence_stream.h"

namespace qm::game {

const std::vector<std::string>& battle_song_names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const auto& a : battle_arrangements()) v.push_back(a.name);
        return v;
    }();
    return names;
}

// Starts from the battle names, so an index from 0 to 5 means the same song in both lists.
const std::vector<std::string>& song_names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v = battle_song_names();
        for (const auto& a : wyx_arrangements()) v.push_back(a.name);
        v.push_back(kOstrevaSong);
        return v;
    }();
    return names;
}

std::shared_ptr<const Sequence> song_sequence(std::string_view name) {
    if (const Arrangement* a = battle_arrangement(name)) return compose_battle_theme(*a);
    if (const Arrangement* a = wyx_arrangement(name)) return compose_wyx_theme(*a);
    if (name == kOstrevaSong) return compose_ostreva_theme();
    return nullptr;
}

std::shared_ptr<AudioStream> song(std::string_view name) {
    // Main thread only, like the players and tables that ask.
    static std::map<std::string, std::weak_ptr<AudioStream>, std::less<>> alive;
    // An entry whose stream has died stays in the map; lock() then gives null, and the song is
    // composed again and the entry overwritten.
    if (auto it = alive.find(name); it != alive.end())
        if (auto s = it->second.lock()) return s;
    auto seq = song_sequence(name);
    if (!seq) {
        std::fprintf(stderr, "music: no song named \"%.*s\"\n", static_cast<int>(name.size()), name.data());
        return nullptr;
    }
    std::shared_ptr<AudioStream> s = std::make_shared<SequenceStream>(std::move(seq), false);
    alive[std::string(name)] = s;
    return s;
}

}  // namespace qm::game
