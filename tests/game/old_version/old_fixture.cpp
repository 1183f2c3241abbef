/*
 * Opens the old-version battle for the tests, with silence in place of its songs, and gives them
 * ways to step it and reach its nodes. open() comes first, since the other helpers look things up
 * in the scene it makes.
 */
#include "tests/game/old_version/old_fixture.h"

#include <algorithm>

#include "game/battle/idle_wave.h"
#include "game/music/songs.h"
#include "game/variants/old_version/battle_old_version.h"

namespace qm::test {

game::in_battle* OldBattle::open(int code, const std::function<void(game::GlobalScript&)>& before,
                                 bool with_timeline, double song_seconds) {
    const game::BattleMode* m = game::old_version_config().mode(code);
    // A code without a mode passes no HP at all, so choose_mode() is still called.
    choose_mode(code, m ? std::optional<int>(m->hp) : std::nullopt, before);
    return open_battle(game::old_version_config(), [with_timeline, song_seconds](game::in_battle& scene) {
        auto* table = scene.get<ResourceTable>("res_preloader");
        auto hush = std::make_shared<SilentStream>(song_seconds);
        for (const std::string& s : game::battle_song_names()) table->set<AudioStream>(s, hush);
        if (!with_timeline) table->set_scene("old_normal", [] { return std::make_unique<game::idle_wave>(); });
    });
}

void OldBattle::run_to(double seconds) {
    // The guard ends a run whose song never advances. A player that is not playing at song time 0
    // has yet to start, so only a stop after that breaks the loop.
    for (int guard = 0; guard < 20000 && song() <= seconds; ++guard) {
        if (!bgm()->is_playing() && song() > 0) break;
        step();
    }
}

game::old_normal* OldBattle::wave() const {
    if (!root || !battle_node()) return nullptr;
    // A wave queued for deletion is still among the children until it is freed, and must not be
    // taken for a living one.
    for (const auto& c : battle_node()->children())
        if (auto* w = dynamic_cast<game::old_normal*>(c.get()); w && !w->is_queued_for_deletion()) return w;
    return nullptr;
}

void OldBattle::untouchable() {
    soul()->hits = &no_hits();
}

game::player* OldBattle::soul() const { return at<game::player>("battle/BackBufferCopy/Player"); }
game::figure* OldBattle::fig(const char* name) const { return at<game::figure>(std::string("battle/enemies/") + name); }

}  // namespace qm::test
