#pragma once
#include <memory>

#include "engine/core/node2d.h"
#include "engine/core/tween.h"

namespace qm { class Area2D; }

namespace qm::game {

// A knife and two bone rows snapping into place in 0.144 s; the timeline
// frees it.
class wyx_atk_pack_2 : public Node2D {
public:
    wyx_atk_pack_2();

    std::shared_ptr<Tween> tw;
    Node2D* knife = nullptr;
    Area2D* bones = nullptr;
    Area2D* bones_2 = nullptr;

    static constexpr double kSnapTime = 0.144;

protected:
    void ready() override;
};

}  // namespace qm::game
