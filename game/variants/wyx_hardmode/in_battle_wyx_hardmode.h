#pragma once
#include <memory>

#include "engine/core/easing.h"
#include "engine/core/tween.h"
#include "game/battle/in_battle.h"

namespace qm::game {

// The WYX battle's root: the old-version root with two respawns per run,
// each a red flash that heals to full and refills the food, and the song
// chosen by the setting wyx_hardmode_remix ("mus_2" for 1, else "mus_1").
class in_battle_wyx_hardmode : public in_battle {
public:
    std::shared_ptr<Tween> d_tw;  // the running red flash

    // The red full-screen flash: full red at once, then its alpha to 0 in `time`.
    void res_screen(double time, Trans transition, Ease ease);

    // The win comes from the wave at this song time; a shorter song cannot be won.
    static constexpr double kWinAt = 167.0;

protected:
    void ready() override;
    void respawn() override;
    void start_song() override;
};

}  // namespace qm::game
