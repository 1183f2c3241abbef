/*
 * Checks the parts used in the spare scene: the aiming bar, texts typed letter by letter, the quit
 * hint and the resizable arenas. SetUp opens a battle and keeps its dialog layer, and each test
 * adds the part it needs there and drives it with key taps and frames. Parts that remove
 * themselves are watched through a life handle, because their raw pointer is no use after that.
 */
#include "tests/game/battle/battle_fixture.h"

#include "engine/audio/audio_player.h"
#include "game/battle/attacks.h"
#include "game/battle/spare/arenas.h"
#include "game/battle/spare/labels.h"
#include "game/battle/spare/target.h"
#include "game/battle/spare/typed_text.h"

using namespace qm;
using namespace qm::game;
using qm::test::BattleTest;

namespace {
class Spare : public BattleTest {
protected:
    void SetUp() override {
        open(1);
        step();
        layer = root->get_node("battle/BackBufferCopy/DialogLayer");
    }
    // A tap takes two frames, one with the key down and one after its release. Tests that count
    // time have to include both.
    void tap(const char* action) {
        d.press_next(action);
        step();
        d.release_next(action);
        step();
    }
    Node* layer = nullptr;
};
}  // namespace

TEST_F(Spare, TheAimingBarWithoutStrengthShowsMissYetCountsTheTurn) {
    auto* t = layer->add(spare::make_target());
    t->start();
    tap("confirm");  // inside the start delay: nothing
    EXPECT_TRUE(t->active);
    EXPECT_EQ(root->get<attacks>("battle/attacks")->progress, 0);
    step(20);
    tap("confirm");
    EXPECT_FALSE(t->active);
    EXPECT_TRUE(t->inactive);
    EXPECT_TRUE(t->attack_0);
    EXPECT_EQ(t->get<RichTextLabel>("dmg")->text, "[center]MISS");
    // The turn counts although the strike had no strength, so the attacks move on after a miss
    // too.
    EXPECT_EQ(root->get<attacks>("battle/attacks")->progress, 1);
    step(40);
    EXPECT_TRUE(t->startwave);
    EXPECT_FALSE(t->get<AudioPlayer>("dmg/hitsound")->is_playing());
    // Together with the 40 frames before and the last frame of the tap, this makes 101 frames or
    // 1.68 s since the strike, just past the closing time.
    step(60);
    EXPECT_FALSE(t->inactive);  // closed after 1.6 s
}

TEST_F(Spare, TheAimingBarStrikesHardestInTheMiddleAndMissesAtTheFarEnd) {
    auto* t = layer->add(spare::make_target());
    t->maxsilaudara = 10;
    t->start();
    step(10);  // past the start delay
    t->timer = 5.35;
    t->tspeed = 5;
    tap("confirm");  // struck at 5.35 + 2 x 5 / 60, inside the golden middle
    EXPECT_DOUBLE_EQ(t->maxsilaudara, 20);  // a gold hit doubles it
    EXPECT_GE(t->silaudara, 19);
    // The label drops the fraction of the damage, so the expected text is cut in the same way and
    // not rounded.
    EXPECT_EQ(t->get<RichTextLabel>("dmg")->text, "[center]" + std::to_string(static_cast<long>(t->silaudara)));

    // Two seconds let the first strike close, which takes 1.6 s, before the bar is started again.
    step(120);
    t->start();
    int frames = 0;
    // Nothing is pressed here, so the bar has to end by itself and mark the strike as missed.
    while (t->active && frames < 600) { step(); ++frames; }
    EXPECT_TRUE(t->missed);
    EXPECT_NEAR(frames / 60.0, 2.0, 0.3);  // the far end is reached in about 1.9 s
}

TEST_F(Spare, TypedTextsShowLettersOneByOneOrAllAtOnce) {
    auto box = std::make_unique<spare::BoxText>();
    box->text = "short text";
    auto* b = layer->add(std::move(box));
    step();
    EXPECT_EQ(b->visible_characters, 99);  // under 99 letters: whole at once

    auto bubble = std::make_unique<spare::DialogBubble>();
    bubble->add_child(std::make_unique<RichTextLabel>("text", "[color=red]hey[/color] you"));
    auto* bb = layer->add(std::move(bubble));
    auto life = bb->life();
    int nexts = 0;
    bb->next.connect([&] { ++nexts; });
    step(2);
    // Two frames at speed 3 bring the clock to 2 x 3 / 60 = 0.1, which isn't past the limit yet.
    // The third brings it to 0.15 and shows a letter.
    EXPECT_EQ(bb->typing.vchar, 0);  // the clock must pass 0.1: three frames at speed 3
    step();
    EXPECT_EQ(bb->typing.vchar, 1);
    tap("cancel");
    // Cancel shows the rest at once. The count is 7, the letters of "hey you" with its space, so
    // the colour tags don't count.
    EXPECT_EQ(bb->typing.vchar, 7);
    tap("confirm");
    EXPECT_EQ(nexts, 1);
    // The bubble is gone after confirm, so the handle is asked and bb must not be used any more.
    EXPECT_TRUE(life.expired());
}

TEST_F(Spare, HoldingEscQuitsAfterASecondAndLettingGoStartsOver) {
    auto* v = layer->add(std::make_unique<spare::Vehod>());
    d.press_next("Esc");
    // 54 frames are 0.9 s, just short of the second that quits.
    step(54);
    EXPECT_EQ(v->text, " Выходим...");
    d.release_next("Esc");
    step();
    EXPECT_DOUBLE_EQ(v->hold, 0);
    EXPECT_FALSE(d.tree().quit_requested());
    d.press_next("Esc");
    // The time held before doesn't count, so a full second and one frame are needed again.
    step(61);
    EXPECT_TRUE(d.tree().quit_requested());
}

TEST_F(Spare, ArenasFollowTheirSizes) {
    auto* a = layer->add(spare::make_arena_mask());
    a->asize = {100, 60};
    a->lifetime = {1, 0.5};
    a->speed = {1, 0};
    auto life = a->life();
    step();
    EXPECT_EQ(a->get<Node2D>("Top")->position, (Vec2{0, -30}));
    // For a size of 100 x 60, a side wall is 60 + 5 long and the mask is 5 smaller each way, 95 x
    // 55. The top wall stands at half the height, -30.
    EXPECT_EQ(a->get<Node2D>("Left")->scale, (Vec2{5, 65}));
    EXPECT_EQ(a->get<Node2D>("Masker")->scale, (Vec2{95, 55}));
    // A speed of 1 moved the arena by 10 / 60 px in one frame, so one unit is 10 px/s.
    EXPECT_NEAR(a->position.x, 10 / 60.0, 1e-9);
    step(30);
    EXPECT_TRUE(life.expired());

    auto* b = layer->add(spare::make_box_3());
    b->size = {40, 30};
    step();
    EXPECT_EQ(b->get<Node2D>("bbc/mask/down")->position, (Vec2{40, 30}));

    auto* k = layer->add(spare::make_arenakrug());
    k->krugsize = {2, 2};
    step();
    // The circle is drawn 0.05 smaller than its set size, 2 - 0.05 = 1.95.
    EXPECT_EQ(k->get<Node2D>("krugarena")->scale, (Vec2{1.95, 1.95}));
}
