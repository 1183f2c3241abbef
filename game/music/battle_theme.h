#pragma once
#include <memory>

#include "game/music/arrangement.h"
#include "game/sound/sequence.h"

namespace qm::game {

// The main battle's theme: 150 beats per minute in D minor, 128 bars and a
// ring-out, exactly 205.3 s. An intro of quiet chords and a rising line
// builds to a snare roll from 17.6 s and drops into the theme at 19.2 s, so a
// skip to 18.5 s lands inside the roll. A final chord on bar 128 (203.2 s)
// dies away before the end.
inline constexpr double kBattleThemeBpm = 150.0;
inline constexpr double kBattleThemeSeconds = 205.3;

std::shared_ptr<Sequence> compose_battle_theme(const Arrangement& a);

}  // namespace qm::game
