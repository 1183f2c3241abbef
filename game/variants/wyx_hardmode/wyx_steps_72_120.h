#pragma once
// The step chain of the song window 72.0 < mus < 120.0: one group, so at
// most one of its steps fires in an update.
#include <vector>

#include "game/variants/wyx_hardmode/wyx_normal.h"

namespace qm::game {

// 73.14 to 91.4 s: kelvo and tolv come back, then five scenes, each opened by a blackout.
std::vector<WyxLink> steps_73_to_91();
// 92.3 to 117.0 s: the platform run and its reversal.
std::vector<WyxLink> steps_92_to_117();

}  // namespace qm::game
