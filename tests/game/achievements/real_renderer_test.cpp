/*
 * Draws the room through the GLES renderer and judges it by counting bright pixels in screenshots,
 * first with the room open and then near the end of its exit. Where no GL context can be had, the
 * test skips itself.
 */
#include <gtest/gtest.h>

#include "engine/render/image.h"
#include "engine/render/render_server.h"
#include "game/shell/mobile_controls.h"
#include "tests/game/achievements/room_fixture.h"
#include "tests/support/driver/gl_context.h"

using namespace qm;
using namespace qm::game;

namespace {

// Looks at every second pixel both ways, so a count is about a quarter of the area: the 214x130
// window gives 6955 samples at most. A negative x1 or y1 means the picture's edge.
int lit_pixels(const Image& img, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) {
    if (x1 < 0) x1 = img.width;
    if (y1 < 0) y1 = img.height;
    int lit = 0;
    for (int y = y0; y < y1; y += 2)
        for (int x = x0; x < x1; x += 2) {
            const std::uint8_t* p = img.at(x, y);
            if (p[0] > 40 || p[1] > 40 || p[2] > 40) ++lit;
        }
    return lit;
}

class RoomOnTheRealRenderer : public test::RoomFixture {
protected:
    // Falls back to default options so that the fixture can still be built before the test body
    // skips.
    RoomOnTheRealRenderer() : RoomFixture(test::gl_game_options().value_or(game::GameOptions{})) {}
};

}  // namespace

// The whole room through the GLES renderer with everything earned: the icons,
// the trophy and the lights draw, and the exit darkens the picture.
TEST_F(RoomOnTheRealRenderer, DrawsTheRoomAndItsExit) {
    if (!test::gl_game_options()) GTEST_SKIP() << test::gl_failure();
    savefile s;
    developer_fill(s);
    komnata_achivok* room = open_with(s, 1);
    ASSERT_NE(room, nullptr);
    if (auto* mc = MobileControls::of(*room)) mc->set_mode(0);  // the touch layer draws over the picture
    d.step(100);
    auto* rs = d.tree().service<RenderServer>();
    ASSERT_NE(rs, nullptr);
    const Image shot = rs->screenshot();
    EXPECT_GT(lit_pixels(shot, 320, 100, 534, 230), 500) << "the icon in the window";
    EXPECT_GT(lit_pixels(shot, 700, 100, 854, 300), 100) << "the trophy";
    EXPECT_TRUE(rs->save_screenshot(d.data_dir() / "room.png"));
    tap("confirm");
    // Past the one second of darkening but before the request at 1.5 s, so the room is still the
    // scene shown.
    d.step(70);
    EXPECT_LT(lit_pixels(rs->screenshot()), lit_pixels(shot) / 20) << "the darkness covers the room";
}
