/*
 * Steps a frame number through a named animation as time is fed in, and signals frame changes,
 * loops and the end of a one-shot. Time gathers in progress_, counted in frames at the animation's
 * fps, so speed and per-frame durations come down to one comparison in advance. The calls that
 * change what plays bump serial_, which is how advance notices, after a signal, that a listener
 * has taken over.
 */
#include "engine/scene/sprite_animation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace qm {

namespace {
// Length of one frame in frames at the animation's fps; a missing or
// nonsensical factor counts as 1 so an advance always ends.
double frame_length(const AnimationDef& d, int i) {
    // The list may be shorter than the frame count: {2} with three frames gives lengths 2, 1 and
    // 1. Infinity passes the > 0 test, so it needs its own check.
    if (i >= 0 && static_cast<std::size_t>(i) < d.durations.size() && d.durations[i] > 0 &&
        std::isfinite(d.durations[i]))
        return d.durations[i];
    return 1.0;
}

double cycle_length(const AnimationDef& d) {
    double sum = 0;
    for (int i = 0; i < d.frames; ++i) sum += frame_length(d, i);
    return sum;
}
}  // namespace

const AnimationDef* SpriteAnimation::def(const std::string& name) const {
    auto it = defs_.find(name);
    return it == defs_.end() ? nullptr : &it->second;
}

void SpriteAnimation::play(const std::string& name, double speed, int from_frame) {
    std::string next = name.empty() ? current_ : name;
    const AnimationDef* d = def(next);
    if (!d || d->frames <= 0) {
        std::fprintf(stderr, "SpriteAnimation: no animation named \"%s\"\n", next.c_str());
        return;
    }
    // Read before the flags below are overwritten. After stop() or a finished one-shot both flags
    // are false, so playing the same name starts over.
    const bool same = next == current_ && (playing_ || paused_);
    const int old_frame = frame_;
    ++serial_;
    current_ = std::move(next);
    play_speed_ = speed;
    playing_ = true;
    paused_ = false;
    if (from_frame >= 0) {
        frame_ = std::min(from_frame, d->frames - 1);
        progress_ = 0;
    } else if (!same) {
        frame_ = speed * speed_scale < 0 ? d->frames - 1 : 0;
        progress_ = 0;
    }
    if (old_frame != frame_) frame_changed.emit(frame_);
}

void SpriteAnimation::stop() {
    ++serial_;
    playing_ = false;
    paused_ = false;
    progress_ = 0;
    if (frame_ != 0) {
        frame_ = 0;
        frame_changed.emit(frame_);
    }
}

void SpriteAnimation::pause() {
    ++serial_;
    if (playing_) paused_ = true;
    playing_ = false;
}

void SpriteAnimation::set_frame(int f) {
    ++serial_;
    const AnimationDef* d = def(current_);
    f = std::max(0, d ? std::min(f, d->frames - 1) : f);
    progress_ = 0;
    if (f != frame_) {
        frame_ = f;
        frame_changed.emit(frame_);
    }
}

void SpriteAnimation::advance(double dt) {
    // Written as !(dt > 0) so that a NaN is refused too.
    if (!playing_ || !(dt > 0)) return;
    const AnimationDef* d = def(current_);
    if (!d || d->frames <= 0) return;
    const double rate = d->fps * play_speed_ * speed_scale;
    if (rate == 0 || !std::isfinite(rate)) return;
    const bool backwards = rate < 0;
    progress_ += dt * std::abs(rate);
    if (d->loop) {
        // A looping animation owes a notice for every frame passed; past a
        // few dozen whole cycles in one update only the last ones are told.
        const double cycle = cycle_length(*d);
        // Keeps the phase: with a cycle of 4, a progress of 301 becomes 4 + 1 = 5, one whole cycle
        // plus the remainder.
        if (progress_ > 64 * cycle) progress_ = cycle + std::fmod(progress_, cycle);
    }
    // A listener that plays, stops or sets a frame takes over: this advance ends.
    const unsigned serial = serial_;
    for (;;) {
        const double len = frame_length(*d, frame_);
        if (progress_ < len) return;
        const bool at_end = backwards ? frame_ <= 0 : frame_ >= d->frames - 1;
        if (at_end && !d->loop) {
            // The state is settled before the signal goes out, so a listener may call play() and
            // nothing here overwrites it.
            progress_ = len;
            playing_ = false;
            ++serial_;
            animation_finished.emit();
            return;
        }
        progress_ -= len;
        const int next = at_end ? (backwards ? d->frames - 1 : 0) : frame_ + (backwards ? -1 : 1);
        // A looping animation of one frame wraps onto itself: no frame_changed, but still
        // animation_looped.
        if (next != frame_) {
            frame_ = next;
            frame_changed.emit(frame_);
            if (serial_ != serial) return;
        }
        if (at_end) {
            animation_looped.emit();
            if (serial_ != serial) return;
        }
    }
}

}  // namespace qm
