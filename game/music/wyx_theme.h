#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "game/music/arrangement.h"
#include "game/sound/sequence.h"

namespace qm::game {

// The WYX battle's song: 160 beats per minute in C minor, a bar every 1.5 s.
// The intro's twelve bars carry the fade-in and drop into the fight at
// 18.0 s, on the eye flash; hits mark 31.0 s (the orange soul and the knife
// ring), 43.35 s (the blue soul), 56.0 s (the camera shake) and 167.0 s (the
// winning slam). The last chord (175.5 s) dies away before the end, 178.0 s,
// so the win sequence after the last slam plays over music.
inline constexpr double kWyxThemeBpm = 160.0;
inline constexpr double kWyxThemeSeconds = 178.0;

// Its two arrangements: "bgm_wyx_qmk1" (the battle's first song) and its
// remix "wyx_qmk_quarn_remix".
const std::vector<Arrangement>& wyx_arrangements();
const Arrangement* wyx_arrangement(std::string_view name);

std::shared_ptr<Sequence> compose_wyx_theme(const Arrangement& a);

}  // namespace qm::game
