#pragma once
#include <array>
#include <memory>

#include "engine/core/node2d.h"
#include "engine/core/task.h"
#include "engine/core/tween.h"
#include "engine/math/color.h"
#include "game/shell/save_file.h"

namespace qm {
class AudioPlayer;
class ColorRect;
class RichTextLabel;
}  // namespace qm

namespace qm::game {

class GlobalScript;
class MenuButton;

// Scene 3, after every death: the mode's title, the time of death, the
// record (with a colour-cycling mark when the death reached it), and the
// choice between trying again and the main menu.
class game_over_menu : public Node2D {
public:
    game_over_menu();

    static constexpr double kFadeTime = 0.6;
    // A death this close under the record still counts as reaching it.
    static constexpr double kRecordMargin = 0.05;

    bool choice = true;  // true: try again
    bool c_pressed = false;
    double timer = 2.7;
    Color f_o_color = Color::rgb8(255, 0, 0, 164);
    Color f_s_color = Color::rgb8(255, 0, 0, 52);
    Color c1 = Color::rgb8(255, 0, 0, 0);
    Color c2 = Color::rgb8(255, 0, 0, 0);
    savefile save;

    void check();
    void tr_change();
    // Flips the selected option, as "left" or "right" does.
    void flip_choice();
    // Chooses the selected option, as "confirm" does.
    void confirm();

    // Nodes (names are the scene's).
    RichTextLabel *current_mode = nullptr, *current_time = nullptr, *record_time = nullptr, *new_record = nullptr,
                  *go_to_menu = nullptr, *try_again = nullptr;
    std::array<RichTextLabel*, 5> glow_group{};
    MenuButton *try_again_area = nullptr, *go_to_menu_area = nullptr;  // where the pointer picks an option
    ColorRect* darkness = nullptr;
    AudioPlayer *menumove = nullptr, *menuconfirm = nullptr;

protected:
    void ready() override;
    void process(double dt) override;
    void input(const InputEvent& ev) override;

private:
    Task leave();
    void set_option_texts();
    void point_at(bool option);
    int language() const;
    GlobalScript* g() const;

    std::shared_ptr<Tween> cover_tw;
};

void register_game_over_menu();

}  // namespace qm::game
