#pragma once
#include <memory>

#include "engine/core/node2d.h"
#include "engine/core/task.h"
#include "engine/core/tween.h"
#include "game/battle/battle_config.h"

namespace qm::game {

class attacks;
class player;

// The battle node: starts the wave through the dispatcher, keeps the food
// portions and eats one on "menu", and starts the game-over animation, each
// as its battle's description says.
class battle : public Node2D {
public:
    battle() : Node2D("battle") {}

    // Set by the scene factory before the scene enters the tree.
    const BattleConfig* config = &main_battle_config();

    int food = 0;
    int lang_mode = 0;  // 0 English, 1 Russian
    std::shared_ptr<Tween> food_fade;

    virtual void go_an(int a = 0);
    attacks* dispatcher() const;
    player* soul() const;

protected:
    void enter_tree() override;
    void ready() override;
    void process(double dt) override;

    // A meal on "menu": HP to the maximum.
    virtual void eat();

    void start_wave();
    // The sequence `name` from the table; `darkness_point`: the darkness
    // starts as a point at the soul.
    void start_sequence(const char* name, bool darkness_point);
    // The food label fully seen, then after 2.0 s faded out in 2.0 s.
    Task show_food();
    Trans food_fade_trans = Trans::Expo;

private:
    void start_death_rect();
    Task show_food_at_start();
    void write_food_text();
};

}  // namespace qm::game
