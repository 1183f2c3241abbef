#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_stream.h"
#include "game/sound/sequence.h"

namespace qm::game {

// The variant battles' songs: the WYX battle's two (178.0 s each; the first
// is its `mus_1`, the remix its `mus_2`) and the Ostreva battle's own (90.0 s).
inline constexpr const char* kWyxSong = "bgm_wyx_qmk1";
inline constexpr const char* kWyxRemixSong = "wyx_qmk_quarn_remix";
inline constexpr const char* kOstrevaSong = "bgm_ostreva";

// Every song of the game by name: the main battle's six, then the variant
// battles' three. A song is a Sequence (notes, instruments and an exact
// length) composed in code; more songs are more rows of the table.
const std::vector<std::string>& song_names();
// The six song choices of the main battle, in the settings' order (0 to 5).
const std::vector<std::string>& battle_song_names();

// The song's notes, composed anew (the same every time), or null.
std::shared_ptr<const Sequence> song_sequence(std::string_view name);

// The song as a stream for players and resource tables. One instance per
// name is shared while anything holds it. It streams in the background
// while a player on a real sound device plays it (a few seconds of samples
// from the position on), and frees them when the last such player lets go.
// Null, with a line on stderr, for an unknown name.
std::shared_ptr<AudioStream> song(std::string_view name);

}  // namespace qm::game
