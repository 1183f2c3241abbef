/*
 * Opens the battle scene with silent songs and a replaced hit table, then steps it frame by frame
 * and finds its nodes for the tests. open() comes first, since it sets the root that the node
 * lookups start from and the player whose position run_to() follows.
 */
#include "tests/game/waves/wave_fixture.h"

#include <algorithm>

#include "game/battle/battle.h"
#include "game/battle/battle_scene.h"

namespace qm::test {

game::in_battle* BattleRun::open(int difficulty, const std::function<void(game::GlobalScript&)>& before) {
    g->difficulty = difficulty;
    // Runs before the scene is built, so a test's changes to the globals are already in place when
    // the battle opens.
    if (before) before(*g);
    Node* n = d.open_scene([] {
        auto scene = game::make_battle_scene();
        auto* table = scene->get<ResourceTable>("res_preloader");
        auto song = std::make_shared<SilentStream>(kMainSongSeconds);
        for (const char* s : {"qmk_original", "qmk_remix_2", "qmk_remix_3", "singing_qmk_rus_1", "qmk_vesk_remix_1",
                              "qmk_vesk_remix_3"})
            table->set<AudioStream>(s, song);
        if (auto* p = scene->get<game::player>("battle/BackBufferCopy/Player")) p->hits = &no_hits();
        return std::unique_ptr<Node>(std::move(scene));
    });
    root = dynamic_cast<game::in_battle*>(n);
    song_player = root ? root->bgm() : nullptr;
    return root;
}

double BattleRun::song() const { return song_player ? song_player->get_playback_position() : 0.0; }

void BattleRun::run_to(double seconds) {
    // Equality keeps stepping, so run_to(93.3) stops on the first frame past 93.3; a time already
    // passed steps nothing.
    for (int guard = 0; guard < 20000 && song() <= seconds; ++guard) {
        // A stopped player at position 0 has not started yet, so only one that has advanced ends
        // the loop.
        if (song_player && !song_player->is_playing() && song() > 0) break;
        step();
    }
}

game::main_wave* BattleRun::wave() const {
    if (!root || !root->battle_node()) return nullptr;
    // Searched anew on each call, because the wave can be freed between two steps.
    for (const auto& c : root->battle_node()->children())
        if (auto* w = dynamic_cast<game::main_wave*>(c.get())) return w;
    return nullptr;
}

game::player* BattleRun::soul() const { return root->get<game::player>("battle/BackBufferCopy/Player"); }
Node2D* BattleRun::AL() const { return root->get<Node2D>("battle/BackBufferCopy/AttacksLayer"); }
Node2D* BattleRun::nib() const { return root->get<Node2D>("battle/BackBufferCopy/not_in_box"); }
game::figure* BattleRun::fig(const char* name) const { return root->get<game::figure>(std::string("battle/") + name); }
Node2D* BattleRun::battle_child(const char* path) const { return root->get<Node2D>(std::string("battle/") + path); }

int BattleRun::made(const std::string& name) const {
    const game::main_wave* w = wave();
    // Counts live in the wave, so a difference of two readings needs it alive at both.
    if (!w) return 0;
    for (const auto& [n, c] : w->spawned)
        if (n == name) return c;
    return 0;
}

}  // namespace qm::test
