#pragma once
#include <memory>
#include <vector>

#include "engine/render/nodes/sprite_2d.h"

namespace qm::game {

// A sprite drawn as a ring around a hole centred on its origin: one tile
// picture per frame, repeated along the ring. The border's line and its
// picture frames are such rings around the game picture.
class border_ring : public Sprite2D {
public:
    border_ring(std::string name, std::vector<std::shared_ptr<Texture>> tiles, double thickness);

    Vec2 hole{854, 480};
    double thickness;
    int frame_count() const { return static_cast<int>(tiles_.size()); }

    void draw(Canvas& canvas) override;

private:
    std::vector<std::shared_ptr<Texture>> tiles_;
};

}  // namespace qm::game
