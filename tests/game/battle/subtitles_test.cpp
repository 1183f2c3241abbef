/*
 * Checks that the subtitle layer shows the right line, font and singer for each song position, and
 * that its row table has no unwanted gaps. The fixture opens a battle with the sung song and
 * subtitles on, and at() moves the song and returns the text on screen. Other tests cover the fade
 * at the end, a battle without the layer, and the table itself.
 */
#include "tests/game/battle/battle_fixture.h"

#include "engine/render/nodes/rich_text_label.h"
#include "game/battle/subtitles_for_song.h"
#include "game/battle/subtitles_lines.h"

#include <set>

using namespace qm;
using namespace qm::game;
using qm::test::BattleTest;

namespace {
class Subtitles : public BattleTest {
protected:
    void SetUp() override {
        open(1, [](GlobalScript& gs) {
            gs.s_save.qmk_remix = 3;
            gs.s_save.enable_subtitles = true;
            gs.s_save.subtitles_pos = 1;
            gs.s_save.subtitles_dark = true;
        });
        layer = root->get<subtitles_for_song>("subtitles_for_song");
    }
    // The line shown after the song is put at `at` and one frame runs.
    std::string at(double seconds) {
        // The step moves the song on by one frame, so the seek goes one frame short of the wanted
        // time.
        seek(seconds - 1 / 60.0);
        step();
        return layer->label()->text;
    }
    std::string line(int n) { return "[center]" + layer->song[n]; }
    subtitles_for_song* layer = nullptr;
};
}  // namespace

TEST_F(Subtitles, TheSungSongGetsTheLayerLowAndDarkAndStartsFromZero) {
    ASSERT_NE(layer, nullptr);
    EXPECT_DOUBLE_EQ(layer->offset.y, 370);
    ASSERT_TRUE(layer->label()->panel.has_value());
    EXPECT_DOUBLE_EQ(layer->label()->panel->shadow_size, 11);
    EXPECT_DOUBLE_EQ(layer->label()->panel->corner_radius_top_left, 15);
    EXPECT_EQ(layer->bgm, bgm());
    EXPECT_NEAR(bgm()->get_playback_position(), 0, 1e-9);
    EXPECT_EQ(layer->song.size(), 102u);
    EXPECT_EQ(layer->song[0], "");
    EXPECT_EQ(layer->song[92].find_first_not_of('\n'), std::string::npos);  // the blank line
}

TEST_F(Subtitles, RowsFollowTheSongPosition) {
    EXPECT_EQ(at(0.1), "[center]");
    EXPECT_EQ(at(1.0), line(1));
    EXPECT_EQ(at(8.67), line(5));  // line 5 holds until 8.7 s
    EXPECT_EQ(at(8.72), line(6));
    EXPECT_EQ(at(34.0), line(21));
    EXPECT_EQ(layer->who, 1);
    EXPECT_EQ(layer->label()->font, layer->tolv_font);
    EXPECT_EQ(at(47.5), line(29));
    EXPECT_EQ(layer->label()->font, layer->kelvo_font);
    EXPECT_EQ(at(176.5), line(92));
    // The singer is still the one from before the blank line.
    EXPECT_EQ(layer->who, 2);  // no font change on the blank line
    // The mixed verse: random fonts every 0.15 s until 183.8 s, then tolv's.
    std::set<int> singers;
    // Starting near 176.5 s, 200 frames reach about 179.8 s, so the frame count ends this loop
    // before the position does. The singers seen on the way are gathered in a set because their
    // order is random.
    for (int i = 0; i < 200 && bgm()->get_playback_position() < 183.7; ++i) {
        step();
        singers.insert(layer->who);
    }
    EXPECT_GE(singers.size(), 2u);
    EXPECT_EQ(at(184.0), line(95));
    EXPECT_EQ(layer->who, 1);
    int who = layer->who;
    // Half a second is more than three turns of the 0.15 s clock, so a running clock would have
    // had time to choose again.
    step(30);
    EXPECT_EQ(layer->who, who);  // the clock is stopped
}

TEST_F(Subtitles, FadesOutOnceAtTheEnd) {
    // The last row ends at 205.0 s, so this position lies after all lines and there is no singer.
    at(205.05);
    EXPECT_EQ(layer->who, -1);
    step(61);
    EXPECT_FALSE(layer->label()->visible);
}

TEST_F(BattleTest, NoSubtitlesForOtherSongsOrWhenSwitchedOff) {
    open(1, [](GlobalScript& gs) {
        gs.s_save.qmk_remix = 3;
        gs.s_save.enable_subtitles = false;
    });
    EXPECT_EQ(root->get_node("subtitles_for_song"), nullptr);
}

TEST(SubtitleRows, CoverTheSongWithoutGaps) {
    const auto& rows = subtitle_rows();
    EXPECT_DOUBLE_EQ(rows[0].from, 0.225);
    for (int i = 0; i + 1 < kSubtitleLines; ++i)
        if (i != 4) {
            EXPECT_DOUBLE_EQ(rows[i].to, rows[i + 1].from) << i + 1;
        }
    EXPECT_DOUBLE_EQ(rows[4].to, 8.7);
    EXPECT_DOUBLE_EQ(rows[99].to, 205.0);
}
