#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/signal.h"

namespace qm {

// One named animation: frame count, frames per second, looping.
struct AnimationDef {
    int frames = 1;
    double fps = 5.0;
    bool loop = true;
    // Optional per-frame duration factors (1 = one frame at fps); empty means all 1.
    std::vector<double> durations;
};

// The frame logic of an animated sprite, without drawing: which frame of which
// animation shows. advance() reports every frame change it passes, even when
// one update passes several frames, and the end of a one-shot animation.
class SpriteAnimation {
public:
    void add(const std::string& name, AnimationDef def) { defs_[name] = std::move(def); }
    bool has(const std::string& name) const { return defs_.count(name) > 0; }
    const AnimationDef* def(const std::string& name) const;

    // speed is a factor on fps (negative plays backwards); from_frame starts
    // there. With from_frame -1 an animation that already plays goes on where
    // it is, and a new one starts at its first frame (its last, backwards).
    // An empty name means the current animation.
    void play(const std::string& name, double speed = 1.0, int from_frame = -1);
    void stop();   // stops and rewinds to frame 0
    void pause();  // keeps the frame; play() of the same animation resumes there
    bool is_playing() const { return playing_; }
    void set_frame(int f);

    void advance(double dt);

    const std::string& animation() const { return current_; }
    int frame() const { return frame_; }
    double speed_scale = 1.0;  // a global factor on top of the per-play speed

    Signal<int> frame_changed;       // the new frame
    Signal<> animation_finished;     // a one-shot animation reached its last frame's end
    Signal<> animation_looped;

private:
    std::map<std::string, AnimationDef> defs_;
    std::string current_;
    int frame_ = 0;
    double progress_ = 0;  // time spent in the current frame, in frames at the animation's fps
    unsigned serial_ = 0;  // bumped by every call that changes what plays; a listener's call ends an advance
    double play_speed_ = 1.0;
    bool playing_ = false;
    bool paused_ = false;  // pause() was called: play() of the same animation resumes
};

}  // namespace qm
