/*
 * Opens the real battle scene for tests, with silent songs and idle waves in its table, and gives
 * short access to the nodes that tests use most. The accessors go through the root stored by
 * open(), so open() must come first.
 */
#include "tests/game/battle/battle_fixture.h"

#include <algorithm>

#include "game/battle/battle_scene.h"
#include "game/battle/idle_wave.h"

namespace qm::test {

// The callback runs after the difficulty is set and before the scene is built, so it can override
// the difficulty and any other global the battle reads at start.
game::in_battle* BattleTest::open(int difficulty, const std::function<void(game::GlobalScript&)>& before) {
    g->difficulty = difficulty;
    if (before) before(*g);
    Node* n = d.open_scene([] {
        auto scene = game::make_battle_scene();
        // One silent stream of the main song's length is shared by all song names.
        auto song = std::make_shared<SilentStream>(kMainSongSeconds);
        auto* table = scene->get<ResourceTable>("res_preloader");
        for (const char* s : {"qmk_original", "qmk_remix_2", "qmk_remix_3", "singing_qmk_rus_1", "qmk_vesk_remix_1",
                              "qmk_vesk_remix_3"})
            table->set<AudioStream>(s, song);
        // The engine's tests run without a timeline: every mode gets the idle wave.
        for (const char* w : {"normal_mode", "practice_mode", "extreme_mode", "hardmode"})
            table->set_scene(w, [] { return std::make_unique<game::idle_wave>(); });
        return std::unique_ptr<Node>(std::move(scene));
    });
    root = dynamic_cast<game::in_battle*>(n);
    return root;
}

// Looked up by path on every call, so it follows the scene opened last.
game::player* BattleTest::soul() const { return root->get<game::player>("battle/BackBufferCopy/Player"); }
game::battle* BattleTest::battle_node() const { return root->battle_node(); }
AudioPlayer* BattleTest::bgm() const { return root->bgm(); }
Node2D* BattleTest::attacks_layer() const { return root->get<Node2D>("battle/BackBufferCopy/AttacksLayer"); }

void BattleTest::seek(double seconds) { bgm()->seek(seconds); }

// The square joins the battle's own attacks layer.
Node2D* BattleTest::add_attack(std::initializer_list<const char*> groups, Vec2 at, double size) {
    return add_hit_square(*attacks_layer(), {groups}, at, size);
}

}  // namespace qm::test
