#pragma once
#include "engine/core/node2d.h"

namespace qm {
class AudioPlayer;
class BeatNotifier;
}  // namespace qm

namespace qm::game {

// The beat test no scene id leads to: its song plays from the start (and
// again after its end), and its beat notifier's every report prints the
// beat's number on a line of its own.
class rhythm_test : public Node2D {
public:
    rhythm_test();

    AudioPlayer* bgm = nullptr;
    BeatNotifier* rhythm_notifier = nullptr;

    void _on_rhythm_notifier_beat(int current_beat);

protected:
    void ready() override;
};

void register_rhythm_test();

}  // namespace qm::game
