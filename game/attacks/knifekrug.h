#pragma once
#include "engine/core/node2d.h"

namespace qm::game {

// A ring of 18 knife sprites, 20 degrees apart, drawn 400 px from the centre;
// no hit areas. The timeline moves their drawing offsets and frees it.
class knifekrug : public Node2D {
public:
    knifekrug();

    static constexpr int kKnives = 18;
};

}  // namespace qm::game
