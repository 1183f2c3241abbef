#pragma once
#include <memory>

#include "engine/core/easing.h"
#include "engine/core/random.h"
#include "engine/core/tween.h"
#include "engine/scene/camera2d.h"

namespace qm::game {

// The battle camera: shakes on c_shake and plays a zoom pulse on cam_tr. Its
// rotation (unless ignored, as in the mirrored mode) and zoom turn and scale
// the battle view.
class Camera : public Camera2D {
public:
    Camera() : Camera2D("Camera2D") { ignore_rotation = false; }

    double randomStrength = 30.0;
    double shakeFade = 5.0;
    double shake_strength = 0.0;
    Random rng{0xca3e4a};
    std::shared_ptr<Tween> zoom_tween;

    // A new shake of strength a fading at rate b; a negative rate or a value
    // that is not a number is refused.
    void apply_shake(double a, double b);
    void zoom_effect(Vec2 to, double seconds, Ease ease, Trans trans);

    // Below this the shake is over and the view comes back to rest.
    static constexpr double kRestStrength = 0.01;

protected:
    void enter_tree() override;
    void process(double dt) override;
};

}  // namespace qm::game
