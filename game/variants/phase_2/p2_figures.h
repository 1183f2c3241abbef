#pragma once
#include "game/battle/figure.h"

namespace qm { class Node; }

namespace qm::game {

// The second phase's veyra: four poses (1, 2, 3 and any other for rest),
// taken with set_anim; pose 1 at start. `speed` quickens every sway.
class p2_veyra : public figure {
public:
    p2_veyra() : figure("veyra") { anim = 0; }

    void set_anim(int a);

protected:
    void ready() override { set_anim(1); }
    void pose(double t, double k) override;
};

// The second phase's kelvo: still (anim 0) or swaying (anim 1).
class phase_2_kelvo : public figure {
public:
    phase_2_kelvo() : figure("kelvo") { anim = 0; }

protected:
    void pose(double t, double k) override;
};

// Both figures under the battle node, kelvo left and veyra right of the box.
void add_phase_2_figures(Node& battle);

}  // namespace qm::game
