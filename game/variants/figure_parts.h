#pragma once
#include <memory>

#include "engine/render/nodes/animated_sprite_2d.h"
#include "engine/render/nodes/sprite_2d.h"

namespace qm::game {

// The parts the variant battles' figures are built of, placed on their figure.
std::unique_ptr<AnimatedSprite2D> animated_part(const char* name, std::shared_ptr<SpriteFrames> frames, Vec2 at,
                                                Vec2 offset = {});
std::unique_ptr<Sprite2D> picture_part(const char* name, std::shared_ptr<Texture> picture, Vec2 at);

}  // namespace qm::game
