#pragma once
#include <string>

namespace qm::game {

// What a battle does to its HUD when a mode starts.
enum class HudPlacement {
    by_lv,    // change_s_hp: the number and the KR caption follow the bar's length
    extreme,  // the one-HP layout: the battle's extreme list hidden, the labels placed by hand
    none,     // nothing is moved
};

// What a mode code means for a battle when it starts.
struct BattleMode {
    int code;
    const char* wave;  // wave behaviour in res_preloader
    int lv;
    int hp;            // HP and max HP
    int food;          // portions when food is switched on
    HudPlacement hud = HudPlacement::by_lv;
    bool mirror = false;  // the camera shows the picture mirrored left to right
};

// The main battle's row for a code, or null for a code the main battle does not know.
const BattleMode* battle_mode(int code);

// The song for a song choice (qmk_remix); a choice outside the table plays song 0.
const char* battle_song(int qmk_remix);
inline constexpr int kSungSongChoice = 3;
inline constexpr int kLouderSongChoice = 1;  // played at 0 dB

}  // namespace qm::game
