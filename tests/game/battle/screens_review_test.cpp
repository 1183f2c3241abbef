/*
 * Checks the timing and layout of the HUD, the game-over animation and the song subtitles, frame
 * by frame. Each of the three fixtures opens a battle and reads live nodes from its tree.
 * HudLayout compares bar widths and positions, GameOverLook kills the player and follows the
 * animation's own clock, and SubtitleClock moves the song and watches which line and singer clock
 * result. One step is 1/60 s, and that is why many limits allow one frame of slack.
 */
#include "tests/game/battle/battle_fixture.h"

#include "engine/core/timer.h"
#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/rich_text_label.h"
#include "game/battle/gameisover.h"
#include "game/battle/subtitles_for_song.h"
#include "game/battle/ui.h"

#include <cmath>
#include <functional>
#include <vector>

using namespace qm;
using namespace qm::game;
using qm::test::BattleTest;

namespace {
class HudLayout : public BattleTest {
protected:
    UI* hud() const { return root->get<UI>("battle/UI"); }
    Node2D* at(const char* n) const { return root->get<Node2D>(std::string("battle/UI/") + n); }
    std::string text(const char* n) const { return root->get<RichTextLabel>(std::string("battle/UI/") + n)->text; }
    double width(const char* bar) const { return root->get<ColorRect>(std::string("battle/UI/") + bar)->size.x; }
};
}  // namespace

TEST_F(HudLayout, TheNumberAndTheKarmaCaptionStandAfterTheBarOfEachLv) {
    const struct {
        int code;
        // The three values grow by 5.27 px for each LV: the bar is 20 + 5.27 x LV wide, the number
        // stands at 4 + 5.27 x LV and the caption at -15 + 5.27 x LV. Mode 1 starts at LV 18, and
        // 5.27 x 18 = 94.86 gives 114.86, 98.86 and 79.86. Mode 2 has no row because it hides the
        // caption and puts the number at a fixed place.
        double bar, number_x, caption_x;
    } rows[] = {{0, 130.67, 114.67, 95.67}, {3, 120.13, 104.13, 85.13}, {14, 120.13, 104.13, 85.13},
                {1, 114.86, 98.86, 79.86},  {11, 25.27, 9.27, -9.73}};
    for (const auto& r : rows) {
        open(r.code);
        step();
        EXPECT_NEAR(width("hpbarmax"), r.bar, 1e-9) << r.code;
        EXPECT_NEAR(at("statshp")->position.x, r.number_x, 1e-9) << r.code;
        EXPECT_NEAR(at("kr")->position.x, r.caption_x, 1e-9) << r.code;
        EXPECT_NEAR(at("kr")->position.y, at("statshp")->position.y + 10.5, 1e-9) << r.code;
    }
}

TEST_F(HudLayout, TheKarmaBarRoundsWhileTheNumberCuts) {
    open(1);
    step();
    g->player.hp = 88;
    g->krhp = 90.6;
    step();
    ASSERT_GT(g->krhp, 90.5);  // a frame of drain leaves it above the half
    // The same karma of about 90.6 is cut to 90 in the text and rounded to 91 in the bar, which is
    // then 114.86 x 91 / 92 = 113.61 px wide.
    EXPECT_EQ(text("statshp"), " 90 / 92");
    EXPECT_NEAR(width("hpbar"), 114.86 * 88 / 92, 1e-9);
    EXPECT_NEAR(width("hpbarkr"), 114.86 * 91 / 92, 1e-9);
}

TEST_F(HudLayout, WithoutKarmaTheBarIsHiddenAndTheNumberShowsHpInWhite) {
    open(1);
    step();
    UI* ui = hud();
    ui->use_kr = false;
    Vec2 caption = at("kr")->position;
    // Without karma the number starts from -29 instead of 4, so at LV 18 it moves from 98.86 to
    // 65.86. The caption keeps its place, so it is recorded before the call.
    ui->change_s_hp();
    EXPECT_NEAR(at("statshp")->position.x, -29 + 5.27 * 18, 1e-9);
    EXPECT_EQ(at("kr")->position, caption);
    g->player.hp = 50;
    // Karma differs from HP here, so the text shows which of the two it was made from.
    g->krhp = 70;
    step();
    EXPECT_FALSE(at("hpbarkr")->visible);
    EXPECT_EQ(text("statshp"), " 50 / 92");
    EXPECT_EQ(at("statshp")->modulate, Color::white());
    EXPECT_EQ(at("kr")->modulate, Color::white());
}

TEST_F(HudLayout, TheNameIsCheckedEveryFifthFrame) {
    open(1);
    seek(14.0);
    std::vector<int> checks;
    for (int i = 0; i < 40; ++i) {
        step();
        if (hud()->otchet == UI::kNameCheck) checks.push_back(i);
    }
    // One check in five frames gives about 8 in 40. At least 7 are required so that the loop below
    // has gaps to compare and can't pass on an empty list.
    ASSERT_GE(checks.size(), 7u);
    for (std::size_t k = 1; k < checks.size(); ++k) EXPECT_EQ(checks[k] - checks[k - 1], 5) << k;
}

namespace {
class GameOverLook : public BattleTest {
protected:
    gameisover* die(int style) {
        // The style has to be in the save data before the battle starts, so it is set in the
        // callback of open.
        open(1, [style](GlobalScript& gs) { gs.s_save.game_over_type = style; });
        step();
        // Arming the kill by hand with 1 HP left needs no attack, and one step then starts the
        // animation. The result is null if there is no such node, so callers assert it first.
        g->krkill = true;
        g->player.hp = 1;
        step();
        return battle_node()->get<gameisover>("gameisover");
    }
    // Runs frames until the animation's clock reaches `t`.
    void run_to(gameisover* a, double t) {
        while (a->timer + 1e-9 < t) step();
    }
};
double out_cubic(double x) { return 1 - std::pow(1 - x, 3); }
// The first half speeds up and the second slows down: 0.25 gives 4 x 0.25^3 = 0.0625, and both
// halves meet at 0.5.
double in_out_cubic(double x) { return x < 0.5 ? 4 * x * x * x : 1 - std::pow(2 - 2 * x, 3) / 2; }
}  // namespace

TEST_F(GameOverLook, StyleTwoGrowsTheBlackOutOfTheSoul) {
    gameisover* a = die(2);
    ASSERT_NE(a, nullptr);
    // The soul trembles only sideways, so its y still tells where the corner started.
    const double start_y = battle_node()->to_local(soul()->global_position()).y;
    run_to(a, 0.3);
    // The corner and the size move by one eased progress, within a frame of the clock.
    double e = a->size.x / 700;
    // 0.3 of 1.2 s is a quarter of the way, eased to 0.0625, so the black is about 44 px wide. The
    // upper limit allows for a clock one frame further on.
    EXPECT_GE(e, in_out_cubic(0.3 / 1.2) - 1e-9);
    EXPECT_LE(e, in_out_cubic((0.3 + 1 / 60.0) / 1.2) + 1e-9);
    EXPECT_NEAR(a->size.y, 540 * e, 1e-6);
    // The top edge travels from the soul to -270 while the height grows to 540, so the finished
    // black reaches from -270 to 270.
    EXPECT_NEAR(a->position.y, start_y + (-270 - start_y) * e, 1e-6);
    // The opacity runs over 1.3 s rather than 1.2 s, so it is compared with its own curve.
    EXPECT_NEAR(a->color.a, in_out_cubic(0.3 / 1.3), 0.03);
}

TEST_F(GameOverLook, TheSongSlowsByACubicEaseOutAndStopsAtTheShatter) {
    gameisover* a = die(0);
    ASSERT_NE(a, nullptr);
    run_to(a, 1.1);
    // Halfway through the 2.2 s, out_cubic(0.5) is 0.875, which leaves a pitch of 0.125.
    EXPECT_NEAR(bgm()->pitch_scale(), 1 - out_cubic(1.1 / 2.2), 0.02);
    EXPECT_NEAR(a->color.a, 1.0, 1e-6);
    EXPECT_FALSE(bgm()->stream_paused());
    run_to(a, 2.0);
    // The pause comes before the slowing would end at 2.2 s, so the pitch is still a little above
    // 0 when the song stops.
    EXPECT_TRUE(bgm()->stream_paused());
    double pitch = bgm()->pitch_scale();
    EXPECT_GT(pitch, 0);
    run_to(a, 3.0);
    EXPECT_GT(bgm()->pitch_scale(), 0);  // never set to 0
}

TEST_F(GameOverLook, TheSoulTremblesSidewaysForOneSecondThenRests) {
    gameisover* a = die(1);
    ASSERT_NE(a, nullptr);
    const Vec2 dead = a->deadpos;
    while (a->timer + 1e-9 < 1.0) {
        step();
        // The frame that reaches 1 s may already put the soul to rest, so the trembling is checked
        // just for the frames before it.
        if (a->timer + 1e-9 >= 1.0) break;
        EXPECT_LE(std::abs(soul()->position.x - dead.x), 1.0);
        // The offset is a whole number no larger than 1, so the soul stands 1 px left, 1 px right
        // or in its place.
        EXPECT_EQ(soul()->position.x, std::round(soul()->position.x - dead.x) + dead.x);
        EXPECT_EQ(soul()->position.y, dead.y);
    }
    Vec2 rest = soul()->position;
    step(20);
    EXPECT_EQ(soul()->position, rest);
}

namespace {
// A node that runs before the subtitle layer in the frame, as the wave does.
class SeekInFrame : public Node {
public:
    explicit SeekInFrame(std::function<void()> f) : Node("seek_in_frame"), f_(std::move(f)) {}

protected:
    void process(double) override {
        if (f_) f_();
        // Dropping the function after its first run makes the seek happen once. Otherwise each
        // frame would throw the song back to the same position.
        f_ = nullptr;
    }

private:
    std::function<void()> f_;
};

class SubtitleClock : public BattleTest {
protected:
    void SetUp() override {
        // The layer is made while the battle opens, so the song choice and the subtitle switch
        // must be set in this callback.
        open(1, [](GlobalScript& gs) {
            gs.s_save.qmk_remix = 3;
            gs.s_save.enable_subtitles = true;
        });
        layer = root->get<subtitles_for_song>("subtitles_for_song");
        ASSERT_NE(layer, nullptr);
        clock = layer->get<Timer>("auto_timer");
        ASSERT_NE(clock, nullptr);
    }
    subtitles_for_song* layer = nullptr;
    Timer* clock = nullptr;
};
}  // namespace

TEST_F(SubtitleClock, AnIntroSkipShowsTheLineOfTheNewPositionInTheSameFrame) {
    seek(5.0);
    step();
    int before = layer->stroka;
    battle_node()->make_child<SeekInFrame>([this] { seek(18.5); });
    step();
    EXPECT_NE(layer->stroka, before);
    // The position read by the layer is already past the seek target, so it didn't work with the
    // position from before the skip.
    EXPECT_GE(layer->pro, 18.5);
    EXPECT_EQ(layer->label()->text, "[center]" + layer->song[layer->stroka]);
}

TEST_F(SubtitleClock, TheSingerClockRunsOnlyAfterTheBlankLine) {
    // These positions lie before the blank line, and the singer clock must stand still at each of
    // them.
    for (double t : {0.5, 50.0, 120.0, 175.7}) {
        seek(t);
        step(10);
        EXPECT_TRUE(clock->is_stopped()) << t;
    }
    seek(176.5);
    step();
    EXPECT_EQ(layer->stroka, 92);
    EXPECT_FALSE(clock->is_stopped());
    seek(177.5);
    step();
    EXPECT_EQ(layer->stroka, 93);
    // Restarted in the last frame of the blank line; runs out 0.15 s later.
    EXPECT_NEAR(clock->time_left(), 0.15 - 1 / 60.0, 1 / 60.0 + 1e-9);
}

TEST_F(SubtitleClock, APausedSongHoldsItsLine) {
    seek(60.0);
    step();
    int line = layer->stroka;
    bgm()->set_stream_paused(true);
    // Four seconds of frames pass while the song stands still, so the line has to follow the
    // song's position and not the time that has passed.
    step(240);
    EXPECT_EQ(layer->stroka, line);
}

TEST_F(GameOverLook, TheSoulAndItsShardsDrawAboveTheBlack) {
    gameisover* a = die(1);
    ASSERT_NE(a, nullptr);
    // From back to front the order is the black, the soul and then the shards, or the black would
    // cover the heart breaking.
    EXPECT_GT(soul()->global_z_index(), a->global_z_index());
    run_to(a, 2.0);
    int shards = 0;
    for (const auto& c : soul()->parent()->children())
        if (auto* s = dynamic_cast<SoulParticle*>(c.get())) {
            ++shards;
            EXPECT_GT(s->global_z_index(), soul()->global_z_index());
            EXPECT_EQ(s->position, g->death.position);
        }
    EXPECT_EQ(shards, 6);
}
