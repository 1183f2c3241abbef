#include <gtest/gtest.h>

#include "game/art/shell/shell_art.h"

using namespace qm;
using namespace qm::game;

// Every touch button and icon carries its sign inside its rim: a picture
// whose glyph is missing would show an empty box.
TEST(ShellArt, EveryButtonAndIconShowsItsSign) {
    for (const char* name : {"arrow_left", "arrow_right", "arrow_up", "arrow_down", "btn_z", "btn_x", "btn_c",
                             "icon_settings", "icon_debug", "icon_nastroyki", "icon_border", "icon_plus", "icon_minus",
                             "icon_restart", "icon_quit", "icon_reset_all", "icon_reset_one", "icon_save",
                             "icon_unfocus", "icon_side", "icon_top_hider"}) {
        const Image& img = shell_texture(name)->image();
        ASSERT_GT(img.width, 8) << name << " is not a picture of the shell";
        int bright = 0;
        for (int y = 3; y < img.height - 3; ++y)
            for (int x = 3; x < img.width - 3; ++x) {
                const std::uint8_t* p = img.at(x, y);
                if (p[0] > 200 && p[1] > 200 && p[2] > 200 && p[3] > 200) ++bright;
            }
        EXPECT_GE(bright, 6) << name;
    }
}
