// The scene of the settings screen: its nodes in drawing order, where they
// start, and the connections the scene makes. The camera centres the 854x480
// picture on the origin.
#include "engine/audio/audio_player.h"
#include "engine/core/resource_table.h"
#include "engine/render/nodes/back_buffer_copy.h"
#include "engine/render/nodes/canvas_layer.h"
#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/label.h"
#include "engine/render/nodes/rich_text_label.h"
#include "engine/render/nodes/sprite_2d.h"
#include "engine/render/shader.h"
#include "engine/render/text/font.h"
#include "game/art/menu/menu_art.h"
#include "game/screens/screen_art.h"
#include "game/screens/screen_nodes.h"
#include "game/screens/settings/settings.h"
#include "game/screens/settings/settings_art.h"
#include "game/screens/settings/settings_widgets.h"
#include "game/shell/settings_save.h"

namespace qm::game {
namespace {

constexpr int kTitleSize = 34, kListSize = 22;
constexpr double kTitleNarrowing = 0.72;
constexpr Color kWallColour(0.05, 0.05, 0.08);  // the main menu's walls, which stand closed as this screen opens

RichTextLabel* rich(Node* parent, const char* name, Vec2 pos, Vec2 size, int font_size) {
    auto* l = add_rich(parent, name, pos, size);
    l->font_size = font_size;
    return l;
}

Sprite2D* arrow(Node* parent, const char* name, Vec2 pos, double turn) {
    auto* a = parent->make_child<Sprite2D>(name, menu_texture("arrow"));
    a->position = pos;
    a->rotation_degrees = turn;
    a->scale = {3, 3};
    return a;
}

}  // namespace

void settings::build() {
    add_centred_camera(this);

    bg = make_child<Sprite2D>("bg", settings_texture("backdrop"));
    bg->region_enabled = true;
    bg->region_rect = {{0, 0}, {900, 520}};
    bg->texture_repeat = true;

    // The title in narrow letters, with a gear on each side of its second line
    // (the gears' places fit the words of each page at that width).
    nadpis = rich(this, "nadpis", {-116.5, -236}, {233, 80}, kTitleSize);
    nadpis->font = Font::variation(Font::default_font(), 0, {kTitleNarrowing, 1});
    const double second_line = nadpis->font->metrics(kTitleSize).height() + nadpis->font->metrics(26).height() / 2;
    gear_1 = nadpis->make_child<Sprite2D>("gear_1", screen_texture("gear"));
    gear_2 = nadpis->make_child<Sprite2D>("gear_2", screen_texture("gear"));
    for (Sprite2D* g : {gear_1, gear_2}) {
        g->position.y = second_line;
        g->scale = {1.25, 1.25};
        g->self_modulate = Color(0.8, 0.8, 0.85);
    }

    commands = rich(this, "commands", {-330, -140}, {700, 300}, kListSize);
    commands->outline_size = 2;  // the black letters of debug mode wear their outline
    // The bar stands after "Volume:", on the list's eighth line.
    const double line = commands->font->metrics(kListSize).height() + commands->line_spacing;
    volume_bar = commands->make_child<value_bar>("volume_bar", Vec2{150, 12}, setting_save::kMinVolumeDb,
                                                 setting_save::kMaxVolumeDb, 0.01);
    volume_bar->position = {kVolumeBarX[0], 7 * line + (line - 12) / 2};
    volume_bar->fill_colour = Color(1, 1, 0);
    volume_bar->value_changed.connect(life(), [this](double v) { _on_progress_bar_value_changed(v); });

    shagi = rich(this, "shagi", {267, -232}, {150, 24}, 18);
    press_c_for = rich(this, "press_c_for", {-420, 160}, {840, 30}, 18);
    press_c_for->horizontal_alignment = HAlign::Center;
    up_arrow = arrow(this, "up_arrow", {-370, -118}, -90);
    down_arrow = arrow(this, "down_arrow", {-370, 100}, 90);

    // The seek slider waits below the picture until a music row brings it in.
    song_slider = make_child<seek_slider>("song_slider", Vec2{300, 16});
    song_slider->position = {-150, kSliderOut};
    song_slider->visible = false;
    prog = song_slider->make_child<value_bar>("prog", Vec2{300, 3}, 0.0, 100.0);
    prog->position = {0, 17};
    prog->fill_colour = Color(1, 1, 0);
    vremya = song_slider->make_child<Label>("vremya", "0.0/0.0");
    vremya->position = {310, -1};
    vremya->font_size = 14;
    song_slider->value_changed.connect(life(), [this](double v) { _on_song_slider_value_changed(v); });

    // The walls stand closed where the main menu left its own and slide apart.
    wall_1 = make_child<Node2D>("wall_1");
    wall_1->position = {-320, -240};
    wall_1->make_child<ColorRect>("panel", Vec2{427, 480}, kWallColour)->position.x = -107;
    wall_2 = make_child<Node2D>("wall_2");
    wall_2->position = {0, -240};
    wall_2->make_child<ColorRect>("panel", Vec2{427, 480}, kWallColour);

    // The glitch: the picture so far, its colours split.
    auto* glitch_layer = make_child<CanvasLayer>("glitch", 5);
    auto* copy = glitch_layer->make_child<BackBufferCopy>("screen_copy");
    shader = copy->make_child<ColorRect>("shader", Vec2{854, 480});
    shader_material = std::make_shared<ShaderMaterial>(colour_split_shader());
    shader->material = shader_material;
    shader->visible = false;

    // The glitch button in the bottom right corner, with the hover frame around it.
    auto* button_layer = make_child<CanvasLayer>("button_layer", 6);
    button1 = button_layer->make_child<pointer_button>("button1", Vec2{28, 28});
    button1->position = {818, 444};
    button1->make_child<Sprite2D>("icon", settings_texture("glitch_button"))->position = {14, 14};
    somethin = button_layer->make_child<hover_frame>("somethin", Vec2{36, 36});
    somethin->position = {814, 440};
    button1->pressed.connect(life(), [this] { _on_button_1_pressed(); });
    somethin->mouse_entered.connect(life(), [this] { _on_somethin_mouse_entered(); });
    somethin->mouse_exited.connect(life(), [this] { _on_somethin_mouse_exited(); });

    bgm = make_child<AudioPlayer>("bgm");
    bgm->set_bus("Music");
    menumove = add_menu_sound(this, "menumove");
    menuconfirm = add_menu_sound(this, "menuconfirm");
    res_preloader = make_child<ResourceTable>("res_preloader");
    bgm->set_stream(track("settings_theme"));
    // Whatever bgm plays (its own music, a preview, a glitch track) starts again at its end.
    bgm->finished.connect(life(), [this] { bgm->play(); });
}

void register_settings_scenes() {
    SceneRegistry::global().add("scenes/settings", [] { return std::make_unique<settings>(); });
}

}  // namespace qm::game
