#pragma once
#include <array>
#include <memory>

#include "engine/core/node2d.h"
#include "engine/core/random.h"
#include "engine/core/task.h"
#include "engine/core/tween.h"
#include "game/shell/save_file.h"

namespace qm {
class AudioPlayer;
class Camera2D;
class ColorRect;
class RichTextLabel;
class Sprite2D;
}  // namespace qm

namespace qm::game {

class MenuButton;
class YesNoKeys;

// The alternative menu "scenes/main_menu": an intro with the three puppets,
// seven rows, door transitions and a reset question. No scene id reaches it.
class scenes_main_menu : public Node2D {
public:
    scenes_main_menu();

    static constexpr int kRows = 7;
    static constexpr double kDoorPause = 0.05;

    savefile save;
    int menu_pos = 0;  // the selected row
    int menu_can = 0;  // 0 intro, 1 list, 2 reset question, 3 leaving for 10, -1 hidden or a door closing
    bool on_intro = true;

    void choose_menu_1(int a);
    void activate_menu_1();
    void save_data();
    void dev_cheat1();
    void reset_hide();
    void on_yes();
    void on_no();
    void skip_intro();

    // Nodes (names are the scene's).
    Camera2D* camera = nullptr;
    Node2D* logo = nullptr;
    ColorRect* logo_lines = nullptr;
    AudioPlayer *bgm = nullptr, *menu_sfx_1 = nullptr, *menu_sfx_2 = nullptr, *erase = nullptr;
    std::array<Sprite2D*, 3> puppets{};  // kelvo, tolv, veyra
    std::array<Sprite2D*, 3> eyes{};
    Sprite2D* smoke = nullptr;
    Node2D* control = nullptr;
    std::array<RichTextLabel*, 5> menu_options{};
    std::array<Sprite2D*, 2> link_logos{};  // game page, channel
    Node2D* the_door_1 = nullptr;
    ColorRect* fragment_1 = nullptr;
    ColorRect* fragment_2 = nullptr;
    Node2D* the_door_2 = nullptr;
    ColorRect* shader_node = nullptr;
    Node2D* control_for_reset = nullptr;
    Node2D* panel = nullptr;
    MenuButton* yes = nullptr;
    MenuButton* no = nullptr;
    YesNoKeys* reset_keys = nullptr;

protected:
    void ready() override;
    void input(const InputEvent& ev) override;

private:
    void build();
    void setup_1();
    Task intro_ending();
    Task menu_buttons_setup();
    void can_do();
    void light_logo(int i, bool on);
    Task scene_change(int a, double delay = 0);
    void ochistka();
    void open_reset();
    void hide_or_show_list();

    std::shared_ptr<Tween> ll_tw, tw_1, eye_tw[3], smoke_tw, m_tw, camera_tw, reset_tw, glitch_tw, logo_tw[2];
    Random rng_{0xa17e};
};

}  // namespace qm::game
