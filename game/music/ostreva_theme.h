#pragma once
#include <memory>

#include "game/sound/sequence.h"

namespace qm::game {

// The Ostreva battle's own song, "bgm_ostreva": 150 beats per minute in
// E minor, a bar every 1.6 s. Its four-bar intro rings a bell on each of the
// twelve strokes that draw the box and drops into the first fight at 6.4 s,
// where the intro skip lands. Each enemy's stretch starts on a bar (6.4,
// 12.8, 19.2 s), the laser's build-up ends at 32.0 s on the trio's return,
// and each glitch of the screen stutters. The last chord (88.0 s) dies away
// under the black screen of 89.2 s; the song ends, and the battle is won, at
// 90.0 s.
inline constexpr double kOstrevaThemeBpm = 150.0;
inline constexpr double kOstrevaThemeSeconds = 90.0;

std::shared_ptr<Sequence> compose_ostreva_theme();

}  // namespace qm::game
