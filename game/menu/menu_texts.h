#pragma once
#include <span>
#include <string>

namespace qm::game {

// The lines "Start", "Extras", "Reset" of the main list with one row marked in
// `colour` (rows 3-7 mark none).
std::string choice_1_text(int marked_row, int lang, const char* colour = "#ffff00");
// The Items entry: shaking while the food switch is on.
std::string items_text(bool on, int lang);

// Fixed texts of the menu scene, set by language at start-up.
struct MenuTexts {
    const char* settings;
    const char* achievements;
    const char* reset_question;
    const char* reset_yes;
    const char* reset_no;
    const char* press_z_to_slide;
    const char* quit_question;
    const char* quit_yes;
    const char* quit_no;
    const char* dev_cheat;
    const char* back_hint;  // null: the scene's own text
};
const MenuTexts& menu_texts(int lang);

// The splash lines under the logo, fourteen per language, same index same line.
std::span<const char* const> splash_lines(int lang);

}  // namespace qm::game
