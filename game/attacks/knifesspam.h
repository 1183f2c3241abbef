#pragma once
#include "engine/core/node2d.h"

namespace qm::game {

// The knife wall: a row of knives, each child with its own `Hitbox`, so that
// one red hit switches off the whole wall. The timeline moves and frees it.
class knifesspam : public Node2D {
public:
    knifesspam();

    double timer = 0;  // the wall's age

    static constexpr int kKnives = 15;
    static constexpr double kSpacing = 20;

protected:
    void process(double dt) override { timer += dt; }
};

}  // namespace qm::game
