#pragma once
#include <memory>

#include "engine/render/canvas_item.h"
#include "engine/render/nodes/sprite_frames.h"
#include "engine/scene/sprite_animation.h"

namespace qm {

// A sprite whose picture follows the frame logic of SpriteAnimation,
// advanced in process() (so it stands still while its node is paused).
class AnimatedSprite2D : public CanvasItem {
public:
    explicit AnimatedSprite2D(std::string name = "AnimatedSprite2D") : CanvasItem(std::move(name)) {}

    void set_sprite_frames(std::shared_ptr<SpriteFrames> frames);
    const std::shared_ptr<SpriteFrames>& sprite_frames() const { return frames_; }

    // An empty name plays the current animation (or "default").
    void play(const std::string& name = "", double speed = 1.0);
    void play_backwards(const std::string& name = "") { play(name, -1.0); }
    void stop() { anim_.stop(); }
    void pause() { anim_.pause(); }
    bool is_playing() const { return anim_.is_playing(); }
    // Shows this animation without playing it (frame 0).
    void set_animation(const std::string& name);
    const std::string& animation() const;
    int frame() const { return anim_.frame(); }
    void set_frame(int f) { anim_.set_frame(f); }
    double& speed_scale() { return anim_.speed_scale; }

    // Played when the node is ready.
    std::string autoplay;
    bool centered = true;
    Vec2 offset;
    bool flip_h = false, flip_v = false;

    Signal<int>& frame_changed() { return anim_.frame_changed; }
    Signal<>& animation_finished() { return anim_.animation_finished; }
    Signal<>& animation_looped() { return anim_.animation_looped; }
    SpriteAnimation& frame_logic() { return anim_; }

    Rect2 rect() const;
    void draw(Canvas& canvas) override;

protected:
    void ready() override;
    void process(double dt) override { anim_.advance(dt); }

private:
    const SpriteFrame* current() const;

    std::shared_ptr<SpriteFrames> frames_;
    SpriteAnimation anim_;
    std::string shown_ = "default";
};

}  // namespace qm
