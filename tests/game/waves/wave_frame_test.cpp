// The frame's rule kinds on small timelines of their own: song windows,
// shared spawn clocks, chains, waits that suspend the rest of a frame, the
// removal on a death and the song's end; another battle's wave on the same
// runtime; and the labels that edits find rules by.
#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/core/node2d.h"
#include "game/waves/hardmode.h"
#include "game/waves/no_attack0.h"
#include "game/waves/normal_mode.h"
#include "tests/game/waves/wave_fixture.h"

using namespace qm;
using namespace qm::game;

namespace {

struct WindowCase {
    Window w;
    double at;
    bool holds;
};

class FrameTest : public test::WaveTest {
protected:
    // A battle node with a playing song and a wave that runs `t`.
    main_wave* start(std::shared_ptr<Timeline> t) {
        auto b = std::make_unique<Node2D>("battle");
        auto bgm = std::make_unique<AudioPlayer>("BGM1");
        bgm->set_stream(std::make_shared<test::SilentStream>(song_length));
        player_ = b->add(std::move(bgm));
        auto dark = std::make_unique<Node2D>("darkness");
        dark->hide();
        darkness_ = b->add(std::move(dark));
        wave_ = b->add(std::make_unique<main_wave>("normal_mode", TimelineKind::normal, std::move(t)));
        battle_ = d.tree().root()->add(std::move(b));
        player_->play(0);
        song_player = player_;
        return wave_;
    }
    // Steps until the wave has run a frame with the song past `seconds`.
    void to(double seconds) {
        for (int guard = 0; guard < 20000 && wave_->mus <= seconds; ++guard) step();
    }
    double song_length = test::kMainSongSeconds;
    std::vector<std::string> log;
    Node2D* battle_ = nullptr;
    AudioPlayer* player_ = nullptr;
    Node2D* darkness_ = nullptr;
    main_wave* wave_ = nullptr;
};

}  // namespace

TEST(SongWindow, BoundsAreOpenOrClosedAsWritten) {
    const WindowCase cases[] = {
        {win("(19.5, 20.0)"), 19.5, false}, {win("(19.5, 20.0)"), 19.6, true},  {win("(19.5, 20.0)"), 20.0, false},
        {win("(6.0, 6.5]"), 6.5, true},     {win("[73.25, 74.0]"), 73.25, true}, {win("[73.25, 74.0]"), 74.0, true},
        {win("[74.0, 78.0)"), 78.0, false}, {win("above 19.5"), 19.5, false},    {win("above 19.5"), 1e9, true},
        {win("from 79.4"), 79.4, true},     {win("from 79.4"), 79.39, false},    {win("below 59.0"), 59.0, false},
        {win("below 59.0"), -5, true},      {win("(19.51, 20.0]"), 19.51, false}, {win("[-2, 2]"), -2, true},
    };
    for (const WindowCase& c : cases) EXPECT_EQ(c.w.holds(c.at), c.holds) << c.at;
}

TEST_F(FrameTest, SpawnersOnOneClockFireOnceAFrameAndFirstInTheirWindow) {
    auto t = std::make_shared<Timeline>();
    t->span("all", win("from 0.0"));
    t->spawner("a", win("from 1.01"), Clock::spawntimer, 0.5, [this](main_wave&) { log.push_back("a"); });
    t->spawner("b", win("from 1.01"), Clock::spawntimer, 0.1, [this](main_wave&) { log.push_back("b"); });
    start(t);
    to(0.99);
    EXPECT_TRUE(log.empty());
    to(1.005);  // the clock has run for a second: the first rule fires at once and takes the clock
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    log.clear();
    step(60);
    // The clock is reset by every firing, so only "b" keeps firing (every 7th frame).
    EXPECT_EQ(std::count(log.begin(), log.end(), "a"), 0);
    EXPECT_GE(std::count(log.begin(), log.end(), "b"), 8);
    EXPECT_LE(std::count(log.begin(), log.end(), "b"), 10);
}

TEST_F(FrameTest, AChainActsOnlyByItsFirstRowAndLateStepsFireOneAFrame) {
    auto t = std::make_shared<Timeline>();
    t->span("all", win("from 0.0"));
    t->chain("c", {
        step_link("1", win("from 0.51"), state_is(0), [this](main_wave& w) { log.push_back("1"); w.state = 1; }),
        step_link("2", win("from 0.51"), state_is(1), [this](main_wave& w) { log.push_back("2"); w.state = 2; }),
        window_link("3", win("from 0.0"), {}, [this](main_wave&) { log.push_back("3"); }),
    });
    start(t);
    to(0.505);  // the first frame from 0.51 s: only the first row acts
    EXPECT_EQ(log.back(), "1");
    log.clear();
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"2"}));
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"2", "3"}));
}

TEST_F(FrameTest, AWaitSuspendsTheRestOfItsFrameAndResumesItLater) {
    auto t = std::make_shared<Timeline>();
    t->span("all", win("from 0.0"));
    std::vector<double> dts;
    t->step("w", win("from 1.0"), state_is(0), [this](main_wave& w) -> Pause {
        log.push_back("before");
        w.state = 1;
        return pause_then(0.05, [this] { log.push_back("after"); });
    });
    t->window("rest", win("from 1.0"), [&](main_wave& w) {
        log.push_back("rest");
        dts.push_back(w.dt);
    });
    start(t);
    to(1.0 - 0.5 / 60);  // the frame at 1.0 s: the step fires, the rest of its frame waits
    EXPECT_EQ(log, (std::vector<std::string>{"before"}));
    step();  // a frame in between runs in full
    EXPECT_EQ(log, (std::vector<std::string>{"before", "rest"}));
    step();  // 0.05 s: this frame's own rules, then the suspended remainder
    EXPECT_EQ(log, (std::vector<std::string>{"before", "rest", "rest", "after", "rest"}));
    for (double dt : dts) EXPECT_DOUBLE_EQ(dt, 1.0 / 60);
}

TEST_F(FrameTest, ADeathFreesTheWaveThatFrameAndNothingOfItRunsAfter) {
    auto t = std::make_shared<Timeline>();
    t->span("all", win("from 0.0"));
    t->step("w", win("from 0.5"), state_is(0), [this](main_wave& w) -> Pause {
        w.state = 1;
        return pause_then(0.5, [this] { log.push_back("resumed"); });
    });
    t->window("every frame", win("from 0.0"), [this](main_wave&) { log.push_back("frame"); });
    song_length = 2.0;
    start(t);
    to(0.6);
    std::weak_ptr<void> life = wave_->life();
    log.clear();
    g->go_anim.emit(7);  // any argument
    EXPECT_FALSE(life.expired());
    step();
    EXPECT_TRUE(life.expired());
    step(180);  // past the wait and past the song's end
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_EQ(beaten, 0);
    EXPECT_TRUE(scene_requests.empty());
}

TEST_F(FrameTest, TheSongsEndWinsOnceFadesOverTwoSecondsAndAsksForTheMenuASecondLater) {
    song_length = 1.0;
    start(std::make_shared<Timeline>());
    for (int guard = 0; guard < 200 && beaten == 0; ++guard) step();
    EXPECT_EQ(beaten, 1);
    step();
    ASSERT_TRUE(darkness_->visible);
    EXPECT_LT(darkness_->modulate.a, 0.1);
    step(119);
    EXPECT_NEAR(darkness_->modulate.a, 1.0, 0.02);
    step(55);
    EXPECT_TRUE(scene_requests.empty());
    step(10);
    EXPECT_EQ(scene_requests, (std::vector<int>{0}));
    EXPECT_EQ(beaten, 1);
}

TEST(TimelineEdits, ACopyEditedByRowLeavesTheMainTimelineAsItWas) {
    Timeline base;
    base.span("s", win("from 0.0"));
    base.window("1", win("from 0.0"), [](main_wave&) {});
    base.window("2", win("from 0.0"), [](main_wave&) {});
    Timeline edited = base;
    EXPECT_TRUE(edited.replace("s", "1", {"1 hard", [](main_wave&) { return Pause{}; }}));
    EXPECT_TRUE(edited.insert_after("s", "2", {"3", [](main_wave&) { return Pause{}; }}));
    EXPECT_TRUE(edited.remove("s", "2"));
    EXPECT_FALSE(edited.remove("s", "no such row"));
    std::vector<std::string> rows, base_rows;
    for (const Rule& r : edited.spans()[0].rules) rows.push_back(r.row);
    for (const Rule& r : base.spans()[0].rules) base_rows.push_back(r.row);
    EXPECT_EQ(rows, (std::vector<std::string>{"1 hard", "3"}));
    EXPECT_EQ(base_rows, (std::vector<std::string>{"1", "2"}));

    // Rules over the whole song run ahead of the first window.
    ASSERT_NE(edited.span_before("s", "whole song", win("from 0.0")), nullptr);
    edited.window("sway", win("from 36.0"), [](main_wave&) {});
    EXPECT_EQ(edited.span_before("no such span", "x", win("from 0.0")), nullptr);
    ASSERT_EQ(edited.spans().size(), 2u);
    EXPECT_EQ(edited.spans()[0].name, "whole song");
    ASSERT_EQ(edited.spans()[0].rules.size(), 1u);
    EXPECT_EQ(edited.spans()[0].rules[0].row, "sway");
    EXPECT_EQ(edited.spans()[1].rules.size(), 2u);
    EXPECT_EQ(base.spans().size(), 1u);
}

TEST_F(FrameTest, TheSpareWaveEasesTheBoxAndGoesAfterASecond) {
    g->boxw = 300;
    g->boxh = 300;
    auto* spare = d.tree().root()->make_child<no_attack0>();
    std::weak_ptr<void> life = spare->life();
    step(30);
    EXPECT_LT(g->boxw, 300);
    EXPECT_GT(g->boxw, 155);
    EXPECT_LT(g->boxh, g->boxw);  // toward 140 by the same rate
    EXPECT_GT(g->boxh, 140);
    EXPECT_FALSE(life.expired());
    step(32);
    EXPECT_TRUE(life.expired());
}

namespace {
// A wave of another battle on the same runtime: its song moves a quarter
// second a frame, so a step's time falls exactly on a frame.
class quarter_wave : public WaveNode, public TimelineClocks {
public:
    explicit quarter_wave(std::shared_ptr<const BasicTimeline<quarter_wave>> t) : t_(std::move(t)) {}
    std::vector<std::string> log;

protected:
    void process(double frame_dt) override {
        spawntimer += frame_dt;
        spawntimer2 += frame_dt;
        run_timeline(*this, *t_, frame_dt);
        mus += 0.25;
    }

private:
    std::shared_ptr<const BasicTimeline<quarter_wave>> t_;
};
}  // namespace

TEST(OtherBattlesTimeline, StepsAtASongTimeCompareAsTheirTimelineSays) {
    struct Case {
        Passed how;
        std::vector<std::string> at_half;  // the frame at song 0.5
        std::vector<std::string> next;     // the frame after it
    };
    const Case cases[] = {
        // The step's wait holds back the rest of its frame; the next frame's own rules run first.
        {Passed::at_or_above, {"step at 0.5"}, {"chain at 0.5", "after the wait"}},
        {Passed::above, {}, {"step at 0.5"}},
    };
    for (const Case& c : cases) {
        test::GameDriver d;
        auto t = std::make_shared<BasicTimeline<quarter_wave>>(c.how);
        t->span("all", win("from 0.0"));
        t->step("step at 0.5", after(0.5), state_is(0), [](quarter_wave& w) -> Pause {
            w.log.push_back("step at 0.5");
            w.state = 1;
            return pause_then(0.02, [&w] { w.log.push_back("after the wait"); });
        });
        t->chain("chain", {step_link("chain at 0.5", after(0.5), state_is(1), [](quarter_wave& w) {
                     w.log.push_back("chain at 0.5");
                     w.state = 2;
                 })});
        auto* w = d.tree().root()->make_child<quarter_wave>(t);
        d.step(2);  // song 0 and 0.25
        EXPECT_TRUE(w->log.empty());
        d.step();
        EXPECT_EQ(w->log, c.at_half);
        w->log.clear();
        d.step();
        EXPECT_EQ(w->log, c.next);
    }
}

// Edits find a rule by its label, so a label names one rule of its span, and
// it says the rule's song time ("32.5 s: ", "20 to 25 s: ", "73.5 and 74 s: ")
// and what it does.
namespace {
bool starts_with_a_song_time(std::string_view label) {
    auto number = [&] {
        std::size_t n = 0;
        while (n < label.size() && (std::isdigit(static_cast<unsigned char>(label[n])) || label[n] == '.')) ++n;
        label.remove_prefix(n);
        return n > 0;
    };
    auto word = [&](std::string_view w) {
        if (!label.starts_with(w)) return false;
        label.remove_prefix(w.size());
        return true;
    };
    if (!number()) return false;
    if ((word(" to ") || word(" and ")) && !number()) return false;
    return word(" s: ") && !label.empty();
}
}  // namespace

TEST(TimelineLabels, AreUniqueInTheirSpanAndStartWithASongTime) {
    for (const auto& t : {main_timeline(), hard_timeline()}) {
        for (const Span& span : t->spans()) {
            std::set<std::string> seen;
            for (const Rule& r : span.rules) {
                EXPECT_TRUE(seen.insert(r.row).second) << "\"" << r.row << "\" twice in " << span.name;
                EXPECT_TRUE(starts_with_a_song_time(r.row)) << r.row;
            }
        }
    }
    EXPECT_FALSE(starts_with_a_song_time("12"));
    EXPECT_FALSE(starts_with_a_song_time("13a s: x"));
}
