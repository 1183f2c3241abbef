#include <gtest/gtest.h>

#include <limits>

#include "game/shell/mb_save.h"

using namespace qm;
using namespace qm::game;

// An opacity that is not a number takes its own default: 140 for a button,
// 128 for the joystick.
TEST(TouchLayoutRepair, AnUnreadableOpacityTakesItsOwnDefault) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    mb_save m;
    m.alpha_array = {10, 20, nan, 40, 50, 60, 70, inf};
    LoadReport r;
    m.repair(r);
    EXPECT_TRUE(r.repaired);
    EXPECT_EQ(m.alpha_array, (std::vector<double>{10, 20, 140, 40, 50, 60, 70, 128}));
}
