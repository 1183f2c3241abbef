#include <algorithm>
#include <cmath>

#include "engine/render/nodes/nine_patch_rect.h"
#include "game/attacks/wyx_atk_pack_3.h"
#include "game/attacks/wyx_warning.h"
#include "tests/game/attacks/attack_fixture.h"

namespace qm::test {
namespace {

using ReviewWyxTest = WyxTest;

// What the player sees of a warning frame's edge: its picture times its tint.
Color drawn_edge(const NinePatchRect& frame) { return frame.texture->image().pixel(0, 0) * frame.modulate; }

bool same_rgb(Color a, Color b) {
    return std::abs(a.r - b.r) < 1e-6 && std::abs(a.g - b.g) < 1e-6 && std::abs(a.b - b.b) < 1e-6;
}

// The WYX warnings flash yellow and dark red on screen, not only in their tint.
TEST_F(ReviewWyxTest, WarningFramesShowYellowAndDarkRed) {
    const Color yellow = Color::rgb8(255, 255, 0), dark_red = Color::rgb8(127, 0, 0);

    auto* w = spawn<game::wyx_warning>("wyx_warning", [](game::wyx_warning& w) { w.position = {427, 240}; });
    bool saw_yellow = false, saw_dark_red = false;
    for (int i = 0; i < 25; ++i) {
        d.step();
        saw_yellow |= same_rgb(drawn_edge(*w->spr), yellow);
        saw_dark_red |= same_rgb(drawn_edge(*w->spr), dark_red);
    }
    EXPECT_TRUE(saw_yellow);
    EXPECT_TRUE(saw_dark_red);

    // The knife circle's frame eases between the two colours in 0.04 s legs.
    auto* p = spawn<game::wyx_atk_pack_3>("wyx_atk_pack_3", [](game::wyx_atk_pack_3& p) { p.position = {427, 240}; });
    double most_green = 0, least_red = 1;
    for (int i = 0; i < 15 && p->warning; ++i) {
        d.step();
        if (!p->warning) break;
        const Color c = drawn_edge(*p->warning);
        most_green = std::max(most_green, c.g);
        least_red = std::min(least_red, c.r);
    }
    EXPECT_GT(most_green, 0.9);  // yellow reached
    EXPECT_LT(least_red, 0.6);   // dark red reached
}

}  // namespace
}  // namespace qm::test
