#pragma once
#include <string>
#include <string_view>

namespace qm::game {

// The mode's title under the game-over heading, by mode code and language
// (0 English, 1 Russian); "" for a code without one.
const char* game_over_title(int code, int lang);

// A battle clock text (m:ss, maybe a trailing blank) as the screen shows it:
// its first, third and fourth symbols as "m-ss". Symbols the text lacks read as "0".
std::string death_time_digits(std::string_view clock_text);

// The option texts for the selected option (true: try again) in a language.
struct OptionTexts {
    const char* go_to_menu;
    const char* try_again;
};
OptionTexts option_texts(int lang, bool choice);

}  // namespace qm::game
