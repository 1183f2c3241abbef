#pragma once
// The seven song windows of the WYX timeline, in the order every update
// tests them; each adds its span to the timeline.
#include "game/variants/wyx_hardmode/wyx_normal.h"

namespace qm::game {

// mus <= 31.0: the intro with its skip, the release at 18.75 s, the first attacks.
void window_intro_to_31(WyxTimeline& t);
// 25.0 <= mus < 66.5: bone sweeps, the knife ring, platforms, bone crosses.
void window_25_to_66_5(WyxTimeline& t);
// 66.5 < mus < 80.0: knife strips, the reshaped box, the knife cross, crystals.
void window_66_5_to_80(WyxTimeline& t);
// 72.0 < mus < 120.0: the steps from 73.14 s.
void window_72_to_120_steps(WyxTimeline& t);
// mus > 120.0: the steps to the win.
void window_after_120_steps(WyxTimeline& t);
// 79.0 < mus < 118.0: the spawners beside the steps.
void window_79_to_118_spawners(WyxTimeline& t);
// mus > 117.0: spawners, rotations and the enemies' run to the end.
void window_after_117(WyxTimeline& t);

}  // namespace qm::game
