#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/node.h"

namespace qm {

class AudioPlayer;

// Follows a player's position and reports each whole beat once: beat k falls
// at offset + k x 60 / bpm seconds of the song (k from 0). It checks once per
// frame, so a frame that crosses two beats reports both, in order. A jump of
// the position (the first frame, a seek back, or more than kMaxCatchUp beats
// ahead) starts the count again from there: the beats jumped over are not
// reported, those within the frame's own stretch of song (dt x pitch) are.
class BeatNotifier : public Node {
public:
    static constexpr int kMaxCatchUp = 8;

    explicit BeatNotifier(std::string name = "BeatNotifier");

    double bpm = 120.0;
    double offset = 0.0;  // seconds into the song of beat 0
    void set_player(AudioPlayer* player);
    AudioPlayer* player() const;

    Signal<int> beat;

protected:
    void process(double dt) override;

private:
    AudioPlayer* player_ = nullptr;
    std::weak_ptr<void> player_life_;
    std::int64_t last_ = -1;  // the last beat reported
    bool synced_ = false;
    double last_pos_ = 0.0;
};

}  // namespace qm
