#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_stream.h"
#include "game/sound/sequence.h"

namespace qm::game {

// The battle's and menus' sound effects, synthesised: "hurtsound", "ding",
// "healsound" (the soul's), "heal" (the HUD's, also "heal_sound"), "slam",
// "break1", "break2", "menumove", "menuconfirm", and the beam skull's
// "spawn" and "blast".
const std::vector<std::string>& sound_effect_names();

// The effect as a stream, one shared instance per name, for resource tables
// and players. Null, with a line on stderr, for a name that is not an effect.
std::shared_ptr<AudioStream> sound_effect(std::string_view name);
// The effect's notes, or null.
std::shared_ptr<const Sequence> sound_effect_sequence(std::string_view name);

}  // namespace qm::game
