#pragma once
#include <memory>
#include <string_view>

#include "engine/audio/audio_stream.h"

namespace qm::game {

// A sound of the menu by name: the game's shared effects where they exist,
// and the menu's own "cantselect", "evil_laugh" and "erase".
std::shared_ptr<AudioStream> menu_sound(std::string_view name);

}  // namespace qm::game
