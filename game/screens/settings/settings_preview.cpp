// The music rows' preview with its seek slider, the glitch button and the hover frame.
#include "engine/audio/audio_player.h"
#include "engine/core/resource_table.h"
#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/label.h"
#include "engine/render/shader.h"
#include "game/music/menu_songs.h"
#include "game/music/settings_songs.h"
#include "game/music/songs.h"
#include "game/screens/settings/settings.h"
#include "game/screens/settings/settings_widgets.h"
#include "game/shell/global_script.h"

namespace qm::game {
namespace {

// The track each value of the music rows plays on "menu", and its volume.
struct PreviewTrack {
    int row;
    int value;
    const char* track;
    double volume_db;
};
constexpr PreviewTrack kPreviews[] = {
    {17, 0, "menu_og", 0},           {17, 1, "menu_in_kelvo_style", -5}, {17, 2, "menu_lunvesse", -5},
    {18, 0, "qmk_og", 0},            {18, 1, "qmk_remix_2", 0},          {18, 2, "qmk_remix_3", 0},
    {18, 3, "singing_qmk_rus_1", -5}, {18, 4, "qmk_vesk_remix_1", -5},   {18, 5, "qmk_vesk_remix_3", -5},
    {19, 0, "bgm_wyx_qmk1", 0},      {19, 1, "wyx_qmk_quarn_remix", 0},
};
constexpr const char* kGlitchTracks[] = {"mus1", "mus2", "mus3"};
constexpr const char* kGlitchParams[] = {"offsetx1", "offsety1", "offsetx2", "offsety2", "offsetx3", "offsety3"};

// Where a resource name of the screen's table comes from.
std::shared_ptr<AudioStream> track_source(const std::string& name) {
    if (name.rfind("menu_", 0) == 0) return menu_song(name);
    if (name == "qmk_og") return song("qmk_original");
    if (name == "settings_theme") return settings_song(name);
    for (int k = 0; k < 3; ++k)
        if (name == kGlitchTracks[k]) return settings_song("settings_glitch_" + std::to_string(k + 1));
    return song(name);
}

}  // namespace

// The table is filled on first use: only the tracks a visit plays are made.
std::shared_ptr<AudioStream> settings::track(const std::string& name) {
    if (!res_preloader->has(name)) res_preloader->set<AudioStream>(name, track_source(name));
    return res_preloader->get<AudioStream>(name);
}

void settings::preview() {
    const int row = pos.y;
    if (row < 17 || row > 19) return;
    const GlobalScript* g = gs();
    if (!g) return;
    const setting_save& s = g->s_save;
    const int value = row == 17 ? s.menu_remix : row == 18 ? s.qmk_remix : s.wyx_hardmode_remix;
    // A value off the table restarts what plays, as loud as it was.
    for (const PreviewTrack& p : kPreviews)
        if (p.row == row && p.value == value) {
            bgm->set_stream(track(p.track));
            bgm->set_volume_db(p.volume_db);
        }
    bgm->play(0);
}

void settings::slide_mus_or_not(bool a) {
    if (ccmp_tw) ccmp_tw->kill();
    ccmp_tw = create_tween();
    ccmp_tw->set_trans(Trans::Cubic)->set_ease(Ease::Out);
    can_change_mus_pos = a;
    if (a) {
        song_slider->show();
        ccmp_tw->tween_ref(song_slider->position.y, kSliderIn, kSlideTime);
    } else {
        ccmp_tw->tween_ref(song_slider->position.y, kSliderOut, kSlideTime);
        ccmp_tw->tween_callback([this] { song_slider->hide(); });
    }
}

void settings::show_progress() {
    // No track, or one of no length, reads 0 of 0.
    const double length = bgm->stream() ? bgm->get_length() : 0.0;
    const double at = length > 0 ? bgm->get_playback_position() : 0.0;
    prog->set_value(length > 0 ? at / length * 100.0 : 0.0);
    vremya->text = five_signs(at) + "/" + five_signs(length);
}

void settings::_on_song_slider_value_changed(double value) {
    const double length = bgm->stream() ? bgm->get_length() : 0.0;
    if (length <= 0) return;
    bgm->play(length / 100.0 * value);
}

Task settings::_on_button_1_pressed() {
    if (!b_active) co_return;
    b_active = false;
    // Never the same track twice running; mus_mode starts at 0, so the first press skips mus1.
    int pick = mus_mode;
    while (pick == mus_mode) pick = static_cast<int>(rng.randi_range(0, 2));
    mus_mode = pick;
    bgm->set_stream(track(kGlitchTracks[pick]));
    bgm->play(0);
    if (rgb_tw1) rgb_tw1->kill();
    shader->show();
    for (int step = 0; step < kGlitchSteps; ++step) {
        const double rx = rng.randf_range(-kGlitchReach, kGlitchReach);
        const double ry = rng.randf_range(-kGlitchReach, kGlitchReach);
        const double to[] = {-rx, -ry, rx, -ry, 0, ry};
        for (int i = 0; i < 6; ++i) shader_material->set_shader_parameter(kGlitchParams[i], to[i]);
        co_await wait(*this, kGlitchStepWait);
    }
    rgb_tw1 = create_tween();
    rgb_tw1->set_parallel(true)->set_trans(Trans::Cubic)->set_ease(Ease::Out);
    ShaderMaterial* mat = shader_material.get();
    for (const char* p : kGlitchParams)
        rgb_tw1->tween_property<double>([mat, p] { return mat->get_number(p); },
                                        [mat, p](const double& v) { mat->set_shader_parameter(p, v); }, 0.0,
                                        kGlitchFadeBack);
    rgb_tw1->chain()->tween_callback([this] { shader->hide(); });
    // A press during the fade-back starts a new glitch at once.
    b_active = true;
}

void settings::_on_somethin_mouse_entered() {
    somethin->border_width = 4;
    menumove->play();
}

void settings::_on_somethin_mouse_exited() { somethin->border_width = 0; }

}  // namespace qm::game
