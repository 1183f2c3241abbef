#pragma once
#include "engine/core/node2d.h"

namespace qm::game {

// Places the four wall children "Top", "Down", "Left" and "Right" of `box` as
// the 5 px frame round a w x h rectangle centred on it.
void place_box_walls(Node& box, double w, double h);

// The battle box: lays out its walls, background and mask at every fixed
// step for its size, centred on its position. In the main battle it copies
// the box fields of GlobalScript first; a variant's wave writes `size` and
// the position directly.
class Box : public Node2D {
public:
    Box() : Node2D("Box") {}

    bool follows_run_state = true;
    Vec2 size{155, 155};

    // Switches the inner body's shape off (true) or on (false).
    void CBox(bool a);

    // The attack layer to keep inside the box (set by the scene).
    Node2D* clip_layer = nullptr;

protected:
    void ready() override;
    void physics_process(double dt) override;

private:
    // `t` and `d`: the mask's two anchors.
    void update_clip(const Node2D* t, const Node2D* d);
};

}  // namespace qm::game
