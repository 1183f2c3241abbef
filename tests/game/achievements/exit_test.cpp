/*
 * Follows the way out of the achievements room, from the press to the request for scene 0. A press
 * puts a low-pass filter on the music bus and fades picture and sound, and the request comes 1.5 s
 * later, after the filter has been taken off. The state at that moment is caught inside the signal
 * by watch(), which has to be called after the room is open and before the press. The later tests
 * leave over damaged or missing progress files, which must stay as they are.
 */
#include "engine/audio/audio_player.h"
#include "engine/audio/low_pass_filter.h"
#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/rich_text_label.h"
#include "game/menu/menu_widgets.h"
#include "game/sound/audio_setup.h"
#include "tests/game/achievements/room_fixture.h"

using namespace qm;
using namespace qm::game;

namespace {

// What the bus and the record look like at the moment the room asks for the menu.
struct AtRequest {
    // The starting values of effects and bgm_playing are ones a correct exit does not leave
    // behind, so a listener that never ran fails the checks.
    int effects = -1;
    // Shared ownership keeps the effect alive until the test compares it.
    std::shared_ptr<AudioEffect> first;
    std::string save_1;
    std::vector<std::string> files;
    bool bgm_playing = true;
};

class RoomExit : public test::RoomFixture {
protected:
    AtRequest at;
    // The listener keeps the bare room pointer, so the room must still exist whenever the signal
    // is sent. The test that replaces the room midway therefore does not call this.
    void watch(komnata_achivok* room) {
        gs()->change_scene.connect([this, room] {
            at.effects = mixer()->bus_effect_count(kMusicBus);
            // The first effect is asked for only when there is one.
            at.first = at.effects > 0 ? mixer()->bus_effect(kMusicBus, 0) : nullptr;
            at.save_1 = read("save_1");
            at.files = file_names();
            at.bgm_playing = room->bgm->is_playing();
        });
    }
};

}  // namespace

TEST_F(RoomExit, ConfirmMufflesAndFadesForASecondThenAsksForTheMenuAtOneAndAHalfWithTheFilterGone) {
    savefile s;
    s.normal_mode_beaten = true;
    s.set_meta("wyx_qmk_hm_deaths", 0);
    komnata_achivok* room = open_with(s);
    ASSERT_NE(room, nullptr);
    const std::string before = read("save_1");
    ASSERT_FALSE(before.empty());
    watch(room);
    // Past the opening fade of one second.
    d.step(70);
    ASSERT_EQ(mixer()->bus_effect_count(kMusicBus), 0);

    // tap() schedules the press for the next frame and then steps two, so on return the driver is
    // at pressed + 1.
    const std::uint64_t pressed = d.frame() + 1;
    tap("confirm");
    ASSERT_TRUE(room->leaving);
    EXPECT_TRUE(room->menuconfirm->is_playing());
    ASSERT_EQ(mixer()->bus_effect_count(kMusicBus), 1);
    EXPECT_EQ(mixer()->bus_effect(kMusicBus, 0), room->exit_filter()) << "inserted as the bus's first effect";
    tap("confirm");  // the cover takes further presses
    tap("right");
    EXPECT_EQ(room->scrollbar->value(), 0);

    // Counting the press's own frame, this is the 60th.
    d.step_to(pressed + 59);  // 1.0 s after the press
    EXPECT_NEAR(room->exit_filter()->cutoff_hz(), komnata_achivok::kFilterTo, 1e-6);
    EXPECT_NEAR(room->darkness->modulate.a, 1.0, 1e-9);
    EXPECT_NEAR(room->bgm->volume_db(), -60.0, 1e-9);
    EXPECT_TRUE(requests.empty());

    d.step_to(pressed + 88);
    EXPECT_TRUE(requests.empty()) << "not before 1.5 s";
    d.step_to(pressed + 89);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, 0);
    EXPECT_EQ(requests[0].second, pressed + 89) << "1.5 s: 90 frames counted from the press's own";
    EXPECT_EQ(at.effects, 0) << "the filter is off the music bus before the menu starts";
    EXPECT_FALSE(at.bgm_playing);
    EXPECT_EQ(at.save_1, before) << "the room never writes the record";
}

TEST_F(RoomExit, TheExitTakesOffItsOwnFilterAndLeavesAnotherEffectOnTheBus) {
    komnata_achivok* room = open_with(savefile{});
    ASSERT_NE(room, nullptr);
    watch(room);
    tap("confirm");
    auto other = std::make_shared<LowPassFilter>(5000.0);
    // Inserted in front, it moves the room's filter to index 1. An exit that removed index 0 would
    // take this one instead.
    mixer()->add_bus_effect(kMusicBus, other, 0);  // now the room's filter stands second
    // tap() has already stepped two frames, so ninety more pass the request at pressed + 89.
    d.step(90);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(at.effects, 1);
    EXPECT_EQ(at.first, other);
    mixer()->remove_bus_effect(kMusicBus, 0);
}

TEST_F(RoomExit, TheFilterGoesWithTheRoomWhenItIsFreedMidWay) {
    komnata_achivok* room = open_with(savefile{});
    ASSERT_NE(room, nullptr);
    tap("confirm");
    ASSERT_EQ(mixer()->bus_effect_count(kMusicBus), 1);
    // Sent while the exit is still counting; three frames are enough for the room to go and take
    // its filter with it.
    gs()->change_scene.emit(6);  // another request replaces the room before its exit ends
    d.step(3);
    EXPECT_EQ(mixer()->bus_effect_count(kMusicBus), 0);
}

TEST_F(RoomExit, ThePointerPlaysTheMoveSoundOnTheButtonAndPressesIt) {
    komnata_achivok* room = open_with(savefile{});
    ASSERT_NE(room, nullptr);
    d.step(70);
    // Global positions have their origin in the middle of the picture. Adding half of 854x480
    // gives the coordinates pointer events use.
    const Vec2 centre = room->bt_exit->to_global(room->bt_exit->size * 0.5) + Vec2{427, 240};
    pointer_to(centre);
    EXPECT_TRUE(room->menumove->is_playing());
    // Press and release fall on two successive frames, both covered by the step(2) below.
    d.input().schedule(d.frame() + 1, InputEvent::mouse_button(MouseButton::Left, centre, true));
    d.input().schedule(d.frame() + 2, InputEvent::mouse_button(MouseButton::Left, centre, false));
    d.step(2);
    EXPECT_TRUE(room->leaving);
    d.step(90);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, 0);
}

// The parameter is the exact text written to save_1 before the room opens.
class DamagedRecord : public RoomExit, public ::testing::WithParamInterface<const char*> {};

TEST_P(DamagedRecord, ShowsNothingEarnedAndWritesNothing) {
    komnata_achivok* room = open_over(GetParam());
    ASSERT_NE(room, nullptr);
    // Listed with the room already open, to compare with the list at the request.
    const auto names = file_names();
    EXPECT_FALSE(room->record_readable);
    EXPECT_EQ(room->count->text, "[center]0 / 18");
    EXPECT_FALSE(room->krug->visible);
    EXPECT_EQ(room->earned, 0);
    EXPECT_EQ(room->badges, 0);
    watch(room);
    tap("confirm");
    d.step(90);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(at.save_1, GetParam()) << "left byte for byte as it was";
    EXPECT_EQ(at.files, names) << "nothing set aside, nothing new";
}

// Broken JSON, bytes that are no text, a sound object of another record kind, and a sound array
// where an object is expected.
INSTANTIATE_TEST_SUITE_P(Files, DamagedRecord,
                         ::testing::Values("{ not a record", "\x01\x02garbage",
                                           R"({"record":"setting_save","language":1})", "[1, 2, 3]"));

TEST_F(RoomExit, AMissingRecordStaysMissing) {
    komnata_achivok* room = open_over("");
    ASSERT_NE(room, nullptr);
    // No file counts as a fresh start, not as damage, so the flag differs from the damaged cases.
    EXPECT_TRUE(room->record_readable);
    watch(room);
    tap("confirm");
    d.step(90);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(std::count(at.files.begin(), at.files.end(), "save_1"), 0);
}
