#pragma once
#include "engine/render/nodes/color_rect.h"

namespace qm::game {

// A ColorRect that leaves a hole undrawn (in its parent's coordinates, for a
// rectangle neither turned nor scaled): the
// border's effect rectangle, whose every pixel under the game picture the
// picture draws over. Only the visible ring is shaded, each pixel exactly as
// the whole rectangle would shade it (the same UV across it).
class ring_rect : public ColorRect {
public:
    using ColorRect::ColorRect;

    Rect2 hole;

    void draw(Canvas& canvas) override;
};

}  // namespace qm::game
