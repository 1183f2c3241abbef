#pragma once
#include <memory>
#include <string>

#include "engine/core/node2d.h"
#include "engine/core/random.h"
#include "engine/core/task.h"
#include "engine/core/tween.h"
#include "game/screens/settings/settings_texts.h"

namespace qm {
class AudioPlayer;
class AudioStream;
class ColorRect;
class Input;
class Label;
class ResourceTable;
class RichTextLabel;
class ShaderMaterial;
class Sprite2D;
}  // namespace qm

namespace qm::game {

class GlobalScript;
class MobileControls;
class cl_for_border;
class hover_frame;
class pointer_button;
class seek_slider;
class value_bar;

// Scene 6: one list of 23 rows over three pages (basic 0-6, advanced 7-16,
// remixes 17-22). Row 0 leaves for the main menu behind two closing walls,
// row 16 opens the touch-layout editor, every other row shows and changes
// one setting. Rows 17-19 preview their music on "menu" with a seek slider;
// a hidden button throws in a glitch.
class settings : public Node2D {
public:
    settings();
    ~settings() override;

    // --- state
    struct {
        int x = 0, y = 0;
    } pos;  // the cursor; only y, the row, is used
    bool can = true;  // rows take keys; false for good once leaving begins
    std::shared_ptr<Tween> ts_1, ts_2;
    int mus_mode = 0;
    bool b_active = true;
    bool can_change_mus_pos = false;
    std::shared_ptr<Tween> rgb_tw1, ccmp_tw;
    // The glitch button's draws; tests may seed it.
    Random rng;

    // --- the screen (Part of the scene's script that other code calls)
    void move(bool sound);
    void tr_change();
    void move_walls(double a, double b, bool c);
    void slide_mus_or_not(bool a);
    void _on_progress_bar_value_changed(double value);
    void _on_song_slider_value_changed(double value);
    Task _on_button_1_pressed();
    void _on_somethin_mouse_entered();
    void _on_somethin_mouse_exited();

    // The values every row shows, as they stand now.
    SettingsValues values() const;

    // Where the screen's places come from.
    static constexpr double kVolumeBarX[2] = {130, 188};  // by language
    static constexpr double kSliderIn = 212, kSliderOut = 272;
    static constexpr double kSlideTime = 0.5;
    static constexpr double kWallTime = 1.0, kWallOpen = 500, kLeaveWait = 0.25, kFadeToDb = -50;
    static constexpr double kBackdropDrift = 30;  // px/s in x and y
    static constexpr int kGlitchSteps = 30;
    static constexpr double kGlitchStepWait = 0.01, kGlitchReach = 10, kGlitchFadeBack = 1.2;

    // --- nodes (names are the scene's)
    Sprite2D* bg = nullptr;
    RichTextLabel* nadpis = nullptr;
    Sprite2D* gear_1 = nullptr;
    Sprite2D* gear_2 = nullptr;
    RichTextLabel* commands = nullptr;
    value_bar* volume_bar = nullptr;
    RichTextLabel* shagi = nullptr;
    RichTextLabel* press_c_for = nullptr;
    Sprite2D* up_arrow = nullptr;
    Sprite2D* down_arrow = nullptr;
    seek_slider* song_slider = nullptr;
    value_bar* prog = nullptr;
    Label* vremya = nullptr;
    Node2D* wall_1 = nullptr;
    Node2D* wall_2 = nullptr;
    ColorRect* shader = nullptr;
    std::shared_ptr<ShaderMaterial> shader_material;
    pointer_button* button1 = nullptr;
    hover_frame* somethin = nullptr;
    AudioPlayer* bgm = nullptr;
    AudioPlayer* menumove = nullptr;
    AudioPlayer* menuconfirm = nullptr;
    ResourceTable* res_preloader = nullptr;

protected:
    void ready() override;
    void process(double dt) override;

private:
    enum class Key { Confirm, Right, Left };
    void build();
    void row_key(Key k);
    void switch_language();
    void leave();
    void preview();
    void show_progress();
    void set_title(SettingsPage page);
    Task change_scene_after_walls();
    std::shared_ptr<AudioStream> track(const std::string& name);
    bool just(const char* action) const;
    bool just_strong(const char* action) const;
    int lang() const;
    GlobalScript* gs() const;
    MobileControls* mc() const;
    cl_for_border* border() const;
};

void register_settings_scenes();

}  // namespace qm::game
