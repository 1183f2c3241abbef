/*
 * Shows the congratulations behind two walls that swing open, and closes them again before
 * leaving. The constructor builds the nodes, ready() fills in the texts and opens the walls, and
 * the button leads through on_menu_button() to leave(). Both wall movements share walls_tw, which
 * leave() waits on, so the closing tween must be in place before leave() is called.
 */
#include "game/screens/congratulations_screen/congratulations_screen.h"

#include "engine/core/resource_table.h"
#include "engine/core/wait.h"
#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/rich_text_label.h"
#include "game/art/menu/menu_art.h"
#include "game/menu/menu_widgets.h"
#include "game/screens/congratulations_screen/congratulations_texts.h"
#include "game/screens/screen_art.h"
#include "game/screens/screen_nodes.h"
#include "game/shell/global_script.h"
#include "game/shell/scene_ids.h"

namespace qm::game {
namespace {

constexpr int kSceneId = 10;
constexpr Color kWallColour{0.08, 0.08, 0.1};

}  // namespace

// The texts set here are for mode -1, which has no name, and for English; ready() sets them again
// from the GlobalScript.
congratulations_screen::congratulations_screen() : Node2D("congratulations_screen") {
    add_centred_camera(this);
    congrats_label = add_rich(this, "congrats_label", {-380, -190}, {760, 300}, congrats_text(-1, 0, false));
    congrats_label->font_size = 26;
    congrats_label->line_spacing = 6;
    // The name must match the [img]bag[/img] tag that congrats_text() writes.
    congrats_label->add_image("bag", enlarged(*menu_texture("bag"), 2));
    menu_button = add_button(this, "menu_button", {-110, 150}, {220, 40}, congrats_button_text(0));

    // The walls hinge on the picture's top corners: wall_1 on the left, wall_2 (mirrored) on the right.
    wall_1 = make_child<ColorRect>("wall_1", Vec2{427, 480}, kWallColour);
    wall_1->position = {-427, -240};
    wall_2 = make_child<ColorRect>("wall_2", Vec2{427, 480}, kWallColour);
    wall_2->position = {427, -240};
    // The negative scale makes the wall reach left from its hinge at x = 427, so unrotated it
    // covers 0 to 427 and meets wall_1, which covers -427 to 0.
    wall_2->scale = {-1, 1};
    wall_1->z_index = wall_2->z_index = 50;

    menumove = add_menu_sound(this, "menumove");
    menuconfirm = add_menu_sound(this, "menuconfirm");
    focus = make_child<FocusKeys>("focus_keys");
    focus->set_buttons({menu_button});
    menu_button->mouse_entered.connect(life(), [this] { play(menumove); });
    menu_button->pressed.connect(life(), [this] { on_menu_button(); });
}

void congratulations_screen::ready() {
    tr_change();
    walls_tw = create_tween();
    walls_tw->set_parallel(true)->set_trans(Trans::Quad)->set_ease(Ease::InOut);
    walls_tw->tween_ref(wall_1->rotation_degrees, kOpenDegrees, kWallTime);
    walls_tw->tween_ref(wall_2->rotation_degrees, kOpenDegrees, kWallTime);
}

// Without a GlobalScript the label falls back to the English heading with no mode name and no bag.
void congratulations_screen::tr_change() {
    const GlobalScript* g = GlobalScript::of(*this);
    const int lang = g ? g->s_save.language : 0;
    congrats_label->text = congrats_text(g ? g->difficulty : -1, lang, g && g->items);
    menu_button->set_text(congrats_button_text(lang));
}

// The button is disabled first so that it takes no second press while the walls close. An opening
// still under way is killed, as it would go on writing the same two angles.
void congratulations_screen::on_menu_button() {
    menu_button->disabled = true;
    play(menuconfirm);
    if (walls_tw) walls_tw->kill();
    walls_tw = create_tween();
    walls_tw->set_parallel(true)->set_trans(Trans::Cubic)->set_ease(Ease::InOut);
    walls_tw->tween_ref(wall_1->rotation_degrees, 0.0, kWallTime);
    walls_tw->tween_ref(wall_2->rotation_degrees, 0.0, kWallTime);
    leave();
}

// Scene 0 is asked for only once the walls have shut, so the change happens behind them.
Task congratulations_screen::leave() {
    co_await finished(*this, walls_tw);
    if (GlobalScript* g = GlobalScript::of(*this)) g->change_scene.emit(0);
}

void register_congratulations_screen() {
    SceneRegistry::global().add(scene_entry(kSceneId)->file, [] { return std::make_unique<congratulations_screen>(); });
}

}  // namespace qm::game
