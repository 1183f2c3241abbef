#pragma once
#include <memory>

#include "game/waves/main_wave.h"

namespace qm::game {

// The extreme wave: the main timeline with its extreme edits. The soul is
// white from the first frame and its mode changes keep that colour until the
// end steps; no knife of its spawn methods ever shows a warning; a win that
// debug mode never touched earns the congratulations screen.
class extreme_mode : public main_wave {
public:
    extreme_mode();

    int scene_after_win() const override;

protected:
    void ready() override;
    game::knife* spawn_knife(Node2D* layer, const KnifeArgs& a) override;
};

std::unique_ptr<Node> make_extreme_mode();

}  // namespace qm::game
