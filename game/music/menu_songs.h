#pragma once
#include <memory>
#include <string_view>

#include "engine/audio/audio_stream.h"
#include "game/sound/sequence.h"

namespace qm::game {

// The menu's music: "menu_og", "menu_in_kelvo_style", "menu_lunvesse" (three
// calm, bright chiptunes that loop) and "intro_noise" (the radio hiss before
// the third one starts).
std::shared_ptr<const Sequence> menu_song_sequence(std::string_view name);
// As a stream, one shared instance per name; null for an unknown name.
std::shared_ptr<AudioStream> menu_song(std::string_view name);

}  // namespace qm::game
