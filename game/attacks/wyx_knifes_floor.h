#pragma once
#include "engine/render/nodes/nine_patch_rect.h"

namespace qm {
class Area2D;
class CollisionShape2D;
}

namespace qm::game {

// A strip of knives laid out as a rectangle (position is its top-left
// corner); its hit rectangle, centred in the strip, always covers it.
class wyx_knifes_floor : public NinePatchRect {
public:
    wyx_knifes_floor();

    Node2D* container = nullptr;  // the centring container
    Area2D* Hitbox = nullptr;
    CollisionShape2D* shape = nullptr;

protected:
    void process(double dt) override;
};

}  // namespace qm::game
