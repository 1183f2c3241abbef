#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_stream.h"
#include "game/sound/sequence.h"

namespace qm::game {

// The menus' music: "menu_og", "menu_in_kelvo_style", "menu_lunvesse" (three
// calm, bright chiptunes that loop) and "intro_noise" (the radio hiss before
// the third one starts). One stream per name; null for an unknown name.
std::shared_ptr<AudioStream> menu_song(std::string_view name);
// The menus' sounds: the game's shared effects where they exist ("menumove",
// "menuconfirm", "heal_sound"), and the menu's own "cantselect", "evil_laugh"
// and "erase", made with the same instruments as its songs.
std::shared_ptr<AudioStream> menu_sound(std::string_view name);

// The menu's own pieces as note sequences, for the WAV writer.
std::vector<std::string> menu_piece_names();
std::shared_ptr<const Sequence> menu_piece_sequence(std::string_view name);

}  // namespace qm::game
