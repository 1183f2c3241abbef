#pragma once
#include <string>

namespace qm::game {

// What a mode code means for the main battle when it starts.
struct BattleMode {
    int code;
    const char* wave;     // wave behaviour in res_preloader
    int lv;
    int hp;               // HP and max HP; krhp starts equal
    int food;             // portions when food is switched on
    bool mirror;          // the camera shows the picture mirrored left to right
    bool extreme_layout;  // HUD without captions, placed by hand
};

// The row for a code, or null for a code the main battle does not know.
const BattleMode* battle_mode(int code);

// The song for a song choice (qmk_remix); a choice outside the table plays song 0.
const char* battle_song(int qmk_remix);
inline constexpr int kSungSongChoice = 3;
inline constexpr int kLouderSongChoice = 1;  // played at 0 dB

}  // namespace qm::game
