#pragma once
#include "engine/core/task.h"
#include "game/battle/battle.h"

namespace qm::game {

// The WYX battle node: eight food whatever the main menu's food switch says,
// eaten on "menu" once the song is past 17.0 s; the first four meals heal
// fully, later ones fully only with food switched on or karma at half of max
// HP or more, else they add 49. Its wave starts 0.01 s after the scene; a
// death starts the death sequence, the win (go_anim(1)) the win sequence.
class battle_wyx_hardmode : public battle {
public:
    battle_wyx_hardmode();

    int maxfood = 0;

    void go_an(int a = 0) override;
    void fod_func() { show_food(); }

    static constexpr int kFood = 8;
    static constexpr double kMealsFrom = 17.0;
    static constexpr int kSmallMeal = 49;

protected:
    void ready() override;
    void eat() override;

private:
    Task start();
    void write_food_left();
};

}  // namespace qm::game
