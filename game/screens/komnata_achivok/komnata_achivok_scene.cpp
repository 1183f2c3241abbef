/*
 * Builds the room's node tree and registers the room under its scene path. The constructor calls
 * build() once, before anything uses the node pointers, and the layout's starting colours, places
 * and visibility are what the room's script later changes. Nodes are created in drawing order, so
 * moving a call can change what covers what. Positions are relative to the parent, which is why
 * the trophy's parts and the icons' badges move with the node they hang on.
 */
#include "engine/audio/audio_player.h"
#include "engine/core/resource_table.h"
#include "engine/render/nodes/clip_rect_2d.h"
#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/rich_text_label.h"
#include "engine/render/nodes/sprite_2d.h"
#include "game/art/achievements/achievements_art.h"
#include "game/art/menu/menu_art.h"
#include "game/menu/menu_widgets.h"
#include "game/screens/komnata_achivok/komnata_achivok.h"
#include "game/screens/screen_nodes.h"

namespace qm::game {
namespace {

// The parent owns the new sprite; the returned pointer is only for further setup and later access.
Sprite2D* sprite(Node* parent, const char* name, std::shared_ptr<Texture> tex, Vec2 pos = {}) {
    auto* s = parent->make_child<Sprite2D>(name, std::move(tex));
    s->position = pos;
    return s;
}

// The window: 614 px of icons of which the middle 460 show, centred on the room:
// wide enough for the longest line of a section's text, narrow enough to hide
// the neighbouring icons when one stands in view.
constexpr Vec2 kWindowAt{-307, -150};
// In ach_window's coordinates: the shown part runs from x 77 to 537, with its middle at 307, where
// icon_x() puts the icon in view. The neighbours then stand at 7 and 607, 70 px beyond the edges.
constexpr Rect2 kShown{{77, 0}, {460, 250}};
constexpr double kIconY = 100;

}  // namespace

// The room's layout, back to front; the script starts from these places.
void komnata_achivok::build() {
    bg_2 = sprite(this, "bg_2", achievements_texture("backdrop"));

    krug = sprite(this, "krug", achievements_texture("krug"), {0, -195});
    // Stays hidden until check_for_tr() finds at least one trophy flag.
    krug->visible = false;
    light_1 = sprite(krug, "light_1", achievements_texture("light"));
    light_1->self_modulate = Color(1, 0.4, 0.4, 0.6);
    light_1->blend_mode = BlendMode::Add;
    bone_1 = sprite(krug, "bone_1", achievements_texture("bone"));
    bone_1->rotation_degrees = 45;
    bone_2 = sprite(krug, "bone_2", achievements_texture("bone"));
    bone_2->rotation_degrees = -45;

    ach_window = make_child<Node2D>("ach_window");
    ach_window->position = kWindowAt;
    // Its frame, outside the clipped part.
    const Color frame(0.8, 0.75, 0.95, 0.8);
    // The extra 4 px let the bars meet at the corners: the top one is 464 px wide, from x 75 to
    // 539.
    const Vec2 across{kShown.size.x + 4, 2}, down{2, kShown.size.y + 4};
    ach_window->make_child<ColorRect>("frame_top", across, frame)->position = kShown.position - Vec2{2, 2};
    ach_window->make_child<ColorRect>("frame_bottom", across, frame)->position = kShown.position + Vec2{-2, kShown.size.y};
    ach_window->make_child<ColorRect>("frame_left", down, frame)->position = kShown.position - Vec2{2, 2};
    ach_window->make_child<ColorRect>("frame_right", down, frame)->position = kShown.position + Vec2{kShown.size.x, -2};
    the_window = ach_window->make_child<ClipRect2D>("the_window");
    the_window->rect = kShown;
    the_window->make_child<ColorRect>("shade", kShown.size, Color(0, 0, 0, 0.45))->position = kShown.position;
    bg_lines = sprite(the_window, "bg_lines", achievements_texture("lines"), kShown.position);
    // Uncentred, so its position is the top left corner and the region fills the shown part
    // exactly.
    bg_lines->centered = false;
    bg_lines->region_enabled = true;
    // The region scrolls up to 1200 px sideways at value 100, so the texture has to repeat.
    bg_lines->texture_repeat = true;
    bg_lines->region_rect = {{0, 0}, kShown.size};
    bg_lines->modulate = Color(1, 1, 1, 0.12);
    for (int i = 0; i < kSections; ++i) {
        const AchievementSection& s = achievement_sections()[i];
        // At scroll 0 the icons start at x 307, 607, 907, 1207 and 1507, so only the first is in
        // view.
        icons[i] = sprite(the_window, s.icon, achievements_texture("icon_" + std::to_string(i)), {icon_x(i, 0), kIconY});
        // Dims the icon's own picture only; with modulate the badge and the outline beneath it
        // would darken too.
        icons[i]->self_modulate = Color(kDimmed, kDimmed, kDimmed);
        items_badges[i] = sprite(icons[i], "items_badge", menu_texture("bag"), {40, 40});
        items_badges[i]->scale = {2, 2};
        items_badges[i]->visible = false;
    }
    bonus_outline = sprite(icons[1], "outline", achievements_texture("outline"));
    // The colour needs some saturation, since turning the hue of a grey changes nothing.
    bonus_outline->modulate = Color(1, 0.3, 0.3);  // its hue turns
    wyx_outline = sprite(icons[4], "outline", achievements_texture("outline"));
    wyx_outline->modulate = Color(0.75, 0.3, 1);
    for (Sprite2D* o : {bonus_outline, wyx_outline}) o->self_modulate = Color(kDimmed, kDimmed, kDimmed);
    ach_txt = add_rich(the_window, "ach_txt", {kShown.position.x, 180}, {kShown.size.x, 64});

    // The maximum of 100 matches the range of section_at() and the last icon's stop, 25 * 4. The
    // bar is as wide as the shown part and starts 12 px below its lower edge, at y 100.
    scrollbar = make_child<MenuSlider>("scrollbar", Vec2{kShown.size.x, 12}, 100.0, true);
    scrollbar->position = {kWindowAt.x + kShown.position.x, 112};

    total_ach = add_rich(this, "total_ach", {-417, -70}, {175, 150});
    // The name must match the [img] tag in totals_text().
    total_ach->add_image("bag", menu_texture("bag"));

    // The trophy group waits off to the right; its own picture is the empty place.
    auto* spot = make_child<Node2D>("trophy_spot");
    spot->position = {310, 40};
    // Starts 200 px right of its resting place, which ready() slides it to.
    place_for_trophy = sprite(spot, "place_for_trophy", achievements_texture("trophy_place"), {200, -130});
    place_for_trophy->centered = false;
    place_for_trophy->scale = {0.5, 0.5};
    // An unseen area the size of the picture for the hover test. As a child it scales with the
    // trophy, and the texture must be loaded for its size to be read.
    for_mouse = place_for_trophy->make_child<ColorRect>("for_mouse", place_for_trophy->texture->size(),
                                                        Color::transparent());
    trophy_itself = sprite(place_for_trophy, "trophy_itself", achievements_texture("trophy"));
    trophy_itself->centered = false;
    trophy_itself->visible = false;
    count = add_rich(place_for_trophy, "count", {-52, 28}, {200, 40});  // in the empty cup
    count->font_size = 24;

    // The label starts in English; ready() replaces it when the language is Russian.
    bt_exit = add_button(this, "bt_exit", {-55, 190}, {110, 30}, "Exit");
    // The only button: it has the focus, and confirm presses it.
    focus_keys = make_child<FocusKeys>();
    focus_keys->set_buttons({bt_exit});

    add_centred_camera(this);
    // Comes after all the visible nodes so that it covers them; one added later would show through
    // the fades.
    darkness = add_darkness(this);
    bgm = make_child<AudioPlayer>("bgm");
    menumove = add_menu_sound(this, "menumove");
    menuconfirm = add_menu_sound(this, "menuconfirm");
}

// Only stores a factory: a room is built when the factory is run, and each run makes a new one, so
// the record is read again on every visit.
void register_komnata_achivok() {
    SceneRegistry::global().add("scenes/komnata_achivok", [] { return std::make_unique<komnata_achivok>(); });
}

}  // namespace qm::game
