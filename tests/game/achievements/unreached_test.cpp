/*
 * Opens two scenes by path, a menu with three layered music tracks and a scene that prints beats,
 * and checks their state frame by frame. The driver runs 60 frames to the second, so step counts
 * stand for times. Key presses are scheduled for a coming frame and take effect when that frame is
 * stepped, while seeks act on the player directly between steps. A separate check makes sure the
 * scene table names neither path.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/audio/beat_notifier.h"
#include "engine/audio/layered_stream.h"
#include "engine/input/input.h"
#include "engine/scene/camera2d.h"
#include "game/music/screen_songs.h"
#include "game/screens/extras_menu/extras_menu.h"
#include "game/screens/rhythm_test/rhythm_test.h"
#include "game/shell/scene_ids.h"
#include "tests/support/driver/game_driver.h"

using namespace qm;
using namespace qm::game;

namespace {

class Extras : public ::testing::Test {
protected:
    test::GameDriver d;
    // Null when the path gives another type of scene, so each test asserts the result before using
    // it.
    extras_menu* open() { return dynamic_cast<extras_menu*>(d.open_scene("scenes/extras_menu")); }
    std::vector<double> volumes(const extras_menu& m) {
        return {m.layers->layer_volume_db(0), m.layers->layer_volume_db(1), m.layers->layer_volume_db(2)};
    }
    // Press and release go to the next two frames, and both are stepped here. A caller is
    // therefore already two frames past the call when it returns.
    void press_c() {
        d.key(Key::C, true, d.frame() + 1);
        d.key(Key::C, false, d.frame() + 2);
        d.step(2);
    }
};

}  // namespace

TEST(Unreached, NoSceneIdLeadsToEitherScreen) {
    // Entries without a file have no path to compare and are passed over.
    for (const SceneEntry& e : kScenes)
        if (e.file) {
            EXPECT_STRNE(e.file, "scenes/extras_menu");
            EXPECT_STRNE(e.file, "scenes/rhythm_test");
        }
}

TEST_F(Extras, ItSlidesInAndFadesUpWithLayerZeroHeard) {
    extras_menu* m = open();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->camera->position.x, extras_menu::kCameraStart);
    EXPECT_EQ(volumes(*m), (std::vector<double>{0, extras_menu::kQuiet, extras_menu::kQuiet}));
    d.step(1);
    EXPECT_TRUE(m->bgm->is_playing());
    // One frame in, the fade has barely begun; 60 frames later, just over a second, slide and fade
    // must have landed exactly on 0.
    EXPECT_LT(m->bgm->volume_db(), -30);
    d.step(60);
    EXPECT_EQ(m->camera->position.x, 0);
    EXPECT_EQ(m->bgm->volume_db(), 0);
    EXPECT_EQ(m->c_stream, 0);
}

TEST_F(Extras, TheThreeLayersAreOneStreamOfOneLength) {
    extras_menu* m = open();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->bgm->stream(), m->layers) << "one player, so one position for all three";
    ASSERT_EQ(m->layers->layer_count(), 3);
    const auto parts = extras_layers();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m->layers->layer(i), parts[i]);
        EXPECT_EQ(parts[i]->sample_rate(), parts[0]->sample_rate());
        // Layers of unequal length would wrap at different moments and slip apart with every loop.
        EXPECT_EQ(parts[i]->length_frames(), parts[0]->length_frames()) << "layer " << i << " would drift at the loop";
    }
    // At the song's end all three start over together.
    d.step(2);
    // Six frames are 0.1 s, so starting 0.05 s before the end crosses the loop and lands about
    // 0.05 s into the song.
    m->bgm->seek(m->bgm->get_length() - 0.05);
    d.step(6);
    EXPECT_TRUE(m->bgm->is_playing());
    EXPECT_LT(m->bgm->get_playback_position(), 0.1);
}

TEST_F(Extras, MenuCrossfadesToTheNextLayerInTurnAndBackToTheFirst) {
    extras_menu* m = open();
    ASSERT_NE(m, nullptr);
    d.step(61);
    const double q = extras_menu::kQuiet;
    // Row k holds the volumes after press k + 1; the third press wraps round to layer 0.
    const std::vector<std::vector<double>> after = {{q, 0, q}, {q, q, 0}, {0, q, q}};
    for (int k = 0; k < 3; ++k) {
        press_c();
        EXPECT_EQ(m->c_stream, (k + 1) % 3);
        d.step(20);  // partway: the new layer rising, the old one falling
        const int from = k % 3, to = (k + 1) % 3;
        EXPECT_GT(m->layers->layer_volume_db(to), q);
        EXPECT_LT(m->layers->layer_volume_db(to), 0);
        EXPECT_LT(m->layers->layer_volume_db(from), 0);
        // With the two frames of press_c this makes 42 frames, or 0.7 s, enough for the fade to
        // settle exactly.
        d.step(20);  // 0.66 s is over
        EXPECT_EQ(volumes(*m), after[k]) << "after press " << k + 1;
    }
}

TEST_F(Extras, AHeldKeySwitchesOnceAndAPressMidSwitchGoesOnFromWhereItIs) {
    extras_menu* m = open();
    ASSERT_NE(m, nullptr);
    d.step(61);
    d.key(Key::C, true, d.frame() + 1);
    // Repeats fill frames 2 to 11 between the press on frame 1 and the release on frame 12.
    for (int k = 2; k < 12; ++k) d.input().schedule(d.frame() + k, InputEvent::key_event(Key::C, true, true));
    d.key(Key::C, false, d.frame() + 12);
    d.step(12);
    EXPECT_EQ(m->c_stream, 1) << "key repeats switch nothing";

    // Layer 1 is rising; a press now sends it down from where it is, and layer 2 up.
    const double reached = m->layers->layer_volume_db(1);
    // Layer 1 must be strictly between quiet and full here, or the checks below could not tell a
    // continued fade from a restarted one.
    ASSERT_GT(reached, extras_menu::kQuiet);
    ASSERT_LT(reached, 0);
    d.key(Key::C, true, d.frame() + 1);
    d.step();
    EXPECT_EQ(m->c_stream, 2);
    EXPECT_NEAR(m->layers->layer_volume_db(1), reached, 0.05) << "no jump at the press";
    d.step();
    EXPECT_LT(m->layers->layer_volume_db(1), reached);
    EXPECT_GT(m->layers->layer_volume_db(1), extras_menu::kQuiet);
    d.key(Key::C, false, d.frame() + 1);
    // 42 frames after the second press both fades are over, including what was left of layer 0's.
    d.step(40);
    EXPECT_EQ(volumes(*m), (std::vector<double>{extras_menu::kQuiet, extras_menu::kQuiet, 0}));
}

namespace {

class RhythmTest : public ::testing::Test {
protected:
    test::GameDriver d;
    // The beats the scene printed while `frames` frames ran.
    std::vector<int> printed_over(int frames) {
        ::testing::internal::CaptureStdout();
        d.step(frames);
        std::istringstream lines(::testing::internal::GetCapturedStdout());
        std::vector<int> out;
        // Reading stops at the first word that is not a number, so other output would cut the list
        // short.
        for (int b; lines >> b;) out.push_back(b);
        return out;
    }
};

}  // namespace

TEST_F(RhythmTest, PrintsEachWholeBeatOnceAcrossSeeks) {
    auto* t = dynamic_cast<rhythm_test*>(d.open_scene("scenes/rhythm_test"));
    ASSERT_NE(t, nullptr);
    // 119 frames end at about 1.98 s, just short of beat 4 at 2.0 s.
    EXPECT_EQ(t->rhythm_notifier->bpm, kRhythmTestBpm);
    // Beats every 0.5 s from the song's first frame: 0.0, 0.5, 1.0, 1.5.
    EXPECT_EQ(printed_over(119), (std::vector<int>{0, 1, 2, 3}));

    // 60 frames run from 10.25 to 11.25 s, which holds beat 21 at 10.5 and beat 22 at 11.0.
    t->bgm->seek(10.25);  // forward: the beats jumped over are not printed
    EXPECT_EQ(printed_over(60), (std::vector<int>{21, 22}));

    // 90 frames run from 1.2 to 2.7 s, past the beats at 1.5, 2.0 and 2.5.
    t->bgm->seek(1.2);  // back: the count goes on from the new place, each beat once
    EXPECT_EQ(printed_over(90), (std::vector<int>{3, 4, 5}));

    // The song's end starts it over from beat 0.
    t->bgm->seek(t->bgm->get_length() - 0.6);
    // Beat 63 falls in the last 0.6 s; the remaining 0.9 s of the new pass holds beats 0 and 1.
    EXPECT_EQ(printed_over(90), (std::vector<int>{63, 0, 1}));
}
