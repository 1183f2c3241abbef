#pragma once
#include <vector>

#include "engine/core/node2d.h"

#include "game/battle/hit_table.h"
#include "game/shell/global_script.h"
#include "tests/support/driver/game_driver.h"

namespace qm::test {

// What every battle fixture stands on: the driver with the null audio device
// and the physics world a battle scene needs, a GlobalScript of its own under
// the root (the battle opens beside it), and the run-state signals a test
// reads, recorded from before the scene exists, so these handlers run first.
class BattleHarness {
public:
    explicit BattleHarness(game::GameOptions options = {});

    // A press of an action on the next frame, released the frame after; one frame runs.
    void tap(const char* action);

    GameDriver d;
    game::GlobalScript* g = nullptr;
    std::vector<int> scene_requests;  // every change_scene
    std::vector<int> go_anims;        // every go_anim, with its argument
    int beaten = 0;                   // battle_beaten signals
};

// An attack scene root in `groups` with a square hit area of `size` at `at`,
// added to `layer` (an attack layer of the battle); what the soul's hit rule
// judges, without any behaviour of its own.
Node2D* add_hit_square(Node2D& layer, const std::vector<const char*>& groups, Vec2 at, double size);

// A soul's hit table that no attack meets (hits need a group no attack has):
// the soul lives through a whole song and the run is not marked as cheated.
const game::HitTable& no_hits();

}  // namespace qm::test
