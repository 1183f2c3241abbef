#pragma once
#include <memory>

#include "engine/audio/audio_device.h"
#include "engine/audio/mixer.h"

namespace qm::game {

// The game's buses: 0 "Master" (the settings' volume) and 1 "Music", where
// the menus play their music (and filter it on the way into a battle).
inline constexpr int kMusicBus = 1;
void add_game_buses(Mixer& mixer);

// The null device when headless; otherwise the sound card, or the null
// device (with a line on stderr) when none opens.
std::unique_ptr<AudioDevice> open_game_audio(bool headless);

}  // namespace qm::game
