/*
 * Declares the menu's main node, which keeps the whole screen's state in one object. Flags such as
 * can_interact, to_battle, on_dif and on_credits decide which part receives the keys, and
 * battle_act with the act signal carries the chooser's answer to the code that waits for it. Node
 * pointers are filled by build() in the constructor and belong to the scene tree, so they are
 * borrowed here. ready() comes next and loads the save, and process() and input() then drive the
 * rest.
 */
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/node2d.h"
#include "engine/core/resource_table.h"
#include "engine/core/task.h"
#include "engine/core/timer.h"
#include "engine/core/tween.h"
#include "engine/input/input_event.h"
#include "game/menu/chooser_texts.h"
#include "game/shell/save_file.h"
#include "game/sound/audio_setup.h"

namespace qm {
// Forward declarations are enough for the pointers below. Code that uses these types includes
// their own headers.
class AudioPlayer;
class Camera2D;
class CanvasLayer;
class ColorRect;
class CPUParticles2D;
class Input;
class LowPassFilter;
class Mixer;
class RichTextLabel;
class Sprite2D;
class Label;
class ClipRect2D;
}  // namespace qm

namespace qm::game {

class GlobalScript;
class MenuButton;
class MenuSlider;
class WobbleAnimation;
class YesNoKeys;

// Scene 0, the hub: the main list, the mode chooser and the battle start,
// the progress reset, the extras screen and the quit panel, one script.
class main_menu : public Node2D {
public:
    main_menu();
    ~main_menu() override;

    // Waits the scene leaves to us; all short.
    static constexpr double kLogoFadeTime = 0.5;   // logo_timer
    // The intro adds up to 0.5 + 0.3 + 0.5 = 1.3 s before the list takes keys, or 0.5 s from the
    // moment confirm skips the fade.
    static constexpr double kWait1Time = 0.3;      // wait_1
    static constexpr double kPrepareTime = 0.5;    // prepare
    // Also the length of the art's fade-out, because process() divides by this timer's wait time.
    static constexpr double kSecondStartWait = 0.4;  // t_perehod
    // Long enough to let ready() return before the texts are filled in.
    static constexpr double kTrChangeDelay = 0.01;
    static constexpr double kExtrasArmDelay = 0.02;
    static constexpr double kFilterFrom = 20000.0, kFilterTo = 600.0;
    static constexpr int kMusicBus = game::kMusicBus;  // "Music"

    // --- state other code and tests read
    savefile save;
    int choice = 0;
    // 1 means that the chooser waits for an answer, 2 that it was cancelled and 3 that it was
    // confirmed. process() moves it from 1 to 2 or 3 and then emits act.
    int battle_act = 0;
    // False through the intro. _on_prepare_timeout() sets it, and process() calls list_keys() only
    // while it is true.
    bool can_interact = false;
    bool on_credits = false;
    // The chooser gets keys only while this and on_dif are both true.
    bool to_battle = false;
    bool on_reset = false;
    bool to_settings = false;
    bool looking_at_trio = false;
    bool on_dif = false;
    bool can_change_risunok = false;
    ChooserPos dif;
    int cred_list = 0;
    double cred_bar = 15.2;
    // 0 is menu_og, 1 is menu_in_kelvo_style, and 2 is intro_noise followed by menu_lunvesse.
    int menu_song = 0;
    // Seconds since the scene started, used as the phase of the logo's and the arrows' swing.
    double timer = 0;
    std::array<std::string, 15> best_times;
    // Emitted after battle_act is written, so a listener can read the answer at once.
    Signal<> act;
    // Null until make_art() runs in ready(), since the picture depends on a saved setting.
    Node2D* trio = nullptr;

    // --- start-up and presentation
    void tr_change_now();
    // Slides the list, links, trophy and art into place. It is called once, by the end of wait_1
    // or by the skip in logo_motion().
    void yt_perehod();
    // --- main list and quit panel
    void change_txt();
    void go_back();
    void set_items_look();
    // --- mode chooser
    void dif_window(bool in);
    void dif_info(bool in);
    void dif_text_change();
    void change_stars_lines_visibility(int page);
    void place_badges(int lang);
    void dif_info_change();
    void dif_change_txt();
    void arrow_glow(int side);
    // --- battle start
    void perehod_start(double time = 1.3);
    void some_special();
    // --- progress reset and developer fill
    void ars_move();
    void reset_yes();
    void reset_no();
    void dev_cheat1();
    // --- extras screen
    void to_crd(bool a);
    void cred_change(int a);
    void change_risunok_txt();
    void set_scroll(double value);
    void on_credits_link(const std::string& meta);
    // The main list's two link entries, the game page and the channel.
    void open_link_row(int row);

    // Touch buttons: Left, Right and Z key events as if a keyboard sent them.
    void l_arrow_bt(bool down);
    // Call with true on press and false on release, as the touch buttons in build() do.
    void r_arrow_bt(bool down);
    void risunki_bt(bool down);

    int lang() const;
    // Null when no GlobalScript is found, so test it before use.
    GlobalScript* gs() const;
    Mixer* mixer() const;

protected:
    void ready() override;
    void process(double dt) override;
    void input(const InputEvent& ev) override;

private:
    void build();
    // Suspends for kTrChangeDelay and then calls tr_change_now(). ready() does not wait for it.
    Task tr_change();
    Task choice_dif();
    void confirm_battle();
    void chooser_keys();
    void extras_keys();
    void list_keys();
    void list_action();
    void slide_list();
    Task leave_for_settings();
    Task leave_for_achievements();
    void arm_gallery();
    static Task on_global_clock(Node& clock_node, double seconds, std::function<void()> then);
    void logo_motion(double dt);
    void apply_texts();
    void place_icons();
    void make_art();
    void make_particles();
    void start_music();
    void play(AudioPlayer* p);
    void loop_music();
    void trophy_hover(Vec2 pointer);
    void _on_logo_timer_timeout();
    void _on_wait_1_timeout();
    void _on_prepare_timeout();
    void _on_perehod_timeout();
    void _on_t_perehod_timeout();
    void _on_quit_yes();
    void _on_quit_no();
    void send_key(Key k, bool down);
    bool just(const char* action) const;
    bool just_strong(const char* action) const;
    Input* input_server() const;

public:
    // --- nodes (names are the scene's)
    Node2D* logo = nullptr;
    // position.y is rewritten every frame by logo_motion(), so other animations of these sprites
    // should use offset.
    std::array<Sprite2D*, 3> title{};
    ColorRect* logo_lines = nullptr;
    Sprite2D* androd = nullptr;
    RichTextLabel* demo = nullptr;
    Timer* logo_timer = nullptr;
    Timer* wait_1 = nullptr;
    Timer* prepare = nullptr;
    // Holds the first three rows as lines of one text. The other three rows are labels parented to
    // it, so moving it moves the whole list.
    RichTextLabel* choice_1 = nullptr;
    RichTextLabel* items = nullptr;
    RichTextLabel* settings = nullptr;
    RichTextLabel* achievements = nullptr;
    // The first three are children of choice_1, the last three of items, settings and
    // achievements, so their positions use different origins.
    std::array<Sprite2D*, 6> icons{};  // start, extras, reset, bag, settings, achievements
    WobbleAnimation* anim_of_bag = nullptr;
    ColorRect* shadowing = nullptr;
    MenuButton* game_page_link = nullptr;
    MenuButton* channel_link = nullptr;
    // Hidden by build(), and trophy_hover() ignores the pointer until it is shown.
    Sprite2D* trophy = nullptr;
    CPUParticles2D* trophy_effect = nullptr;
    RichTextLabel* trophy_text = nullptr;
    // One player for every menu song. Its finished signal starts the current stream again.
    AudioPlayer* bgm1 = nullptr;
    AudioPlayer *menumove = nullptr, *menuconfirm = nullptr, *cantselect = nullptr, *heal_sound = nullptr,
                *evil_laugh = nullptr, *erase = nullptr;
    Node2D* particles_node = nullptr;
    ResourceTable* res_preloader = nullptr;
    RichTextLabel* dif_choice = nullptr;
    Node2D* dif_arrow_left = nullptr;
    Node2D* dif_arrow_right = nullptr;
    // Only this inner sprite sways. Its parent dif_arrow_left keeps its place, and with it the
    // touch button.
    Sprite2D* d_a_l_spr = nullptr;
    Sprite2D* d_a_r_spr = nullptr;
    Label* page_counter = nullptr;
    Label* time_counter = nullptr;
    // Indexed in the order of menu_modes(), as is line_badges, so neither array can serve more
    // than 15 modes.
    std::array<Node2D*, 15> star_badges{};
    std::array<Sprite2D*, 15> line_badges{};
    Node2D* b_info_panel = nullptr;  // the information panel, moved in and out
    RichTextLabel* b_info = nullptr;  // its words
    RichTextLabel* ach_counter = nullptr;
    Node2D* reset_q = nullptr;
    Label* reset_q_txt = nullptr;
    MenuButton* reset_q_bt1 = nullptr;
    MenuButton* reset_q_bt2 = nullptr;
    YesNoKeys* reset_keys = nullptr;
    MenuButton* dev_cheat_bt = nullptr;
    Camera2D* camera = nullptr;
    ColorRect* darkness = nullptr;
    Timer* perehod = nullptr;
    Timer* t_perehod = nullptr;
    Node2D* credits = nullptr;
    // Must stay a direct child of a ClipRect2D, because input() casts its parent to that type.
    RichTextLabel* mini_credits = nullptr;
    MenuSlider* scr_bar = nullptr;
    Sprite2D* risunki = nullptr;
    int risunok_frame = 0;
    RichTextLabel* author_risunkov = nullptr;
    Label* press_z_to_slide = nullptr;
    MenuButton* bt_for_risunki = nullptr;
    Sprite2D* cred_arrow_left = nullptr;
    Sprite2D* cred_arrow_right = nullptr;
    Label* cred_back = nullptr;
    MenuButton* secret_bt_1 = nullptr;
    Node2D* wall1 = nullptr;
    Node2D* wall2 = nullptr;
    CanvasLayer* glitch_shader = nullptr;
    ColorRect* glitch = nullptr;
    Node2D* panel_for_quit = nullptr;
    RichTextLabel* quit_message = nullptr;
    MenuButton* bt_q = nullptr;
    MenuButton* bt_n = nullptr;
    YesNoKeys* quit_keys = nullptr;
    Label* dev_cheat_label = nullptr;
    Node* clock = nullptr;  // owns the waits that run on while the menu is frozen
    std::shared_ptr<LowPassFilter> filter;

private:
    std::shared_ptr<Tween> slide_tw, ars_tw, gl_tw1, gl_tw2, tw_crd, cred_arrow_tw1, cred_arrow_tw2;
    // Held so that a running tween can be killed before a new one takes over the same value, as
    // demo_tw is in _on_prepare_timeout().
    std::shared_ptr<Tween> dif_tw[4], arrow_tw[2], demo_tw;
    bool quit_open_ = false;
};

// Must run before a scene is asked for by one of the registered names.
void register_menu_scenes();

}  // namespace qm::game
