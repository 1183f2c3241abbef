#pragma once
#include <string>

#include "engine/core/node2d.h"
#include "engine/core/task.h"

namespace qm::game {

// A scene the game does not have yet: it shows its own name and makes the
// requests its screen makes, on the keys the real screen uses:
//  start screen: on a desktop switches the touch controls off (not saved);
//    "confirm" accepts the warning (disclaimed), fades 1.5 s, requests 0;
//  main menu: resets the run state at start; "confirm" starts the normal mode
//    (difficulty 1, HP 92) in scene 1, "cancel" opens 6, "menu" opens 8;
//  battles: "confirm" wins (battle_beaten, then 0), "cancel" dies (go_anim 0, then 3);
//  game-over menu: "confirm" retries the mode's battle, "cancel" requests 0;
//  settings, achievements room and congratulations: "confirm" or "cancel" request 0.
class stand_in_scene : public Node2D {
public:
    stand_in_scene(int id, std::string file);

    int id;

protected:
    void ready() override;
    void input(const InputEvent& ev) override;

private:
    Task accept_warning();
    void request(int scene);
    bool leaving_ = false;
};

}  // namespace qm::game
