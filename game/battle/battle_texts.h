#pragma once
#include <string>

namespace qm::game {

// The battle's shown texts, by language (0 English, 1 Russian).
struct BattleText {
    const char* en;
    const char* ru;
    const char* in(int language) const { return language == 1 ? ru : en; }
};

inline constexpr BattleText kFoodText{"Food: %s", "Еда: %s"};
inline constexpr BattleText kDebuggedText{"Debug mode was on", "Режим отладки был включен"};

// "Food: %s" with the count put in.
std::string food_text(int language, int count);

}  // namespace qm::game
