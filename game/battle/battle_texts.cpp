/*
 * Puts the count into the food label's text: language 0 and count 3 give "Food: 3".
 */
#include "game/battle/battle_texts.h"

namespace qm::game {

std::string food_text(int language, int count) {
    std::string t = kFoodText.in(language);
    auto at = t.find("%s");
    if (at != std::string::npos) t.replace(at, 2, std::to_string(count));
    return t;
}

}  // namespace qm::game
