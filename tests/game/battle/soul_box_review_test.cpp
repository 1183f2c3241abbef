/*
 * Checks how the soul, its box and its HP react to single writes. Each test sets fields or calls
 * soul methods directly, runs a few frames and compares the numbers. Free movement comes from the
 * FreeSoulTest fixture, and BoxWriter stands in for a wave that resizes the box through
 * GlobalScript.
 */
#include "tests/game/battle/battle_fixture.h"

#include "engine/render/nodes/animated_sprite_2d.h"
#include "game/battle/box.h"
#include "game/battle/pglow.h"

using namespace qm;
using namespace qm::game;
namespace {
class SoulBox : public qm::test::FreeSoulTest {};

// Writes the box width from its per-frame update, as a wave does.
class BoxWriter : public Node {
public:
    BoxWriter() : Node("writer") {}
    double width = 0;

protected:
    void process(double) override {
        // A width of 0 writes nothing, so the box keeps its size until a test sets one.
        if (width > 0) GlobalScript::of(*this)->boxw = width;
    }
};
}  // namespace

TEST_F(SoulBox, TheRedFlashIsDrawnUnderTheHeartButOverTheBox) {
    add_attack({"Bullet", "Red"}, soul()->position);
    step();
    pglow* flash = nullptr;
    for (const auto& c : soul()->children())
        if (c->name() == "flash") flash = dynamic_cast<pglow*>(c.get());
    ASSERT_NE(flash, nullptr);
    AnimatedSprite2D* heart = soul()->sprite();
    auto* bg = root->get<Node2D>("battle/BackBufferCopy/Box/bg");
    // Drawn by z first, then in tree order: the box comes before the soul.
    EXPECT_EQ(flash->global_z_index(), heart->global_z_index());
    EXPECT_GE(flash->global_z_index(), bg->global_z_index());
    // With equal z the earlier sibling is drawn first, so the flash must come before the heart
    // among the soul's children.
    EXPECT_LT(flash->index_in_parent(), heart->index_in_parent());
}

TEST_F(SoulBox, TheGravityBandFollowsTheFallSpeed) {
    struct Case {
        // The speeds sit on both sides of each border: 15 and 16, -29 and -30, -119 and -120, 239
        // and 240.
        double v, band;
    } cases[] = {
        {16, 540}, {239, 540}, {15, 180}, {-29, 180}, {-30, 450}, {-119, 450}, {-120, 180}, {-400, 180},
        {240, 999}, {600, 999},  // fast falls keep the band they had
    };
    soul()->changemode(1);
    d.press_next("up");  // held in mid-air: no jump, and no cut of a rising soul
    step();
    for (const Case& c : cases) {
        // Put back in mid-air for each case, so that landing can't disturb the speed.
        soul()->position = {0, 75};
        soul()->fall_speed = c.v;
        // 999 is none of the bands, so finding it afterwards shows that the step left the gravity
        // alone.
        soul()->fall_gravity = 999;
        step();
        EXPECT_DOUBLE_EQ(soul()->fall_gravity, c.band) << c.v;
        EXPECT_NEAR(soul()->fall_speed - c.v, c.band * soul()->fl_speed1 / 60, 1e-9) << c.v;
    }
}

TEST_F(SoulBox, AWidthWrittenInAFrameReachesTheWallsAtTheNextFixedStep) {
    auto* box = root->get<Box>("battle/BackBufferCopy/Box");
    auto* writer = battle_node()->add(std::make_unique<BoxWriter>());
    writer->width = 100;
    step();
    EXPECT_DOUBLE_EQ(g->boxw, 100);
    // The wall still stands at half of the old width, 155 / 2 = 77.5. After the next step it
    // stands at 100 / 2 = 50, and the top wall is 5 px longer than the box is wide.
    EXPECT_DOUBLE_EQ(box->get<Node2D>("Left")->position.x, -77.5);
    step();
    EXPECT_DOUBLE_EQ(box->get<Node2D>("Left")->position.x, -50);
    EXPECT_EQ(box->get<Node2D>("Top")->scale, (Vec2{105, 5}));
}

TEST_F(SoulBox, HealFillsUpToMaxAndANegativeHealHurtsAndMayArmTheKarmaKill) {
    g->player.hp = 80;
    soul()->heal(10);
    EXPECT_EQ(g->player.hp, 90);
    soul()->heal(50);
    // 90 + 50 would be 140, so the heal stops at the maximum of 92.
    EXPECT_EQ(g->player.hp, 92);

    g->krhp = 92;
    soul()->heal(-3);
    EXPECT_EQ(g->player.hp, 89);
    EXPECT_FALSE(g->krkill);
    step(3);  // past the invulnerability
    g->player.hp = 2;
    g->krhp = 2;
    // Taking 2 from 2 HP leaves 0 and arms the kill, while the loss of 3 above left 89 and didn't.
    soul()->heal(-2);
    EXPECT_TRUE(g->krkill);
    EXPECT_EQ(g->player.hp, 0);
}
