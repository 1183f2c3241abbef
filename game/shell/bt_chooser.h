#pragma once
#include "engine/render/canvas_item.h"

namespace qm::game {

class MobileControls;

// A picker laid over a touch control while the layout editor is open. A touch
// landing on it makes its control the drag target, so the same touch drags it.
// It answers although its control does not run.
class bt_chooser : public RectItem {
public:
    bt_chooser() : RectItem("bt_chooser") { process_mode = ProcessMode::Always; }

    MobileControls* the_owner = nullptr;
    int ind = 0;

    void draw(Canvas& canvas) override;

protected:
    void ready() override { set_process_input(true); }
    void input(const InputEvent& ev) override;
};

}  // namespace qm::game
