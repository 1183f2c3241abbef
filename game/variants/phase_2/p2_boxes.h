#pragma once
#include <vector>

#include "engine/render/canvas_item.h"

namespace qm::game {

// A box control of the second phase: a rectangle of `size` from its
// top-left corner, turning and scaling about its centre while `auto_po`.
// Its wall controls' bodies (`<wall>/wall/collision`) follow their sizes.
class p2_box : public RectItem {
public:
    explicit p2_box(std::string name = "box");

    bool auto_po = true;

protected:
    void process(double dt) override;
    // Sizes the wall controls for the box's size.
    virtual void lay_out_walls();
    void place_wall(const char* name, Vec2 at, Vec2 wall_size);
};

// The inverted box: a solid block with walls at its four sides and a fifth
// filling its middle.
class inverted_box : public p2_box {
public:
    inverted_box();

protected:
    void lay_out_walls() override;
};

}  // namespace qm::game
