#pragma once
#include <memory>

#include "engine/core/tween.h"
#include "game/waves/main_wave.h"

namespace qm::game {

// The hard wave: the main timeline with its hard edits, the only wave that
// moves the battle camera. It starts zoomed in at (2, 2) and eases to the
// plain view over 3 s; over the whole song it cycles the cigarette's colour
// and sways the playfield.
class hardmode : public main_wave {
public:
    hardmode();

    // Found under the battle node as the wave enters the scene.
    Node2D* box = nullptr;   // BackBufferCopy/Box
    Node2D* bbc = nullptr;   // BackBufferCopy: the soul, the box and both attack layers
    Node2D* ciga = nullptr;  // tolv/head/ciga
    // The running camera tweens, one of each kind; a new one replaces the old.
    std::shared_ptr<Tween> c_tw;
    std::shared_ptr<Tween> z_tw;

    // Turn the camera to `a` degrees, or zoom it to `a`, in `t` seconds from
    // where it stands, easing out exponentially. Both return at once.
    void camera_rotation(double a, double t);
    void camera_zoom(Vec2 a, double t);
    // Writes that take effect in this frame; a tween of the same kind that
    // still runs overrides them, so stop_zoom() comes first where one may.
    void set_rotation(double degrees);
    void set_zoom(Vec2 z);
    void stop_zoom();
    // The camera's rotation eased toward `target` degrees at rate k, this frame.
    void ease_rotation(double target, double k);
    // Brings the box's colour to `to` in `t` seconds, easing out exponentially.
    void tint_box(Color to, double t);

    // The two rules over the whole song, run every frame ahead of the timeline.
    void cigarette_colour();
    void sway();

protected:
    void enter_tree() override;
    void ready() override;

private:
    template <class T, class C>
    std::shared_ptr<Tween> ease_camera(T C::*field, T to, double t);
    // An exponential ease-out of a field of `n`, bound to the wave and stopped once `n` is gone.
    template <class T, class N, class C>
    std::shared_ptr<Tween> ease_out(N* n, T C::*field, T to, double t);
};

// The main timeline with the hard wave's two whole-song rules ahead of its first window.
std::shared_ptr<const Timeline> hard_timeline();
std::unique_ptr<Node> make_hardmode();

}  // namespace qm::game
