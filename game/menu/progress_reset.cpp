/*
 * Runs the main menu's progress reset question: ars_move slides the panel in or out to match
 * on_reset, and either answer sends it back out. reset_yes, reset_no and dev_cheat1 clear on_reset
 * before they call ars_move, because that flag alone picks the direction. Yes and the developer
 * fill also change the record in memory and write it with save_record before the screen reacts.
 */
#include "engine/audio/audio_player.h"
#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/rich_text_label.h"
#include "engine/render/nodes/sprite_2d.h"
#include "engine/render/shader.h"
#include "game/menu/main_menu.h"
#include "game/menu/menu_texts.h"
#include "game/menu/menu_widgets.h"

namespace qm::game {

// The reset question rises into view, or sinks away and hides.
void main_menu::ars_move() {
    // The previous move is killed first, so an answer given while the panel still rises turns it
    // round from its current height and alpha, with no second tween pulling on the same values.
    if (ars_tw) ars_tw->kill();
    ars_tw = create_tween();
    ars_tw->set_parallel(true)->set_trans(Trans::Spring)->set_ease(Ease::Out);
    const int l = lang();
    if (on_reset) {
        reset_q_bt1->takes_pointer = reset_q_bt2->takes_pointer = true;
        reset_q->visible = true;
        icons[2]->modulate = Color(1, 0, 0);
        if (known_language(l)) choice_1->text = choice_1_text(2, l, "#ff0000");
        ars_tw->tween_ref(reset_q->modulate.a, 1.0, 0.75);
        ars_tw->tween_ref(reset_q->position.y, -123.0, 1.0);
        reset_keys->open();
    } else {
        reset_q_bt1->takes_pointer = reset_q_bt2->takes_pointer = false;
        reset_keys->close();
        icons[2]->modulate = Color(1, 1, 0);
        if (known_language(l)) choice_1->text = choice_1_text(2, l);
        ars_tw->tween_ref(reset_q->modulate.a, 0.0, 0.75);
        ars_tw->tween_ref(reset_q->position.y, 277.0, 1.0);
        // The panel is hidden only once both tweens have ended: the fade takes 0.75 s, the sinking
        // a full second.
        ars_tw->finished.connect(life(), [n = reset_q] { n->visible = false; });
    }
}

void main_menu::reset_yes() {
    reset_progress(save);
    save_record(save, savefile::kFile);
    play(erase);
    on_reset = false;
    ars_move();
    dif_change_txt();
    // One second of glitch over the screen.
    ShaderMaterial* mat = glitch->material.get();
    mat->set_shader_parameter("shake_power", 1.0);
    mat->set_shader_parameter("shake_rate", 1.0);
    mat->set_shader_parameter("shake_color_rate", 0.02);
    glitch->visible = true;
    if (gl_tw1) gl_tw1->kill();
    if (gl_tw2) gl_tw2->kill();
    gl_tw1 = create_tween();
    gl_tw1->tween_method([mat](double v) { mat->set_shader_parameter("shake_power", v); }, 1.0, 0.0, 1.0)
        ->set_trans(Trans::Cubic)
        ->set_ease(Ease::Out);
    gl_tw2 = create_tween();
    gl_tw2->tween_method([mat](double v) { mat->set_shader_parameter("shake_color_rate", v); }, 0.02, 0.0, 1.0);
    // Queued behind the colour fade. Both tweens last one second, so the overlay goes away just as
    // the shake power reaches 0.
    gl_tw2->tween_callback([this, mat] {
        mat->set_shader_parameter("shake_rate", 0.0);
        glitch->visible = false;
    });
}

void main_menu::reset_no() {
    on_reset = false;
    ars_move();
    play(menumove);
}

// The hidden developer fill: every mode beaten both ways, the cheat mark on.
void main_menu::dev_cheat1() {
    developer_fill(save);
    save_record(save, savefile::kFile);
    play(erase);
    on_reset = false;
    ars_move();
    dif_change_txt();
}

}  // namespace qm::game
