#include "game/battle/battle_modes.h"

#include <iterator>

#include "game/battle/battle_config.h"

namespace qm::game {

namespace {
constexpr const char* kSongs[] = {"qmk_original", "qmk_remix_2", "qmk_remix_3",
                                  "singing_qmk_rus_1", "qmk_vesk_remix_1", "qmk_vesk_remix_3"};
}  // namespace

const BattleMode* battle_mode(int code) { return main_battle_config().mode(code); }

const BattleMode* BattleConfig::mode(int code) const {
    for (const BattleMode& m : modes)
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
