#pragma once
#include <memory>

#include "engine/core/node2d.h"
#include "engine/core/tween.h"

namespace qm {
class Area2D;
class CollisionShape2D;
class NinePatchRect;
}

namespace qm::game {

class bone_scaling_wyx;

// A circle of knives with two bones and walls that burst out from the
// centre after a flashing warning. The knives in the group "special" keep
// their own radius. The timeline turns and frees it.
class wyx_atk_pack_3 : public Node2D {
public:
    wyx_atk_pack_3();

    double k_radius = 140.0;
    double k_special = 140.0;
    std::shared_ptr<Tween> tw_1;

    bone_scaling_wyx* bone_1 = nullptr;
    bone_scaling_wyx* bone_2 = nullptr;
    NinePatchRect* warning = nullptr;  // gone after 0.33 s
    Area2D* spams = nullptr;           // gone after 0.793 s
    CollisionShape2D* spam[4] = {};
    Node2D* knifes = nullptr;

    static constexpr int kKnives = 8;

protected:
    void ready() override;
    void process(double dt) override;

private:
    Task run();
    void place_knives();
};

}  // namespace qm::game
