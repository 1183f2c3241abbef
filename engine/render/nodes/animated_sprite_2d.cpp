/*
 * Draws the frame that anim_ has reached. current() looks up the animation name and frame number
 * in frames_, and both rect() and draw() start from it, giving an empty rectangle or no drawing
 * without a texture. shown_ supplies the name while anim_ has none.
 */
#include "engine/render/nodes/animated_sprite_2d.h"

#include "engine/render/canvas.h"

namespace qm {

void AnimatedSprite2D::set_sprite_frames(std::shared_ptr<SpriteFrames> frames) {
    frames_ = std::move(frames);
    // Listeners stay connected; the frame logic learns the new animations.
    if (!frames_) return;
    for (auto& n : frames_->names()) anim_.add(n, frames_->def(n));
}

void AnimatedSprite2D::play(const std::string& name, double speed) {
    if (!name.empty()) shown_ = name;
    anim_.play(shown_, speed);
}

void AnimatedSprite2D::set_animation(const std::string& name) {
    if (name == shown_) return;
    shown_ = name;
    // Read before play(), so a sprite that was not playing is paused again after the switch.
    bool was = anim_.is_playing();
    anim_.play(name, 1.0, 0);
    if (!was) anim_.pause();
}

const std::string& AnimatedSprite2D::animation() const {
    return anim_.animation().empty() ? shown_ : anim_.animation();
}

void AnimatedSprite2D::ready() {
    if (!autoplay.empty()) play(autoplay);
}

const SpriteFrame* AnimatedSprite2D::current() const {
    return frames_ ? frames_->frame(animation(), anim_.frame()) : nullptr;
}

Rect2 AnimatedSprite2D::rect() const {
    const SpriteFrame* f = current();
    if (!f || !f->texture) return {};
    // A region without width means the whole texture. A 32 by 16 region, centred with zero offset,
    // starts at (-16, -8).
    Vec2 size = f->region.size.x > 0 ? f->region.size : f->texture->size();
    return {offset - (centered ? size * 0.5 : Vec2{}), size};
}

void AnimatedSprite2D::draw(Canvas& canvas) {
    const SpriteFrame* f = current();
    if (!f || !f->texture) return;
    Rect2 src = f->region.size.x > 0 ? f->region : Rect2{{0, 0}, f->texture->size()};
    canvas.draw_texture_region(*f->texture, rect(), src, Color::white(), texture_repeat, flip_h, flip_v);
}

}  // namespace qm
