// The music rows' preview and seek slider, the glitch button and the hover frame.
#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/label.h"
#include "engine/render/shader.h"
#include "game/music/menu_songs.h"
#include "game/music/settings_songs.h"
#include "game/music/songs.h"
#include "tests/game/settings/settings_fixture.h"

using namespace qm;
using namespace qm::game;
using qm::game::testing::SettingsScreen;

namespace {

// Gives the preview tests short access to the open screen, its music player and its shader, and
// turns points on the picture into pointer events.
class Preview : public SettingsScreen {
protected:
    // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests may use
    // the screen without checking it for null.
    void SetUp() override { ASSERT_NE(open(), nullptr); }
    settings& s() { return *screen(); }
    AudioPlayer& bgm() { return *s().bgm; }
    // A pointer event at a point of the picture (content pixels at 854x480).
    void pointer(const InputEvent& ev) {
        // The event is scheduled for the coming frame and one step is run, so its effects can be
        // checked as soon as this returns.
        d.input().schedule(d.frame() + 1, ev);
        d.step();
    }
    // Press and release go into separate frames, so a click moves the game on by two frames.
    void click(Vec2 at) {
        pointer(InputEvent::mouse_button(MouseButton::Left, at, true));
        pointer(InputEvent::mouse_button(MouseButton::Left, at, false));
    }
    // Where a node of the camera's canvas stands in the picture.
    static Vec2 on_picture(const Node2D& n, Vec2 local) { return n.to_global(local) + Vec2{427, 240}; }
    double param(const char* name) { return s().shader_material->get_number(name); }
};

}  // namespace

// The value is written straight into the save record, so the track choice is tested apart from the
// keys that change the row.
TEST_F(Preview, EachMusicValuePlaysItsTrackFromTheStartAtItsVolume) {
    struct Case { int row; int value; std::shared_ptr<AudioStream> track; double db; };
    const Case cases[] = {
        {17, 0, menu_song("menu_og"), 0},           {17, 1, menu_song("menu_in_kelvo_style"), -5},
        {17, 2, menu_song("menu_lunvesse"), -5},    {18, 0, song("qmk_original"), 0},
        {18, 1, song("qmk_remix_2"), 0},            {18, 2, song("qmk_remix_3"), 0},
        {18, 3, song("singing_qmk_rus_1"), -5},     {18, 4, song("qmk_vesk_remix_1"), -5},
        {18, 5, song("qmk_vesk_remix_3"), -5},     {19, 0, song(kWyxSong), 0},
        {19, 1, song(kWyxRemixSong), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "row " << c.row << " value " << c.value);
        ASSERT_NE(c.track, nullptr);
        go_to(c.row);
        setting_save& r = gs().s_save;
        // The reference picks the field that belongs to the row: 17 is menu_remix, 18 is qmk_remix
        // and 19 is wyx_hardmode_remix.
        int& v = c.row == 17 ? r.menu_remix : c.row == 18 ? r.qmk_remix : r.wyx_hardmode_remix;
        v = c.value;
        // No case expects -20 dB, and the 30 steps let the old track run on. Right volume and a
        // position near zero must therefore come from the menu press.
        bgm().set_volume_db(-20);
        d.step(30);
        tap("menu");
        EXPECT_EQ(bgm().stream(), c.track);
        EXPECT_EQ(bgm().volume_db(), c.db);
        EXPECT_TRUE(bgm().is_playing());
        EXPECT_LT(bgm().get_playback_position(), 0.05);
    }
}

TEST_F(Preview, AChangeOnTheRowIsPreviewedAndAValueOffTheTableRestartsWhatPlays) {
    go_to(17);
    tap("right");
    tap("menu");
    EXPECT_EQ(bgm().stream(), menu_song("menu_in_kelvo_style"));
    // A second of playback passes first, so a position under 0.05 s after the next press shows a
    // restart and not a track that simply went on.
    d.step(60);
    // Row 17 has tracks for values 0 to 2. With 8 the stream and volume stay as the last preview
    // set them, and only the position goes back.
    gs().s_save.menu_remix = 8;
    tap("menu");
    EXPECT_EQ(bgm().stream(), menu_song("menu_in_kelvo_style"));
    EXPECT_EQ(bgm().volume_db(), -5);
    EXPECT_LT(bgm().get_playback_position(), 0.05);
    // The preview goes on when the cursor leaves.
    tap("down");
    d.step(30);
    EXPECT_EQ(bgm().stream(), menu_song("menu_in_kelvo_style"));
    EXPECT_GT(bgm().get_playback_position(), 0.4);
}

TEST_F(Preview, MenuDoesNothingOffTheMusicRowsNorAfterExit) {
    const auto own = bgm().stream();
    // Rows 16 and 20 are the direct neighbours of the music rows 17 to 19, so the borders of that
    // range are covered.
    for (int row : {0, 5, 16, 20, 22}) {
        go_to(row);
        tap("menu");
        EXPECT_EQ(bgm().stream(), own) << "row " << row;
    }
    go_to(0);
    tap("confirm");
    // The cursor is set by hand because the keys no longer move it once leaving has begun. On row
    // 18 the menu key would preview a song, so the unchanged stream shows that leaving blocks it.
    s().pos.y = 18;
    tap("menu");
    EXPECT_EQ(bgm().stream(), own);
}

TEST_F(Preview, TheSliderComesInOnTheMusicRowsAndGoesOutAfterHalfASecond) {
    EXPECT_FALSE(s().song_slider->visible);
    go_to(17);
    EXPECT_TRUE(s().can_change_mus_pos);
    EXPECT_TRUE(s().song_slider->visible);
    d.step(30);
    EXPECT_EQ(s().song_slider->position.y, settings::kSliderIn);
    // Three steps lead from row 17 over 18 and 19, which keep the slider, to 20, which sends it
    // out.
    taps("down", 3);  // to row 20: out
    EXPECT_FALSE(s().can_change_mus_pos);
    d.step(10);
    tap("up");  // back within the half second: in again, and it stays shown
    // The first exit would have hidden the slider 30 frames after it began. Waiting 40 more frames
    // goes past that moment, so a visible slider means the pending hide was called off.
    d.step(40);
    EXPECT_TRUE(s().song_slider->visible);
    EXPECT_EQ(s().song_slider->position.y, settings::kSliderIn);
    tap("down");
    // Half a second is 30 frames at 60 a second; one more frame lets the hide take effect.
    d.step(31);
    EXPECT_FALSE(s().song_slider->visible);
    EXPECT_EQ(s().song_slider->position.y, settings::kSliderOut);
    go_to(16);  // up from 17 also takes it out
    EXPECT_FALSE(s().can_change_mus_pos);
}

TEST_F(Preview, TheProgressFollowsTheMusicAndDraggingSeeks) {
    go_to(18);
    tap("menu");  // the main battle's song
    d.step(30);
    const double length = bgm().get_length();
    // The length is a divisor below, and a long song also keeps the half-second tolerances small
    // beside the distances that are sought.
    ASSERT_GT(length, 100);
    const double at = bgm().get_playback_position();
    // The progress is a percentage of the song: 30 s into a song of 120 s reads 25.
    EXPECT_NEAR(s().prog->value(), at / length * 100, 0.5);
    EXPECT_EQ(s().vremya->text, five_signs(at) + "/" + five_signs(length));
    // Pressing the middle of the slider and dragging to three quarters.
    seek_slider& sl = *s().song_slider;
    // The point is given in the slider's own coordinates, half its width across and 8 pixels down,
    // and is then converted to the picture.
    const Vec2 mid = on_picture(sl, {sl.size.x * 0.5, 8});
    pointer(InputEvent::mouse_button(MouseButton::Left, mid, true));
    EXPECT_NEAR(sl.value(), 50, 0.5);
    EXPECT_NEAR(bgm().get_playback_position(), length / 2, 0.5);
    const Vec2 three_quarters = on_picture(sl, {sl.size.x * 0.75, 8});
    // The motion event carries the left button in its mask, which makes it a drag. The motion
    // after the release passes a mask of 0.
    pointer(InputEvent::mouse_motion(three_quarters, three_quarters - mid, InputEvent::mask_of(MouseButton::Left)));
    EXPECT_NEAR(bgm().get_playback_position(), length * 0.75, 0.5);
    pointer(InputEvent::mouse_button(MouseButton::Left, three_quarters, false));
    d.step(60);
    // The progress bar and the slider are separate: after a second the bar has moved on with the
    // music, while the slider keeps the value of the last drag.
    EXPECT_NEAR(s().prog->value(), bgm().get_playback_position() / length * 100, 1e-9);
    EXPECT_GT(s().prog->value(), 75);
    EXPECT_NEAR(sl.value(), 75, 0.5) << "the grabber stays where it was let go";
    // Moving the pointer after letting go seeks nothing.
    pointer(InputEvent::mouse_motion(mid, {}, 0));
    // A seek to the pointer's place would have put the music at half its length, well below this
    // bound.
    EXPECT_GT(bgm().get_playback_position(), length * 0.7);
}

// Without a stream there is no length to divide by, so the bar must read 0 and the text must show
// zero for both times.
TEST_F(Preview, WithoutATrackTheProgressReadsNothingAndASeekDoesNothing) {
    bgm().set_stream(nullptr);
    go_to(17);
    d.step();
    EXPECT_EQ(s().prog->value(), 0);
    EXPECT_EQ(s().vremya->text, "0.0/0.0");
    // The handler is called directly, so the case doesn't depend on the slider being in reach of
    // the pointer.
    s()._on_song_slider_value_changed(50);
    EXPECT_FALSE(bgm().is_playing());
    EXPECT_EQ(s().vremya->text, "0.0/0.0");
}

// The point counts as a sign, and the rest is cut, not rounded: 12.3456 gives 12.34. Whole numbers
// keep one decimal, and short texts are not padded.
TEST(FiveSigns, TimesAreCutToFiveSigns) {
    struct Case { double seconds; const char* text; };
    for (const Case c : {Case{12.3456, "12.34"}, {180, "180.0"}, {0, "0.0"}, {3.5, "3.5"}, {7.0625, "7.062"},
                         {100.25, "100.2"}}) {
        EXPECT_EQ(five_signs(c.seconds), c.text) << c.seconds;
    }
}

TEST_F(Preview, TheGlitchPlaysAnotherTrackEachTimeAndSplitsTheColours) {
    // The order matters: mus_mode is used as the index here, so mode 0 stands for
    // settings_glitch_1.
    const std::shared_ptr<AudioStream> tracks[] = {settings_song("settings_glitch_1"), settings_song("settings_glitch_2"),
                                                   settings_song("settings_glitch_3")};
    bgm().set_volume_db(-5);  // as a preview leaves it
    // A fixed seed makes the random choices repeat from run to run.
    s().rng.seed_with(7);
    s()._on_button_1_pressed();
    const int first = s().mus_mode;
    EXPECT_NE(first, 0) << "the first press never plays mus1";
    EXPECT_EQ(bgm().stream(), tracks[first]);
    EXPECT_EQ(bgm().volume_db(), -5);
    EXPECT_FALSE(s().b_active);
    EXPECT_TRUE(s().shader->visible);
    // The three offsets are tied together. With x1 = 4 and y1 = 3 they are (4, 3), (-4, 3) and (0,
    // -3).
    const double x1 = param("offsetx1");
    EXPECT_NE(x1, 0);
    EXPECT_EQ(param("offsetx2"), -x1);
    EXPECT_EQ(param("offsety1"), param("offsety2"));
    EXPECT_EQ(param("offsetx3"), 0);
    EXPECT_EQ(param("offsety3"), -param("offsety1"));
    EXPECT_LE(std::abs(x1), 10);
    // A second press during the thirty steps does nothing.
    d.step(10);
    s()._on_button_1_pressed();
    EXPECT_EQ(s().mus_mode, first);
    // With the 10 steps before, this makes 31, one past the thirty that block the button.
    d.step(21);  // the steps are over: the colours fade back, and a press is taken again
    EXPECT_TRUE(s().b_active);
    int last = first;
    // Each round compares the new mode with the one before, so a track that played twice in a row
    // would fail.
    for (int i = 0; i < 12; ++i) {
        d.step(5);
        s()._on_button_1_pressed();
        EXPECT_NE(s().mus_mode, last);
        last = s().mus_mode;
        EXPECT_EQ(bgm().stream(), tracks[last]);
        d.step(31);
    }
    // The offsets are compared with exactly 0, so the fade has to be finished here; the shader
    // node is hidden by then too.
    d.step(75);
    for (const char* p : {"offsetx1", "offsety1", "offsetx2", "offsety2", "offsetx3", "offsety3"}) EXPECT_EQ(param(p), 0) << p;
    EXPECT_FALSE(s().shader->visible);
}

TEST_F(Preview, TheFirstGlitchOfAVisitNeverPlaysMus1) {
    // The first pick is random, so twenty seeds are tried. Mode and button state are set back by
    // hand to those of a fresh visit, and 31 steps let one glitch end before the next.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        s().mus_mode = 0;
        s().b_active = true;
        s().rng.seed_with(seed);
        s()._on_button_1_pressed();
        EXPECT_NE(s().mus_mode, 0) << seed;
        d.step(31);
    }
}

TEST_F(Preview, TheGlitchButtonAndTheHoverFrameTakeThePointerAlsoWhileTheWallsClose) {
    d.step(60);
    const Vec2 button = s().button1->position + s().button1->size * 0.5;  // its layer is the picture
    const auto own = bgm().stream();
    // The cursor still stands on the exit row, so confirm starts the closing walls, and the
    // pointer checks below run while they move.
    tap("confirm");  // leaving
    pointer(InputEvent::mouse_motion(button, {}, 0));
    EXPECT_EQ(s().somethin->border_width, 4);
    EXPECT_TRUE(s().menumove->is_playing());
    click(button);
    EXPECT_NE(bgm().stream(), own);
    EXPECT_FALSE(s().b_active);
    pointer(InputEvent::mouse_motion({10, 10}, {}, 0));
    EXPECT_EQ(s().somethin->border_width, 0);
    // The sound is stopped by hand so that a playing state can only come from the next entry.
    s().menumove->stop();
    pointer(InputEvent::mouse_motion(button, {}, 0));
    EXPECT_TRUE(s().menumove->is_playing()) << "every entry sounds once";
    s().menumove->stop();
    // One pixel further is still inside the button, so this motion is no new entry and must stay
    // silent.
    pointer(InputEvent::mouse_motion(button + Vec2{1, 1}, {}, 0));
    EXPECT_FALSE(s().menumove->is_playing());
    // The glitch track fades out with the screen's music.
    d.step(50);
    EXPECT_LT(bgm().volume_db(), -40);
}

// On the wide screen the game picture sits in the middle: the pointer finds the slider there.
TEST_F(Preview, InTheWideScreenModeThePointerIsTakenWhereThePictureIs) {
    gs().change_res();
    d.step(25);
    go_to(18);
    tap("menu");
    d.step(30);
    seek_slider& sl = *s().song_slider;
    // The picture is centred, so it is shifted by half the difference in size: from 854x480 to
    // 960x540 that is 53 pixels right and 30 down.
    const Vec2 quarter = on_picture(sl, {sl.size.x * 0.25, 8}) + (GlobalScript::kWideSize - GlobalScript::kNormalSize) * 0.5;
    pointer(InputEvent::mouse_button(MouseButton::Left, quarter, true));
    EXPECT_NEAR(sl.value(), 25, 0.5);
}
