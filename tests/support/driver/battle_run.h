#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/core/node2d.h"
#include "game/battle/battle_config.h"
#include "game/battle/battle_scene.h"
#include "game/battle/box.h"
#include "game/battle/in_battle.h"
#include "tests/support/driver/battle_harness.h"

namespace qm::test {

// A battle opened headless from its configuration, and the parts every battle
// scene holds at the same paths. `Root` is the type of the scene's root.
template <class Root>
class BattleRun : public BattleHarness {
public:
    using BattleHarness::BattleHarness;

    // The mode as the main menu leaves it: `code`, and HP, max HP and karma
    // at `hp` where it is given; then `before` changes what it likes.
    void choose_mode(int code, std::optional<int> hp, const std::function<void(game::GlobalScript&)>& before) {
        g->difficulty = code;
        if (hp) {
            g->player.hp = g->player.max_hp = *hp;
            g->krhp = *hp;
        }
        if (before) before(*g);
    }
    // Opens the battle of `config`; `edit` changes the scene before it enters the tree.
    Root* open_battle(const game::BattleConfig& config, std::function<void(game::in_battle&)> edit = {}) {
        Node* n = d.open_scene([&config, edit = std::move(edit)] {
            auto scene = game::make_battle_scene(config);
            if (edit) edit(*scene);
            return std::unique_ptr<Node>(std::move(scene));
        });
        root = dynamic_cast<Root*>(n);
        return root;
    }

    void step(int frames = 1) { d.step(frames); }
    AudioPlayer* bgm() const { return root->bgm(); }
    void seek(double seconds) { bgm()->seek(seconds); }
    double song() const { return bgm()->get_playback_position(); }

    game::Box* box() const { return at<game::Box>("battle/BackBufferCopy/Box"); }
    Node2D* AL() const { return at("battle/BackBufferCopy/AttacksLayer"); }
    Node2D* nib() const { return at("battle/BackBufferCopy/not_in_box"); }
    template <class T = Node2D>
    T* at(const std::string& path) const { return root->template get<T>(path); }

    // An attack scene root in the given groups: a square hit area of `size` at `where`, in AL.
    Node2D* add_attack(const std::vector<const char*>& groups, Vec2 where, double size = 16) {
        return add_hit_square(*AL(), groups, where, size);
    }
    // HP and karma at 1 with the karma kill on: the soul's next report of a
    // hit ends the run.
    void karma_kill() {
        g->player.hp = 1;
        g->krhp = 1;
        g->krkill = true;
    }

    Root* root = nullptr;
};

}  // namespace qm::test
