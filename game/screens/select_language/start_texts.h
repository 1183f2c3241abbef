#pragma once

namespace qm::game {

// The start screen's words in one language.
struct StartTexts {
    const char* lol;  // the language prompt (shown in both languages at once)
    const char* intro;
    const char* disc;
    const char* explanation;
    const char* bt3;
    const char* bt4;
    const char* bt5;
    const char* reset_s_offset;
    const char* hint;
    const char* extra_bts;
    const char* choose_arrows;
    const char* choose_joystick;
};

// 0 English (the screen's own layout), 1 Russian; anything else English.
const StartTexts& start_texts(int lang);

}  // namespace qm::game
