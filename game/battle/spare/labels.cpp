/*
 * Holds three self-updating labels: one fades its tint, one places itself once from the box
 * position, and one shows the quit prompt while acting on the window and quit keys.
 */
#include "game/battle/spare/labels.h"

#include "engine/core/toward.h"
#include "engine/input/input.h"
#include "engine/render/text/font.h"
#include "game/shell/global_script.h"
#include "game/shell/services.h"

namespace qm::game::spare {

void item::ready() {
    font = Font::default_font();
    font_color = Color::white();
    shadow_color = Color::black();
    shadow_offset = {0, 0};
    shadow_outline_size = 7;
    font_size = 26;
    size = {500, 40};
}

void item::process(double dt) {
    // The fade runs only while minitimer lasts; a short timer leaves the tint partway to white.
    if (minitimer <= 0) return;
    modulate.r = toward(modulate.r, 1.0, dt, 5);
    modulate.g = toward(modulate.g, 1.0, dt, 5);
    modulate.b = toward(modulate.b, 1.0, dt, 5);
    minitimer -= dt;
}

void listitem::ready() {
    if (GlobalScript* g = GlobalScript::of(*this)) position = {g->boxx + 155, g->boxy + 42};
}

void Vehod::ready() {
    auto* w = tree()->service<WindowModes>();
    fullscreen = w && w->is_fullscreen();
}

void Vehod::process(double dt) {
    auto* in = tree()->service<Input>();
    if (!in) return;
    if (guard > 0) guard -= dt;
    if (guard <= 0 && in->is_action_just_pressed("fullscreen")) {
        // Where GlobalScript runs, its own switch acts on this press; only the note follows it.
        auto* w = tree()->service<WindowModes>();
        if (w && !GlobalScript::of(*this)) w->set_fullscreen(!fullscreen);
        fullscreen = !fullscreen;
        guard = kGuard;
    }
    if (in->is_action_pressed("Esc")) {
        hold += dt;
        // The small allowance absorbs rounding, as sixty frames of 1/60 s can add up to just under
        // 1.
        if (hold + 1e-9 >= kQuitAfter) tree()->quit();
    } else {
        hold = 0;
    }
    text = hold < 0.3 ? " Выходим." : hold < 0.6 ? " Выходим.." : " Выходим...";
    // The prompt's opacity is the hold time itself: half visible at 0.5 s, gone on release.
    modulate.a = hold;
}

}  // namespace qm::game::spare
