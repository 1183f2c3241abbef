#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/node2d.h"
#include "game/shell/global_script.h"
#include "game/variants/wyx_hardmode/UI_wyx_hardmode.h"
#include "game/variants/wyx_hardmode/battle_wyx_hardmode.h"
#include "game/variants/wyx_hardmode/figures.h"
#include "game/variants/wyx_hardmode/in_battle_wyx_hardmode.h"
#include "game/variants/wyx_hardmode/player_wyx_hardmode.h"
#include "game/variants/wyx_hardmode/wyx_normal.h"
#include "tests/support/driver/battle_run.h"

namespace qm::test {

// The WYX battle headless under a GlobalScript of its own, its two songs
// silent ("mus_1" 178 s, "mus_2" 179 s). Without `timeline` the wave is a
// plain node, so nothing attacks and the soul is free from the start.
struct WyxOptions {
    bool timeline = true;
    double song_seconds = 178;
};

class WyxBattle : public ::testing::Test, public BattleRun<game::in_battle_wyx_hardmode> {
protected:
    WyxBattle();

    game::in_battle_wyx_hardmode* open(int code, const std::function<void(game::GlobalScript&)>& before = {},
                                       WyxOptions o = {});
    // Steps until the song has passed `seconds`.
    void run_to(double seconds);
    // The soul's karma death: both values at 1 and a lethal hit.
    void karma_death();
    // Nothing can hurt the soul: its hit area's shape is off.
    void harmless();

    game::player_wyx_hardmode* soul() const;
    game::battle_wyx_hardmode* battle_node() const;
    game::UI_wyx_hardmode* hud() const;
    game::wyx_normal* wave() const;
    // A WYX wave beside a battle opened without its timeline: its own update
    // is off, so its routines are called by hand.
    game::wyx_normal* hand_wave();
    // The children of `layer` of kind T that are not on their way out.
    template <class T>
    static std::vector<T*> all(const Node* layer) {
        std::vector<T*> out;
        for (const auto& c : layer->children())
            if (auto* t = dynamic_cast<T*>(c.get()); t && !t->is_queued_for_deletion()) out.push_back(t);
        return out;
    }
};

}  // namespace qm::test
