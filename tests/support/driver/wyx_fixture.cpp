/*
 * Opens the WYX battle with silent songs and gives tests handles to its nodes. open() comes first:
 * it picks the mode and swaps entries in the scene's resource table, and the node getters look up
 * fixed paths in that battle. Time then moves on through steps, some of them taken inside run_to()
 * and karma_death().
 */
#include "tests/support/driver/wyx_fixture.h"

#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "game/attacks/attack_common.h"
#include "game/battle/wave_node.h"
#include "game/variants/wyx_hardmode/wyx_hardmode.h"
#include "tests/support/driver/silent_song.h"

namespace qm::test {

// A fixed seed makes the attacks' randomness repeat from test to test.
WyxBattle::WyxBattle() { game::attack_gameplay_random().seed_with(0x77); }

game::in_battle_wyx_hardmode* WyxBattle::open(int code, const std::function<void(game::GlobalScript&)>& before,
                                              WyxOptions o) {
    choose_mode(code, 99, before);
    return open_battle(game::wyx_config(), [o](game::in_battle& scene) {
        auto* table = scene.get<ResourceTable>("res_preloader");
        table->set<AudioStream>("mus_1", std::make_shared<SilentStream>(o.song_seconds));
        // A second longer than mus_1, so length tells the two apart.
        table->set<AudioStream>("mus_2", std::make_shared<SilentStream>(o.song_seconds + 1));
        if (!o.timeline) table->set_scene("wyx_normal", [] { return std::make_unique<game::WaveNode>("wyx_normal"); });
    });
}

void WyxBattle::run_to(double seconds) {
    // The guard ends the loop after 20000 steps if the song never gets there.
    for (int guard = 0; guard < 20000 && song() <= seconds; ++guard) step();
}

void WyxBattle::karma_death() {
    karma_kill();
    step();
}

game::wyx_normal* WyxBattle::hand_wave() {
    auto made = std::make_unique<game::wyx_normal>();
    made->res_preloader = at<ResourceTable>("res_preloader");
    // Off before the wave joins the battle, so no update of its own slips in.
    made->set_process(false);
    return battle_node()->add(std::move(made));
}

void WyxBattle::harmless() {
    if (auto* s = dynamic_cast<CollisionShapeNode*>(soul()->hitbox()->child(0))) s->disabled = true;
}

game::player_wyx_hardmode* WyxBattle::soul() const { return at<game::player_wyx_hardmode>("battle/BackBufferCopy/Player"); }
game::battle_wyx_hardmode* WyxBattle::battle_node() const { return at<game::battle_wyx_hardmode>("battle"); }
game::UI_wyx_hardmode* WyxBattle::hud() const { return at<game::UI_wyx_hardmode>("battle/UI"); }
game::wyx_normal* WyxBattle::wave() const { return at<game::wyx_normal>("battle/wyx_normal"); }

}  // namespace qm::test
