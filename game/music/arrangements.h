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

// What every arrangement starts from: the first one's band (square lead,
// chip bass in octaves, a rock beat).
Arrangement base_arrangement(const char* name);

// Voices for arrangements.
Instrument voice(Wave w, Envelope e, float volume, float pan = 0.0f);
Instrument pulse_voice(float duty, Envelope e, float volume, float pan = 0.0f);
Instrument with_vibrato(Instrument in, float depth, float rate = 5.5f, float delay = 0.2f);

}  // namespace qm::game
