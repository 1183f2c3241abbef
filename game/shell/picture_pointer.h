#pragma once
#include "engine/core/node.h"
#include "engine/math/vec2.h"

namespace qm::game {

// Where a pointer (content pixels: the whole view, the border's strips
// included) falls on the canvas that `n` is drawn on. The game picture sits
// in the middle of the view (at 960x540 the border shows around it); the
// node's drawing layer, or else the scene's camera, places that canvas in
// the picture. Every pointer test of the game's screens asks this.
Vec2 pointer_in_world(const Node& n, Vec2 content_point);

}  // namespace qm::game
