#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/core/node2d.h"
#include "engine/core/task.h"
#include "engine/core/tween.h"
#include "game/screens/komnata_achivok/achievement_sections.h"
#include "game/shell/save_file.h"

namespace qm {
class AudioPlayer;
class ClipRect2D;
class ColorRect;
class LowPassFilter;
class Mixer;
class RichTextLabel;
class Sprite2D;
}  // namespace qm

namespace qm::game {

class GlobalScript;
class FocusKeys;
class MenuButton;
class MenuSlider;

// Scene 8, the achievements room: the five sections with their badges, the
// trophy counter and the totals, read once from the progress record (which
// the room never writes). The scroll bar pans the window of icons; the exit
// muffles the music, fades out and returns to the main menu.
// Keys: left / right move the scroll bar, confirm presses the exit button.
class komnata_achivok : public Node2D {
public:
    komnata_achivok();
    ~komnata_achivok() override;

    static constexpr double kFadeIn = 1.0;
    static constexpr double kSlideDelay = 0.3, kSlideTime = 1.0, kHoverTime = 0.6;
    static constexpr double kExitFade = 1.0, kExitWait = 1.5;
    static constexpr double kFilterFrom = 20000.0, kFilterTo = 2000.0;
    // The circling decoration's x follows a tangent; where it is drawn stays within this.
    static constexpr double kKrugReach = 2000.0;
    static constexpr double kDimmed = 0.35;  // an icon's brightness until it is earned
    static constexpr double kKeyStep = 25.0;  // left / right: to the next icon

    // --- what the record gave (read once, at start)
    savefile save;
    bool record_readable = true;
    int trophy_flags = 0;
    int earned = 0, badges = 0;
    // The section texts by language: the hint until the section is earned, then its name.
    std::array<std::array<std::string, kSections>, 2> texts{};
    double timer = 0;
    bool leaving = false;

    void check_for_tr();
    void ramka_update();
    void ach_count();
    void _on_scrollbar_value_changed(double value);
    void _on_for_mouse_entered();
    void _on_for_mouse_exited();
    void _on_bt_exit_pressed();

    int lang() const;
    // The filter the exit put on the music bus, while it is there.
    const std::shared_ptr<LowPassFilter>& exit_filter() const { return filter_; }

    // --- nodes (names are the scene's)
    Sprite2D* bg_2 = nullptr;
    Sprite2D* krug = nullptr;
    Sprite2D* light_1 = nullptr;
    Sprite2D* bone_1 = nullptr;
    Sprite2D* bone_2 = nullptr;
    Node2D* ach_window = nullptr;
    ClipRect2D* the_window = nullptr;
    Sprite2D* bg_lines = nullptr;
    std::array<Sprite2D*, kSections> icons{};
    std::array<Sprite2D*, kSections> items_badges{};
    Sprite2D* bonus_outline = nullptr;  // qmk_bonus_icon/outline
    Sprite2D* wyx_outline = nullptr;    // wyx_qmk_hm/outline
    RichTextLabel* ach_txt = nullptr;
    MenuSlider* scrollbar = nullptr;
    RichTextLabel* total_ach = nullptr;
    Sprite2D* place_for_trophy = nullptr;
    ColorRect* for_mouse = nullptr;
    Sprite2D* trophy_itself = nullptr;
    RichTextLabel* count = nullptr;
    MenuButton* bt_exit = nullptr;
    FocusKeys* focus_keys = nullptr;
    ColorRect* darkness = nullptr;
    AudioPlayer* bgm = nullptr;
    AudioPlayer* menumove = nullptr;
    AudioPlayer* menuconfirm = nullptr;

protected:
    void ready() override;
    void exit_tree() override;
    void process(double dt) override;
    void input(const InputEvent& ev) override;

private:
    void build();
    void trophy_hover(Vec2 pointer);
    void step_scroll(int direction);
    Task leave();
    void drop_filter();
    GlobalScript* gs() const;
    Mixer* mixer() const;

    std::shared_ptr<Tween> cover_tw_, trophy_tw_;
    std::shared_ptr<LowPassFilter> filter_;
    bool hovered_ = false;
};

void register_komnata_achivok();

}  // namespace qm::game
