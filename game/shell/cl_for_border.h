#pragma once
#include <memory>

#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/task.h"
#include "engine/core/tween.h"
#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "game/shell/ring_rect.h"

namespace qm {
class CanvasLayer;
class ColorRect;
class Node2D;
class ResourceTable;
class TextureRect;
}  // namespace qm

namespace qm::game {

class border_ring;
class scr_for_rainbow;
class touch_button;
class GlobalScript;

// The singleton g_border: dresses the screen around the game picture with one
// of twenty border modes (nothing, a darkened copy of the game picture, that
// copy with a line, the line alone, sixteen picture frames), a line in one of
// seventeen themes, and one of ten effects on the copy. Every change is
// stored in its members, mirrored into GlobalScript and saved in s_save.
class cl_for_border : public Node {
public:
    cl_for_border();

    int border = 0;
    int bord_line = 0;
    int bord_effect = 0;
    std::shared_ptr<Tween> s_tw1;  // the copy's fade
    std::shared_ptr<Tween> s_tw2;  // the line's fade
    std::shared_ptr<Tween> s_tw3;  // the frames' fade
    std::shared_ptr<Tween> s_tw4;  // the blend colour

    // Parts of the layer (node names as in the scene).
    TextureRect* Border = nullptr;       // the screen copy; MainScene sets its picture
    ring_rect* effect = nullptr;         // lies over the copy and carries the effect shader
    TextureRect* blend = nullptr;
    ResourceTable* rp = nullptr;         // the effect shaders by name
    border_ring* borders_spr = nullptr;  // the picture frames, frame f for mode f + 4
    ColorRect* outline = nullptr;
    touch_button* some_button1 = nullptr;  // quits; shown only with frame 15
    border_ring* line = nullptr;
    scr_for_rainbow* rainbow = nullptr;

    void b_change_forward();
    void b_change_back();
    void b_line_forward();
    void b_line_back();
    void b_effect_forward();
    void b_effect_back();
    void bl_change(int a);
    void bl_change_instant(int a);
    void startborder(int b);

    static constexpr Color kCopyGrey = Color::rgb8(128, 128, 128);
    static constexpr double kStartWait = 0.011;
    static constexpr double kFade = 0.25, kFrameFade = 0.4, kBlendTime = 0.4;
    static constexpr double kEffectResizeWait = 0.01;
    static constexpr double kEffectMargin = 20;

    // The kaleidoscope's draws: seeded per launch by the app, fixed in tests.
    Random rng{0xb0de7};

protected:
    void ready() override;
    void process(double dt) override;
    void input(const InputEvent& ev) override;

private:
    Task start_up();
    Task resize_effect_later(int serial);
    void store_border();
    void store_line();
    void store_effect();
    void apply_effect();
    void remove_effect();
    void set_frame(int f);
    void set_line_theme(int t);
    std::shared_ptr<Tween>& fresh(std::shared_ptr<Tween>& handle, Trans trans);
    void fade_copy(Color to, bool hide_after);
    void fade_line(double alpha, bool hide_after);
    void fade_frames(Color to, bool hide_after);
    GlobalScript* g() const;
    void layout();

    Node2D* centerer_ = nullptr;
    CanvasLayer* back_ = nullptr;
    int resize_serial_ = 0;
    Vec2 copy_size_;
};

}  // namespace qm::game
