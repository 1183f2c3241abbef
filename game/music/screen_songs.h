#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_stream.h"
#include "game/sound/sequence.h"

namespace qm::game {

// The music of the achievements room ("komnata_achivok"), of the extras
// screen (one song in three layers of one length: "extras_layer_0" calm,
// "extras_layer_1" chiptune, "extras_layer_2" driving) and of the beat test
// ("rhythm_test", steady beats from its first frame). One stream per name
// for the whole run; null, with a line on stderr, for an unknown name.
std::shared_ptr<AudioStream> screen_song(std::string_view name);
// The extras screen's three layers in order, as one set of streams.
std::array<std::shared_ptr<AudioStream>, 3> extras_layers();

// The beat test's song: beat k falls at k x 60 / bpm seconds.
inline constexpr double kRhythmTestBpm = 120.0;

// The pieces as note sequences, for the WAV writer.
std::vector<std::string> screen_piece_names();
std::shared_ptr<const Sequence> screen_piece_sequence(std::string_view name);

}  // namespace qm::game
