#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/core/node2d.h"
#include "game/battle/battle.h"
#include "game/battle/box.h"
#include "game/battle/in_battle.h"
#include "game/battle/player.h"
#include "game/battle/ui.h"
#include "game/shell/global_script.h"
#include "game/variants/ostreva/figures.h"
#include "game/variants/ostreva/ovs_normal.h"
#include "tests/support/driver/battle_harness.h"

namespace qm::test {

// The Ostreva battle headless on its own song, under a GlobalScript of its
// own, with the mode's HP set as the mode chooser leaves it. The soul ignores
// every hit, so a run reaches the song's end, until let_hits_in().
class OstrevaRun : public BattleHarness {
public:
    explicit OstrevaRun(game::GameOptions options = {}) : BattleHarness(std::move(options)) {}

    game::in_battle* open(int code, const std::function<void(game::GlobalScript&)>& before = {});
    // From now on the soul takes hits by the battle's own rules.
    void let_hits_in();
    // Frames of `frame_dt` seconds (0: the lockstep 1/60 s).
    void step(int frames = 1);
    // Steps until the song has passed `seconds` (or has ended).
    void run_to(double seconds);
    double song() const { return bgm()->get_playback_position(); }

    game::ovs_normal* wave() const;
    game::player* soul() const { return at<game::player>("battle/BackBufferCopy/Player"); }
    game::Box* box() const { return at<game::Box>("battle/BackBufferCopy/Box"); }
    Node2D* AL() const { return at("battle/BackBufferCopy/AttacksLayer"); }
    Node2D* nib() const { return at("battle/BackBufferCopy/not_in_box"); }
    Node2D* hud(const char* part) const { return at(std::string("battle/UI/") + part); }
    game::UI* ui() const { return root->hud(); }
    game::battle* battle_node() const { return root->battle_node(); }
    AudioPlayer* bgm() const { return root->bgm(); }
    Node2D* darkness() const { return at("battle/darkness"); }
    template <class T = game::figure>
    T* fig(const char* name) const { return at<T>(std::string("battle/enemies/") + name); }
    template <class T = Node2D>
    T* at(const std::string& path) const { return root->get<T>(path); }

    // An attack from the battle's table ("fireball1", standing still) in the
    // given groups as well, in AL over the soul.
    Node2D* attack_on_soul(std::initializer_list<const char*> groups);

    double frame_dt = 0;
    game::in_battle* root = nullptr;
};

class Ostreva : public ::testing::Test, public OstrevaRun {};

}  // namespace qm::test
