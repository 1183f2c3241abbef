#pragma once
#include <memory>
#include <vector>

#include "engine/core/node2d.h"
#include "engine/core/task.h"
#include "engine/core/tween.h"
#include "game/shell/save_file.h"

namespace qm {
class AudioPlayer;
class ColorRect;
class Label;
class RichTextLabel;
class Sprite2D;
}  // namespace qm

namespace qm::game {

class FocusKeys;
class GlobalScript;
class MenuButton;
class MobileControls;

// Scene 7, the first of every launch: the language choice on a fresh
// install, the credits intro, the flashing-images warning (accept leads to
// the menu, close quits) and, behind the gear, a small touch-control panel.
// 0.01 s in it brings the progress record up to date.
class select_language : public Node2D {
public:
    select_language();

    static constexpr double kStartWait = 0.01;
    static constexpr double kCoverFade = 1.5;
    static constexpr double kRevealTime = 1.5;
    static constexpr double kSlideTime = 0.6;
    static constexpr double kIntroFade = 0.44;
    static constexpr double kGearTurn = 0.6;
    static constexpr double kWallsClose = 1.0;

    bool s_mode = false;  // the gear's panel is open
    double s_rot = 0;     // where the gear turns to, +180 a press
    savefile save;

    // The screen's operations (the controls call them; tests may too).
    void tr_change();
    void tr_change_2();
    void choose_language(int lang);
    void on_bt5();
    void on_gear();
    void on_accept();
    void on_close();
    void on_reset_side_offset();
    void on_extra_buttons();
    void on_choose_mode(int mode);

    // Nodes (names are the scene's).
    ColorRect* darkness = nullptr;
    AudioPlayer *menumove = nullptr, *menuconfirm = nullptr;
    MenuButton *bt1 = nullptr, *bt2 = nullptr, *bt3 = nullptr, *bt4 = nullptr, *bt5 = nullptr;
    RichTextLabel* lol = nullptr;
    RichTextLabel* intro = nullptr;
    RichTextLabel* disc = nullptr;
    RichTextLabel* explanation = nullptr;
    MenuButton* mini_settings = nullptr;
    Sprite2D* gear = nullptr;
    MenuButton *reset_s_offset = nullptr, *extra_bts = nullptr, *choose_arrows = nullptr, *choose_joystick = nullptr;
    Label* hint = nullptr;
    ColorRect *wall_1 = nullptr, *wall_2 = nullptr;
    FocusKeys* focus = nullptr;

protected:
    void ready() override;
    void process(double dt) override;

private:
    Task start_up();
    void migrate();
    Task leave();
    void show_warning(bool on);
    void show_panel(bool on);
    void hover_sound(const MenuButton* b);
    GlobalScript* g() const;
    MobileControls* mc() const;
    int language() const;

    std::shared_ptr<Tween> cover_tw, gear_tw, warn_tw, intro_tw;
    std::vector<MenuButton*> buttons_;
};

void register_select_language();

}  // namespace qm::game
