#pragma once
#include "engine/core/node.h"
#include "engine/math/transform2d.h"

namespace qm {

// A drawing layer of its own: its children are drawn after every layer with
// a lower number and before every higher one (the game's canvas is layer 0),
// placed by the layer's transform and never by the camera.
class CanvasLayer : public Node {
public:
    explicit CanvasLayer(std::string name = "CanvasLayer", int layer = 1) : Node(std::move(name)), layer(layer) {}

    int layer;
    bool visible = true;
    Vec2 offset;
    double rotation_degrees = 0;
    Vec2 scale{1, 1};

    Transform2D transform() const { return Transform2D::from_parts(offset, deg_to_rad(rotation_degrees), scale); }
    void show() { visible = true; }
    void hide() { visible = false; }
};

}  // namespace qm
