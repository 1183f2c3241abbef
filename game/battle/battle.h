#pragma once
#include <memory>

#include "engine/core/node2d.h"
#include "engine/core/task.h"
#include "engine/core/tween.h"

namespace qm::game {

class attacks;

// The battle node: starts the wave through the dispatcher, keeps the food
// portions and eats one on "menu", and starts the game-over animation.
class battle : public Node2D {
public:
    battle() : Node2D("battle") {}

    int food = 0;
    int lang_mode = 0;  // 0 English, 1 Russian
    std::shared_ptr<Tween> food_fade;

    void go_an(int a = 0);
    attacks* dispatcher() const;

    // Song position after which "menu" may heal.
    static constexpr double kFoodAfter = 18.5;

protected:
    void enter_tree() override;
    void ready() override;
    void process(double dt) override;

private:
    Task show_food_at_start();
    Task show_food();
    void write_food_text();
};

}  // namespace qm::game
