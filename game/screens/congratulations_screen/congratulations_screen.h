#pragma once
#include <memory>

#include "engine/core/node2d.h"
#include "engine/core/task.h"
#include "engine/core/tween.h"

namespace qm {
class AudioPlayer;
class ColorRect;
class RichTextLabel;
}  // namespace qm

namespace qm::game {

class FocusKeys;
class MenuButton;

// Scene 10, after a no-hit win: two walls swing open on the congratulations,
// the mode's name and, with food on, the bag; one button leads back to the menu.
class congratulations_screen : public Node2D {
public:
    congratulations_screen();

    static constexpr double kWallTime = 1.33;
    static constexpr double kOpenDegrees = 94.0;

    void tr_change();
    void on_menu_button();

    // Nodes (names are the scene's).
    RichTextLabel* congrats_label = nullptr;
    ColorRect *wall_1 = nullptr, *wall_2 = nullptr;
    MenuButton* menu_button = nullptr;
    AudioPlayer *menumove = nullptr, *menuconfirm = nullptr;
    FocusKeys* focus = nullptr;

protected:
    void ready() override;

private:
    Task leave();
    std::shared_ptr<Tween> walls_tw;
};

void register_congratulations_screen();

}  // namespace qm::game
