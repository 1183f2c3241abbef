/*
 * Both helpers build a named sprite, set its place and pass sole ownership to the caller, while
 * the frames or picture stay shared, so one set can serve several sprites.
 */
#include "game/variants/figure_parts.h"

namespace qm::game {

std::unique_ptr<AnimatedSprite2D> animated_part(const char* name, std::shared_ptr<SpriteFrames> frames, Vec2 at,
                                                Vec2 offset) {
    auto s = std::make_unique<AnimatedSprite2D>(name);
    s->set_sprite_frames(std::move(frames));
    s->position = at;
    s->offset = offset;
    return s;
}

std::unique_ptr<Sprite2D> picture_part(const char* name, std::shared_ptr<Texture> picture, Vec2 at) {
    auto s = std::make_unique<Sprite2D>(name, std::move(picture));
    s->position = at;
    return s;
}

}  // namespace qm::game
