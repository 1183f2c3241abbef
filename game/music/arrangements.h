#pragma once
#include <string_view>
#include <vector>

#include "game/music/arrangement.h"

namespace qm::game {

// The main battle's six song choices, in the settings' order:
// "qmk_original", "qmk_remix_2", "qmk_remix_3", "singing_qmk_rus_1",
// "qmk_vesk_remix_1", "qmk_vesk_remix_3".
const std::vector<Arrangement>& battle_arrangements();
const Arrangement* battle_arrangement(std::string_view name);

}  // namespace qm::game
