#pragma once
#include <string>

namespace qm::game {

// The whole text of the congratulations label for a mode code, a language
// (1 Russian, anything else English) and the food switch.
std::string congrats_text(int code, int lang, bool items);
// The menu button's caption in a language.
const char* congrats_button_text(int lang);

}  // namespace qm::game
