#include "game/battle/battle_modes.h"

#include <iterator>

namespace qm::game {

namespace {
constexpr BattleMode kModes[] = {
    {0, "practice_mode", 21, 150, 2, false, false},
    {1, "normal_mode", 18, 92, 3, false, false},
    {2, "extreme_mode", -4, 1, 99, false, true},
    {3, "hardmode", 19, 100, 4, false, false},
    {11, "normal_mode", 1, 20, 4, false, false},
    {14, "normal_mode", 19, 120, 4, true, false},
};
constexpr const char* kSongs[] = {"qmk_original", "qmk_remix_2", "qmk_remix_3",
                                  "singing_qmk_rus_1", "qmk_vesk_remix_1", "qmk_vesk_remix_3"};
}  // namespace

const BattleMode* battle_mode(int code) {
    for (const BattleMode& m : kModes)
        if (m.code == code) return &m;
    return nullptr;
}

// A stored choice outside the table plays the first song: with no song the
// battle's clock would never run, so it could neither start nor end.
const char* battle_song(int qmk_remix) {
    if (qmk_remix < 0 || qmk_remix >= static_cast<int>(std::size(kSongs))) return kSongs[0];
    return kSongs[qmk_remix];
}

}  // namespace qm::game
