/*
 * Runs the extras screen, which lies beside the main list and is reached by moving the camera.
 * cred_list selects one of three pages (credits, no-hit list, gallery) and risunok_frame the
 * picture; the keys change these and then have the page or picture redrawn. Each page sets
 * cred_bar, the factor by which set_scroll turns the slider's value into a text position.
 */
#include "engine/audio/audio_player.h"
#include "engine/render/nodes/label.h"
#include "engine/render/nodes/rich_text_label.h"
#include "engine/render/nodes/sprite_2d.h"
#include "engine/scene/camera2d.h"
#include "game/art/menu/menu_art.h"
#include "game/menu/extras_texts.h"
#include "game/menu/main_menu.h"
#include "game/menu/menu_links.h"
#include "game/menu/menu_widgets.h"

namespace qm::game {
namespace {
constexpr double kCreditsScroll = 15.2;
// Divides the list's line count into its scroll factor: 172 lines give 172 / 3.44 = 50 px per
// slider unit.
constexpr double kNoHitLinesPerStep = 3.44;
constexpr double kTextTop = 19;
}  // namespace

// The camera pans across to the extras screen or back to the list.
void main_menu::to_crd(bool a) {
    // Besides freeing the camera for the new move, this drops a pending return, whose end would
    // hide the screen just reopened.
    if (tw_crd) tw_crd->kill();
    tw_crd = create_tween();
    tw_crd->set_parallel(true)->set_ease(Ease::Out);
    if (a) credits->visible = true;
    tw_crd->tween_ref(camera->position.x, a ? 740.0 : 0.0, 1.5)->set_trans(Trans::Expo);
    tw_crd->tween_ref(particles_node->modulate.a, a ? 0.0 : 1.0, 1.0)->set_trans(Trans::Cubic);
    // Hiding waits for the whole parallel tween, the 1.5 s pan being its longest part, so the
    // screen does not vanish while still in view.
    if (!a) tw_crd->finished.connect(life(), [n = credits] { n->visible = false; });
}

// Keys of the open extras screen: pages wrap over three, Z steps the gallery.
void main_menu::extras_keys() {
    if (just_strong("left")) {
        cred_list = cred_list == 0 ? 2 : cred_list - 1;
        cred_change(0);
        play(menumove);
    }
    if (just_strong("right")) {
        cred_list = cred_list == 2 ? 0 : cred_list + 1;
        cred_change(1);
        play(menumove);
    }
    // Confirm steps the gallery only once arm_gallery's delay has passed, even if the screen opens
    // on that page.
    if (just("confirm") && can_change_risunok && cred_list == 2) {
        risunok_frame = risunok_frame == kGalleryPictures - 1 ? 0 : risunok_frame + 1;
        change_risunok_txt();
        play(menumove);
    }
}

// Draws the page already stored in cred_list; the argument only tells which arrow lights up, 0 for
// the left and other values for the right.
void main_menu::cred_change(int a) {
    const int l = lang();
    const bool text_page = cred_list != 2;
    bt_for_risunki->visible = risunki->visible = author_risunkov->visible = !text_page;
    scr_bar->visible = text_page;
    secret_bt_1->visible = cred_list == 1;
    if (cred_list == 0) {
        cred_bar = kCreditsScroll;
        set_scroll(0);
        mini_credits->text = credits_text(l);
    } else if (cred_list == 1) {
        // Resetting before the new factor is known does no harm: at value 0 the factor drops out
        // and the text returns to kTextTop.
        set_scroll(0);
        mini_credits->text = no_hit_list_text(l);
        // The scroll range comes from the list alone, before the player's own block.
        cred_bar = mini_credits->get_line_count() / kNoHitLinesPerStep;
        mini_credits->append_text(player_block(save, l));
    } else {
        // With a factor of 0 the heading stays put whatever the slider says.
        cred_bar = 0;
        set_scroll(0);
        change_risunok_txt();
        mini_credits->text = gallery_heading(l);
    }
    Sprite2D* arrow = a == 0 ? cred_arrow_left : cred_arrow_right;
    auto& tw = a == 0 ? cred_arrow_tw1 : cred_arrow_tw2;
    if (tw) tw->kill();
    arrow->modulate = Color(1, 1, 0);
    tw = create_tween();
    tw->tween_ref(arrow->modulate, Color::white(), 1.0)->set_trans(Trans::Cubic)->set_ease(Ease::Out);
}

void main_menu::change_risunok_txt() {
    const double s = gallery_scale(risunok_frame);
    // Scale and texture change together, because the pictures do not share one scale.
    risunki->scale = {s, s};
    risunki->texture = menu_texture("gallery_" + std::to_string(risunok_frame));
    author_risunkov->text = gallery_caption(risunok_frame, lang());
}

// The slider: the page text moves up by the scroll factor per unit of value.
void main_menu::set_scroll(double value) {
    scr_bar->set_value_no_signal(value);
    // On the credits page a value of 10 gives 19 - 10 * 15.2 = -133.
    mini_credits->position.y = kTextTop - value * cred_bar;
}

void main_menu::on_credits_link(const std::string& meta) { open_menu_link(meta); }

}  // namespace qm::game
