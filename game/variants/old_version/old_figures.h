#pragma once
#include "game/battle/figure.h"

namespace qm { class Node; }

namespace qm::game {

// The old-version battle's figures under `battle/enemies`: idle puppets that
// stand still (anim 0) or sway all their parts in one small loop (anim 1);
// the wave moves, fades and re-faces them. Each has a polygon `legs` whose
// first two vertices, its top edge, sway with the body.
class old_figure : public figure {
public:
    enum class Who { kelvo, tolv, veyra };
    explicit old_figure(Who who);

protected:
    void pose(double t, double s) override;

private:
    Who who_;
};

// The node `enemies` with the three figures in their start places, unseen
// (the intro fades them in), added under the battle node.
void add_old_figures(Node& battle);

}  // namespace qm::game
