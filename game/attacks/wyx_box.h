#pragma once
#include "engine/core/node2d.h"

namespace qm::game {

// The battle box as the WYX battle's bones see it: the position is the box
// centre and `size` its width and height, in the attack layers' space.
class wyx_box : public Node2D {
public:
    explicit wyx_box(std::string name = "box") : Node2D(std::move(name)) {}
    Vec2 size{155, 155};
};

}  // namespace qm::game
