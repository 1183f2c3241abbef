#pragma once
#include <iterator>

#include "engine/math/color.h"

namespace qm::game {

// The twenty border modes as the settings screen names them.
struct BorderMode {
    const char* en;
    const char* ru;
};

inline constexpr BorderMode kBorderModes[] = {
    {"nothing", "ничего"},
    {"screen copy", "копия экрана"},
    {"screen copy with line", "копия экрана с линией"},
    {"Simple", "Простота"},
    {"Sepia", "Сепия"},
    {"Hollowmere", "Пустотопь"},
    {"Emberfall", "Пеплопад"},
    {"Glassreach", "Стеклодаль"},
    {"Frostvale", "Морозный дол"},
    {"Cinderkeep", "Угольная крепость"},
    {"Duskwood", "Сумрачный лес"},
    {"Dogs", "Псы"},
    {"Funny", "Весёлый"},
    {"Veyra", "Вейра"},
    {"Casino", "Казино"},
    {"wallpaper 1", "обои 1"},
    {"wallpaper 2", "обои 2"},
    {"Bosses", "Боссы"},
    {"Something", "Что-то"},
    {"Window", "Окно"},
};
inline constexpr int kBorderModeCount = static_cast<int>(std::size(kBorderModes));
inline constexpr int kLineThemeCount = 17;
inline constexpr int kFirstRainbowTheme = 13;
// Border modes 4-19 show picture frame (mode - 4).
inline constexpr int kFirstFrameMode = 4;
inline constexpr int kQuitFrame = 15;

// Blend colour behind each picture frame; the last entry is used while the frames fade away.
inline constexpr Color kBlendColors[] = {
    Color::rgb8(100, 50, 20),   Color::rgb8(115, 39, 97),   Color::rgb8(147, 164, 186), Color::rgb8(13, 54, 112),
    Color::rgb8(243, 68, 17),   Color::rgb8(128, 128, 128), Color::rgb8(19, 38, 38),    Color::rgb8(255, 191, 198),
    Color::rgb8(255, 182, 181), Color::rgb8(242, 150, 124), Color::rgb8(158, 88, 97),   Color::rgb8(32, 37, 74),
    Color::rgb8(10, 0, 64),     Color::rgb8(30, 30, 0),     Color::rgb8(40, 20, 25),    Color::rgb8(30, 30, 30),
    Color::rgb8(0, 0, 0, 0),
};
inline constexpr int kTransparentBlend = 16;

// The name of a border mode in the given language (0 English, 1 Russian); empty outside 0-19.
inline const char* border_mode_name(int mode, int language) {
    if (mode < 0 || mode >= kBorderModeCount) return "";
    return language == 1 ? kBorderModes[mode].ru : kBorderModes[mode].en;
}

}  // namespace qm::game
