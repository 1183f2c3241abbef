/*
 * Converts a player's position to beats once per frame and emits each whole beat passed since the
 * last one counted.
 */
#include "engine/audio/beat_notifier.h"

#include <cmath>

#include "engine/audio/audio_player.h"

namespace qm {

namespace {
// Keeps a beat from slipping a frame when rounding leaves x just under a whole number.
constexpr double kEps = 1e-9;
}

BeatNotifier::BeatNotifier(std::string name) : Node(std::move(name)) {}

void BeatNotifier::set_player(AudioPlayer* player) {
    player_ = player;
    player_life_ = player ? player->life() : std::weak_ptr<void>{};
    synced_ = false;
}

AudioPlayer* BeatNotifier::player() const { return player_life_.expired() ? nullptr : player_; }

void BeatNotifier::process(double dt) {
    AudioPlayer* p = player();
    if (!p || !p->is_playing() || !(bpm > 0)) return;
    const double pos = p->get_playback_position();
    const double x = (pos - offset) * bpm / 60.0;  // beats since beat 0
    const auto reached = static_cast<std::int64_t>(std::floor(x + kEps));
    const bool jumped = !synced_ || pos < last_pos_ || reached - last_ > kMaxCatchUp;
    last_pos_ = pos;
    if (jumped) {
        // Beats before this frame's stretch of song count as done; those inside it are reported.
        const double span = dt * p->pitch_scale() * bpm / 60.0;
        // At 120 bpm, offset 0, pitch 1, dt 0.02 and position 1.01, x is 2.02 and span 0.04.
        // ceil(1.98) - 1 sets last_ to 1, so beat 2 is still reported.
        last_ = static_cast<std::int64_t>(std::ceil(x - span - kEps)) - 1;
        synced_ = true;
    }
    while (last_ < reached) {
        ++last_;
        // Beats before the offset are counted but not emitted.
        if (last_ >= 0) beat.emit(static_cast<int>(last_));
    }
}

}  // namespace qm
