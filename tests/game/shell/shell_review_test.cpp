#include <gtest/gtest.h>

#include <limits>

#include "game/shell/mb_save.h"

using namespace qm;
using namespace qm::game;

// An opacity the editor cannot set takes its own default: 140 for a button,
// 128 for the joystick.
TEST(TouchLayoutRepair, AnOpacityOutsideTheEditorsRangeTakesItsOwnDefault) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    mb_save m;
    m.alpha_array = {0, 255, nan, 40, -1, 255.5, 70, inf};
    LoadReport r;
    m.repair(r);
    EXPECT_TRUE(r.repaired);
    EXPECT_EQ(m.alpha_array, (std::vector<double>{0, 255, 140, 40, 140, 140, 70, 128}));
}

// A scale the editor cannot set takes that control's default, not a bound.
TEST(TouchLayoutRepair, AScaleOrSideOffsetOutsideTheEditorsRangeTakesTheDefault) {
    struct Case { double scale; bool kept; };
    const Case cases[] = {{1e-9, false}, {1e6, false}, {0.49, false}, {-1, false}, {0.5, true}, {5.0, true}, {1.7, true}};
    for (const Case& c : cases) {
        mb_save m;
        m.jstick.scale = {c.scale, c.scale};
        m.bt_c_joystick.scale = {c.scale, c.scale};
        m.side_offset = c.kept ? 1000 : 1e4;
        LoadReport r;
        m.repair(r);
        EXPECT_EQ(r.repaired, !c.kept) << c.scale;
        EXPECT_EQ(m.jstick.scale, c.kept ? Vec2(c.scale, c.scale) : Vec2(0.7, 0.7)) << c.scale;
        EXPECT_EQ(m.bt_c_joystick.scale, c.kept ? Vec2(c.scale, c.scale) : Vec2(3, 3)) << c.scale;
        EXPECT_EQ(m.side_offset, c.kept ? 1000 : 0) << c.scale;
    }
}
