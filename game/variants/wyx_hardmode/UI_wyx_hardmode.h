#pragma once
#include "game/battle/ui.h"

namespace qm::game {

// The WYX HUD: the shared HUD whose KR caption shows and hides with the
// karma bar, and whose HP number and KR caption follow the bar's length
// every frame by the live karma flag. The timeline fades its four buttons.
class UI_wyx_hardmode : public UI {
public:
    Node2D* fight = nullptr;
    Node2D* act = nullptr;
    Node2D* item = nullptr;
    Node2D* mercy = nullptr;

protected:
    void ready() override;
    void process(double dt) override;
};

}  // namespace qm::game
