/*
 * Draws what surrounds the game picture: behind it a screen copy with a shader effect and a blend
 * colour, in front of it a thin line and thick picture frames. The numbers border, bord_line and
 * bord_effect choose what shows. They are restored from the save record after a short wait,
 * without fades; later each step changes the picture and stores its number. The border steps alter
 * only what differs from the neighbouring mode, so border must match what is on screen. Sizes are
 * checked against the content every frame.
 */
#include "game/shell/cl_for_border.h"

#include <vector>

#include "engine/core/resource_table.h"
#include "engine/input/input.h"
#include "engine/render/nodes/back_buffer_copy.h"
#include "engine/render/nodes/canvas_layer.h"
#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/texture_rect.h"
#include "engine/scene/viewport.h"
#include "game/art/shell/shell_art.h"
#include "game/shell/bg_effects.h"
#include "game/shell/border_modes.h"
#include "game/shell/border_ring.h"
#include "game/shell/global_script.h"
#include "game/shell/main_scene.h"
#include "game/shell/ring_rect.h"
#include "game/shell/scr_for_rainbow.h"
#include "game/shell/services.h"
#include "game/shell/touch_button.h"

namespace qm::game {
namespace {

// Loads prefix0 to prefix(n-1) in order. The order matters, because border_ring uses the frame
// number as the index into this list.
std::vector<std::shared_ptr<Texture>> tiles(const char* prefix, int n) {
    std::vector<std::shared_ptr<Texture>> out;
    for (int i = 0; i < n; ++i) out.push_back(shell_texture(std::string(prefix) + std::to_string(i)));
    return out;
}

// 20 modes less the first 4 leaves 16 frames, numbered 0 to 15; mode 19 shows frame 15, which is
// kQuitFrame.
constexpr int kFrames = kBorderModeCount - kFirstFrameMode;
constexpr double kLineThickness = 4;
constexpr double kFrameThickness = 96;
// The game picture's size; the border sits around it.
constexpr Vec2 kPicture{854, 480};
// The copy is drawn this much larger than the content, so its edges stay out of sight.
constexpr double kCopyZoom = 1.1;

}  // namespace

cl_for_border::cl_for_border() : Node("g_border") {
    auto* back = back_ = make_child<CanvasLayer>("back_layer", -1);
    Border = back->make_child<TextureRect>("Border");
    Border->modulate = Color::black();
    Border->visible = false;
    auto* copy = back->make_child<BackBufferCopy>("effect_copy");
    effect = copy->make_child<ring_rect>("effect");
    // apply_effect and remove_effect use the material without a null check, so it is made here and
    // kept; only its shader comes and goes.
    effect->material = std::make_shared<ShaderMaterial>();
    effect->visible = false;
    blend = back->make_child<TextureRect>("blend", shell_texture("pixel"));
    blend->modulate = kBlendColors[kTransparentBlend];
    blend->visible = false;

    rp = make_child<ResourceTable>("rp");
    add_effect_shaders(*rp);

    auto* front = make_child<CanvasLayer>("line_layer", 1);
    centerer_ = front->make_child<Node2D>("centerer");
    borders_spr = centerer_->make_child<border_ring>("borders_spr", tiles("border_frame_", kFrames), kFrameThickness);
    borders_spr->hole = kPicture;
    borders_spr->modulate = Color::transparent();
    borders_spr->visible = false;
    outline = borders_spr->make_child<ColorRect>("outline", Vec2{1935, 1095}, Color(0, 0, 0, 0));
    some_button1 = borders_spr->make_child<touch_button>("some_button1", shell_texture("icon_quit"));
    some_button1->scale = {2, 2};
    // In the right-hand strip, by the top corner: whole on screen at 960x540.
    some_button1->position = {kPicture.x / 2 + 4, -kPicture.y / 2 - 26};
    some_button1->pressed.connect(life(), [this] {
        if (tree()) tree()->quit();
    });
    line = centerer_->make_child<border_ring>("line", tiles("line_theme_", kLineThemeCount), kLineThickness);
    line->hole = kPicture;
    line->modulate = Color(1, 1, 1, 0);
    line->visible = false;
    rainbow = line->make_child<scr_for_rainbow>();
    // Comes last because set_frame touches borders_spr, some_button1 and outline, which must all
    // exist by then.
    set_frame(0);
}

GlobalScript* cl_for_border::g() const { return GlobalScript::of(*this); }

void cl_for_border::ready() {
    // The kaleidoscope's draws differ from launch to launch.
    if (auto* seed = tree()->service<LaunchSeed>()) rng.seed_with(seed->value ^ 0xb0de7);
    set_process_input(true);
    layout();
    // start_up returns here at its first wait, so the stored border appears later while layout has
    // already placed the parts.
    start_up();
}

// Restores the stored modes and copies them to GlobalScript without saving again. With no
// GlobalScript after the wait, the defaults stay.
Task cl_for_border::start_up() {
    co_await wait(*this, kStartWait);
    GlobalScript* gs = g();
    if (!gs) co_return;
    const setting_save& s = gs->s_save;
    bord_effect = s.current_bord_effect;  // the copy below shows the stored effect
    gs->border = s.current_border;
    if (s.current_border != 0) {
        border = s.current_border;
        startborder(border);
    }
    gs->bord_effect = s.current_bord_effect;
    bord_effect = s.current_bord_effect;
    gs->bord_line = s.current_bord_line;
    if (s.current_bord_line != 0) {
        bord_line = s.current_bord_line;
        set_line_theme(bord_line);
        if (bord_line >= kFirstRainbowTheme) {
            line->modulate.set_saturation(1);
            rainbow->start();
        }
    }
}

// --- layout: everything follows the content size (854x480 or 960x540)

void cl_for_border::layout() {
    Vec2 content = Viewport::of(*tree()).size;
    // Where the game picture covers the whole screen nothing behind it shows:
    // skip drawing the copy and its effect (a full-screen pass each frame).
    back_->visible = content.x > MainScene::kPictureSize.x || content.y > MainScene::kPictureSize.y;
    centerer_->position = content * 0.5;
    // The game picture covers the middle of the effect: only the ring around it is shaded.
    effect->hole = {MainScene::picture_origin(*tree()), MainScene::kPictureSize};
    blend->size = content;
    Vec2 size = content * kCopyZoom;
    Border->position = (content - size) * 0.5;
    // layout runs every frame; without this test each frame would raise the serial and the effect
    // would never get its new size.
    if (size != copy_size_) {
        copy_size_ = size;
        Border->size = size;
        resize_effect_later(++resize_serial_);
    }
}

// Resizes the effect only once the size has settled. If serials 4 and 5 start within one wait, the
// first wakes, sees 5 and gives up; the second takes the size and position that Border has at that
// moment.
Task cl_for_border::resize_effect_later(int serial) {
    co_await wait(*this, kEffectResizeWait);
    if (serial != resize_serial_) co_return;  // a newer size follows
    effect->size = Border->size + Vec2{kEffectMargin, kEffectMargin};
    effect->position = Border->position;
}

void cl_for_border::process(double) { layout(); }

void cl_for_border::input(const InputEvent& ev) {
    auto* in = tree()->service<Input>();
    if (!in) return;
    if (in->is_action_press(ev, "Border"))
        if (GlobalScript* gs = g()) gs->change_res();
    if (in->is_action_press(ev, "bord_line_change")) b_line_forward();
    // An event that matches both actions steps forward only, instead of going there and back.
    if (in->is_action_press(ev, "border_change")) b_change_forward();
    else if (in->is_action_press(ev, "border_change_back")) b_change_back();
}

// --- animation handles: the old animation stops where it stands, with anything waiting on its end

std::shared_ptr<Tween>& cl_for_border::fresh(std::shared_ptr<Tween>& handle, Trans trans) {
    // Killing the old tween also drops its final callback. Otherwise a hide queued by a fade-out
    // could strike after a later fade-in had shown the part again. Each part has its own handle,
    // so the copy, the line, the frames and the blend colour fade independently.
    if (handle) handle->kill();
    handle = create_tween();
    handle->set_trans(trans)->set_ease(Ease::Out);
    return handle;
}

// The fade starts from the present colour, so reversing it halfway makes no jump. With hide_after
// the copy and its effect stay up until the fade is over.
void cl_for_border::fade_copy(Color to, bool hide_after) {
    auto& t = fresh(s_tw1, Trans::Circ);
    t->tween_ref(Border->modulate, to, kFade);
    if (hide_after) t->tween_callback([this] {
        remove_effect();
        Border->hide();
    });
}

void cl_for_border::fade_line(double alpha, bool hide_after) {
    auto& t = fresh(s_tw2, Trans::Circ);
    // Only alpha is animated, so the fade does not overwrite the line's colour and saturation,
    // which the rainbow themes need.
    t->tween_ref(line->modulate.a, alpha, kFade);
    if (hide_after) t->tween_callback([this] { line->hide(); });
}

// The blend rectangle is hidden together with the frames, so callers that fade them out also start
// bl_change(kTransparentBlend) to let its colour fade meanwhile.
void cl_for_border::fade_frames(Color to, bool hide_after) {
    auto& t = fresh(s_tw3, Trans::Circ);
    t->tween_ref(borders_spr->modulate, to, kFrameFade);
    if (hide_after) t->tween_callback([this] {
        borders_spr->hide();
        blend->hide();
    });
}

// Entries 0 to 15 belong to the frames and 16 is the transparent one; other numbers are ignored.
void cl_for_border::bl_change(int a) {
    if (a < 0 || a > kTransparentBlend) return;
    fresh(s_tw4, Trans::Cubic)->tween_ref(blend->modulate, kBlendColors[a], kBlendTime);
}

void cl_for_border::bl_change_instant(int a) {
    if (a < 0 || a > kTransparentBlend) return;
    blend->modulate = kBlendColors[a];
}

// --- parts

void cl_for_border::set_frame(int f) {
    borders_spr->frame = f;
    // Only the window frame carries the quit button.
    if (f == kQuitFrame) {
        some_button1->show();
        outline->size = {1, 1};
        outline->position = {-647, -487};
    } else {
        some_button1->hide();
        // The full outline is centred on the ring's origin: half of 1935 is 967.5 and half of 1095
        // is 547.5.
        outline->size = {1935, 1095};
        outline->position = {-967, -547};
    }
}

// Keeps the stored number and the drawn frame equal: the line steps read line->frame, while
// store_line saves bord_line.
void cl_for_border::set_line_theme(int t) {
    bord_line = t;
    line->frame = t;
}

// For effect 0 the material is left as it is, which is why callers decide the visibility from
// bord_effect. Each call draws the random parameters anew.
void cl_for_border::apply_effect() {
    apply_bg_effect(bord_effect, *effect->material, *rp, rng);
}

void cl_for_border::remove_effect() {
    effect->hide();
    effect->material->set_shader(nullptr);
}

// Shows a mode at once, relying on the constructor having left all parts hidden. It does not set
// border or save. Mode 7, for example, shows frame 3 over blend colour 3.
void cl_for_border::startborder(int b) {
    if (b == 1 || b == 2) {
        apply_effect();
        Border->modulate = kCopyGrey;
        Border->show();
        effect->visible = bord_effect != 0;
        if (b == 2) {
            // The constructor left alpha at 0, so show() alone would leave the line invisible.
            line->modulate.a = 1;
            line->show();
        }
    } else if (b == 3) {
        line->modulate.a = 1;
        line->show();
        Border->hide();
    } else if (b >= kFirstFrameMode && b < kBorderModeCount) {
        set_frame(b - kFirstFrameMode);
        borders_spr->modulate = Color::white();
        bl_change_instant(b - kFirstFrameMode);
        borders_spr->show();
        blend->show();
    }
}

// --- the border cycle

void cl_for_border::b_change_forward() {
    if (border == 0) {
        apply_effect();
        Border->show();
        effect->visible = bord_effect != 0;
        fade_copy(kCopyGrey, false);
        border = 1;
    } else if (border == 1) {
        line->show();
        fade_line(1, false);
        border = 2;
    } else if (border == 2) {
        fade_copy(Color::black(), true);
        border = 3;
    } else if (border == 3) {
        set_frame(0);
        borders_spr->show();
        blend->show();
        fade_line(0, true);
        fade_frames(Color::white(), false);
        bl_change(0);
        border = 4;
    } else if (border >= kFirstFrameMode && border < kBorderModeCount - 1) {
        // The frames are already visible, so only the picture and the blend colour change: from
        // mode 18, frame 15 and blend colour 15 come next.
        ++border;
        set_frame(border - kFirstFrameMode);
        bl_change(border - kFirstFrameMode);
    } else {  // the last mode, or a code outside the cycle
        bl_change(kTransparentBlend);
        fade_frames(Color::transparent(), true);
        border = 0;
    }
    store_border();
}

// Undoes the forward steps one at a time, entering the frames from 0 at mode 19. A code outside
// the cycle, such as 25, ends at 0.
void cl_for_border::b_change_back() {
    if (border == 0) {
        set_frame(kBorderModeCount - 1 - kFirstFrameMode);
        borders_spr->show();
        blend->show();
        fade_frames(Color::white(), false);
        bl_change(kBorderModeCount - 1 - kFirstFrameMode);
        border = kBorderModeCount - 1;
    } else if (border > kFirstFrameMode && border < kBorderModeCount) {
        --border;
        set_frame(border - kFirstFrameMode);
        bl_change(border - kFirstFrameMode);
    } else if (border == kFirstFrameMode) {
        // The line was hidden when the frames came in, so it has to be shown again before its
        // alpha can rise.
        line->show();
        fade_line(1, false);
        bl_change(kTransparentBlend);
        fade_frames(Color::transparent(), true);
        border = 3;
    } else if (border == 3) {
        Border->show();
        effect->visible = bord_effect != 0;
        // The fade that led to mode 3 removed the shader at its end, so coming back must set it
        // again.
        apply_effect();
        fade_copy(kCopyGrey, false);
        border = 2;
    } else if (border == 2) {
        fade_line(0, true);
        border = 1;
    } else {  // 1, or a code outside the cycle
        fade_copy(Color::black(), true);
        border = 0;
    }
    store_border();
}

// --- line themes

void cl_for_border::b_line_forward() {
    int t = line->frame;
    if (t >= kLineThemeCount - 1) {
        // Saturation 0 takes the tint off the line, so the plain themes show their own colours.
        line->modulate.set_saturation(0);
        rainbow->stop();
        set_line_theme(0);
    } else if (t == kFirstRainbowTheme - 1) {
        set_line_theme(kFirstRainbowTheme);
        rainbow->start();
        line->modulate.set_saturation(1);
    } else {
        set_line_theme(t + 1);
    }
    store_line();
}

// The same borders crossed the other way: 0 to 16 starts the rainbow, 13 to 12 stops it.
void cl_for_border::b_line_back() {
    int t = line->frame;
    if (t <= 0) {
        line->modulate.set_saturation(1);
        set_line_theme(kLineThemeCount - 1);
        rainbow->start();
    } else if (t == kFirstRainbowTheme) {
        line->modulate.set_saturation(0);
        rainbow->stop();
        set_line_theme(kFirstRainbowTheme - 1);
    } else {
        set_line_theme(t - 1);
    }
    store_line();
}

// --- effects

void cl_for_border::b_effect_forward() {
    // Wraps from effect 10 to 0; b_effect_back wraps from 0 to 10.
    bord_effect = bord_effect >= kBgEffectCount - 1 ? 0 : bord_effect + 1;
    store_effect();
}

void cl_for_border::b_effect_back() {
    bord_effect = bord_effect <= 0 ? kBgEffectCount - 1 : bord_effect - 1;
    store_effect();
}

// --- store and save

void cl_for_border::store_border() {
    // The record is updated before sav() is called. Without a GlobalScript the change stays on
    // screen but is not stored.
    if (GlobalScript* gs = g()) {
        gs->border = border;
        gs->s_save.current_border = border;
        gs->sav();
    }
}

void cl_for_border::store_line() {
    if (GlobalScript* gs = g()) {
        gs->bord_line = bord_line;
        gs->s_save.current_bord_line = bord_line;
        gs->sav();
    }
}

// The number is stored in every mode, but the picture changes only in modes 1 and 2, where the
// copy is shown. An effect chosen in mode 3 appears on stepping back to 2, when b_change_back
// applies it.
void cl_for_border::store_effect() {
    if (GlobalScript* gs = g()) {
        gs->bord_effect = bord_effect;
        gs->s_save.current_bord_effect = bord_effect;
        gs->sav();
    }
    if (border != 1 && border != 2) return;
    if (bord_effect == 0) {
        effect->hide();
    } else {
        apply_effect();
        effect->show();
    }
}

}  // namespace qm::game
