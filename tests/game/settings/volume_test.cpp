// The volume row: the bar's steps and range, and when the master volume is applied and saved.
#include <algorithm>

#include "tests/game/settings/settings_fixture.h"

using namespace qm;
using namespace qm::game;
using qm::game::testing::SettingsScreen;

namespace {

class Volume : public SettingsScreen {
protected:
    double bus() { return mixer().bus_volume_db(0); }
    // A press on the volume row: whether it wrote the settings file.
    bool press_writes(const char* key) {
        const std::string before = file("s_save");
        screen()->menuconfirm->stop();
        tap(key);
        EXPECT_TRUE(screen()->menuconfirm->is_playing()) << key;
        return file("s_save") != before;
    }
};

}  // namespace

TEST_F(Volume, EachPressMovesTheMasterVolumeByAStepAndSavesIt) {
    ASSERT_NE(open(), nullptr);
    go_to(6);
    EXPECT_FALSE(press_writes("confirm")) << "already at 0 dB";
    // Up by 0.86 dB a press, the last press stopping at the top of the range.
    for (int k = 1; k <= 7; ++k) {
        ASSERT_TRUE(press_writes("right"));
        EXPECT_NEAR(bus(), std::min(0.86 * k, setting_save::kMaxVolumeDb), 1e-9);
        EXPECT_EQ(saved_settings().master_volume, bus());
        EXPECT_EQ(gs().s_save.master_volume, bus());
    }
    EXPECT_EQ(bus(), setting_save::kMaxVolumeDb);
    EXPECT_FALSE(press_writes("right")) << "the top of the range";
    EXPECT_TRUE(press_writes("confirm"));
    EXPECT_EQ(saved_settings().master_volume, 0);
    EXPECT_EQ(bus(), 0);
    for (int k = 1; k <= 47; ++k) {
        ASSERT_TRUE(press_writes("left"));
        EXPECT_NEAR(bus(), std::max(-0.86 * k, setting_save::kMinVolumeDb), 1e-9);
        EXPECT_EQ(saved_settings().master_volume, bus());
    }
    EXPECT_EQ(bus(), setting_save::kMinVolumeDb);
    EXPECT_FALSE(press_writes("left")) << "the bottom of the range";
    EXPECT_TRUE(press_writes("right"));
    EXPECT_NEAR(saved_settings().master_volume, -39.14, 1e-9);
    // Steps back from a whole number of presses land on 0 dB exactly.
    tap("confirm");
    for (int k = 0; k < 20; ++k) tap("left");
    for (int k = 0; k < 20; ++k) tap("right");
    EXPECT_EQ(bus(), 0);
    EXPECT_FALSE(press_writes("confirm"));
    EXPECT_EQ(screen()->volume_bar->value(), 0);
}

TEST_F(Volume, AtOpeningTheBarTakesTheBusVolumeAndPullsOneBeyondItsRangeToItsEndOnce) {
    ASSERT_NE(open([this] { mixer().set_bus_volume_db(0, -60); }), nullptr);
    EXPECT_EQ(screen()->volume_bar->value(), setting_save::kMinVolumeDb);
    EXPECT_EQ(bus(), setting_save::kMinVolumeDb);
    EXPECT_EQ(saved_settings().master_volume, setting_save::kMinVolumeDb);
    const std::string written = file("s_save");
    d.step(10);
    EXPECT_EQ(file("s_save"), written);
}

TEST_F(Volume, AtOpeningAVolumeInsideTheRangeIsShownAndNotWritten) {
    std::string record;
    ASSERT_NE(open([&] {
                  mixer().set_bus_volume_db(0, -8.6);
                  record = file("s_save");
              }),
              nullptr);
    EXPECT_EQ(screen()->volume_bar->value(), -8.6);
    EXPECT_EQ(bus(), -8.6);
    EXPECT_EQ(file("s_save"), record);
    EXPECT_NEAR(screen()->volume_bar->ratio(), (-8.6 + 40) / 46, 1e-9);
}
