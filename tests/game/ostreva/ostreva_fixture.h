#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/node2d.h"
#include "game/battle/battle.h"
#include "game/battle/in_battle.h"
#include "game/battle/player.h"
#include "game/battle/ui.h"
#include "game/shell/global_script.h"
#include "game/variants/ostreva/figures.h"
#include "game/variants/ostreva/ovs_normal.h"
#include "tests/support/driver/battle_run.h"

namespace qm::test {

// The Ostreva battle headless on its own song, under a GlobalScript of its
// own, with the mode's HP set as the mode chooser leaves it. The soul ignores
// every hit, so a run reaches the song's end, until let_hits_in().
class OstrevaRun : public BattleRun<game::in_battle> {
public:
    explicit OstrevaRun(game::GameOptions options = {}) : BattleRun(std::move(options)) {}

    game::in_battle* open(int code, const std::function<void(game::GlobalScript&)>& before = {});
    // From now on the soul takes hits by the battle's own rules.
    void let_hits_in();
    // Frames of `frame_dt` seconds (0: the lockstep 1/60 s).
    void step(int frames = 1);
    // Steps until the song has passed `seconds` (or has ended).
    void run_to(double seconds);

    game::ovs_normal* wave() const;
    game::player* soul() const { return at<game::player>("battle/BackBufferCopy/Player"); }
    Node2D* hud(const char* part) const { return at(std::string("battle/UI/") + part); }
    game::UI* ui() const { return root->hud(); }
    game::battle* battle_node() const { return root->battle_node(); }
    Node2D* darkness() const { return at("battle/darkness"); }
    template <class T = game::figure>
    T* fig(const char* name) const { return at<T>(std::string("battle/enemies/") + name); }

    // An attack from the battle's table ("fireball1", standing still) in the
    // given groups as well, in AL over the soul.
    Node2D* attack_on_soul(std::initializer_list<const char*> groups);

    double frame_dt = 0;
};

class Ostreva : public ::testing::Test, public OstrevaRun {};

}  // namespace qm::test
