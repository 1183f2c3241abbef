#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_stream.h"
#include "game/sound/sequence.h"

namespace qm::game {

// The settings screen's music: "settings_theme", its own calm loop, and
// "settings_glitch_1" to "settings_glitch_3", the three restless tracks its
// hidden glitch button throws in. One stream per name; null (with a line on
// stderr) for an unknown name.
std::shared_ptr<AudioStream> settings_song(std::string_view name);

// The pieces as note sequences, for the WAV writer and the tests.
std::vector<std::string> settings_song_names();
std::shared_ptr<const Sequence> settings_song_sequence(std::string_view name);

}  // namespace qm::game
