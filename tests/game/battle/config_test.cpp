/*
 * Opens the battle from a BattleConfig altered at a few fields and checks what each field changes:
 * respawns, karma, who places the box, the known modes. The soul's hurt rules are checked here
 * too. A test edits `config` first and calls open_as after it, because the scene is built from
 * `config` during that call. Outcomes are read from the run state and from the harness's records,
 * go_anims and scene_requests.
 */
#include "tests/game/battle/battle_fixture.h"

#include "game/battle/battle_scene.h"
#include "game/battle/box.h"
#include "game/battle/idle_wave.h"

using namespace qm;
using namespace qm::game;
using qm::test::BattleTest;

namespace {
// The main battle's scene under a description changed at a few fields, as a
// variant battle writes its own.
class Described : public BattleTest {
protected:
    // The mode code and `before` are applied ahead of the scene being built. The silent song and
    // the idle wave replace their table entries before the scene is handed over. `root` ends up
    // null if the opened node is no in_battle.
    in_battle* open_as(int code, const std::function<void(GlobalScript&)>& before = {}) {
        g->difficulty = code;
        if (before) before(*g);
        Node* n = d.open_scene([this] {
            auto scene = make_battle_scene(config);
            auto* table = scene->get<ResourceTable>("res_preloader");
            table->set<AudioStream>("qmk_original", std::make_shared<test::SilentStream>(test::kMainSongSeconds));
            table->set_scene("normal_mode", [] { return std::make_unique<idle_wave>(); });
            return std::unique_ptr<Node>(std::move(scene));
        });
        root = dynamic_cast<in_battle*>(n);
        return root;
    }
    // With karma on, krkill is what kills; HP stays at 1. The step lets the battle react before
    // the caller looks.
    void karma_death() {
        g->player.hp = 1;
        g->krhp = 1;
        g->krkill = true;
        step();
    }
    BattleConfig config = main_battle_config();
};
}  // namespace

TEST_F(Described, RespawnsHealKarmaDeathsUntilNoneAreLeft) {
    config.respawns = 2;
    open_as(1);
    step();
    // From 2 respawns the count reads 1, then 0. Each one heals both values to 92 and lowers
    // krkill within the same frame; the third death finds none left and is final.
    for (int left : {1, 0}) {
        karma_death();
        EXPECT_EQ(g->player.hp, 92);
        EXPECT_DOUBLE_EQ(g->krhp, 92);
        EXPECT_FALSE(g->krkill);
        EXPECT_FALSE(g->isdead);
        EXPECT_EQ(root->respawns, left);
    }
    EXPECT_TRUE(go_anims.empty());
    karma_death();
    EXPECT_TRUE(g->isdead);
    EXPECT_EQ(go_anims, std::vector<int>{0});
}

TEST_F(Described, KarmaOffAndTheMenusKarmaValueKept) {
    config.karma = false;
    config.start_krhp = false;
    open_as(1, [](GlobalScript& gs) { gs.krhp = 40; });
    step();
    EXPECT_FALSE(g->kr);
    EXPECT_DOUBLE_EQ(g->krhp, 40);
    // Without karma a death is HP at 0, whatever krkill says.
    g->player.hp = 0;
    step();
    EXPECT_TRUE(g->isdead);
    EXPECT_EQ(go_anims.size(), 1u);
}

TEST_F(Described, TheHurtRules) {
    struct Case {
        HurtRule rule;
        int hp;
        double kr;
        int hp_after;
        double kr_after;
        bool krkill;
    };
    // Every row takes a hit of 3. halves_karma takes 1.5 off karma as well (10 to 8.5).
    // karma_after_hp spends HP first and, at 1 HP, turns to karma: 6 becomes 3, while 1 becomes -2
    // and raises krkill. hp_only lets HP fall to -2 and leaves karma alone.
    const Case cases[] = {
        {HurtRule::halves_karma, 10, 10, 7, 8.5, false},
        {HurtRule::karma_after_hp, 10, 10, 7, 10, false},
        {HurtRule::karma_after_hp, 1, 6, 1, 3, false},
        {HurtRule::karma_after_hp, 1, 1, 1, -2, true},
        {HurtRule::hp_only, 10, 10, 7, 10, false},
        {HurtRule::hp_only, 1, 1, -2, 1, false},
    };
    open_as(1);
    step();
    for (const Case& c : cases) {
        soul()->hurt_rule = c.rule;
        // No frame passes between the cases, so the cooldown is filled by hand to keep one case's
        // hit from shielding the soul in the next. The results are also read without a step,
        // before the root's own rules can touch them.
        soul()->cooldown = soul()->maxcooldown;
        g->player.hp = c.hp;
        g->krhp = c.kr;
        g->krkill = false;
        soul()->hurt(3, 0);
        EXPECT_EQ(g->player.hp, c.hp_after) << static_cast<int>(c.rule) << " " << c.hp;
        EXPECT_DOUBLE_EQ(g->krhp, c.kr_after) << static_cast<int>(c.rule) << " " << c.hp;
        EXPECT_EQ(g->krkill, c.krkill) << static_cast<int>(c.rule) << " " << c.hp;
    }
}

TEST_F(Described, ABoxWrittenDirectlyIgnoresTheRunStateFields) {
    config.box_follows_run_state = false;
    open_as(1);
    step();
    auto* box = root->get<Box>("battle/BackBufferCopy/Box");
    ASSERT_NE(box, nullptr);
    box->size = {100, 60};
    box->position = {10, 20};
    // This width has to be ignored: the walls below stand at half of the 100 by 60 written above,
    // so 50 and -30.
    g->boxw = 300;
    step();
    EXPECT_EQ(box->position, Vec2(10, 20));
    EXPECT_EQ(box->get<Node2D>("Top")->position, Vec2(0, -30));
    EXPECT_EQ(box->get<Node2D>("Right")->position, Vec2(50, 0));
    EXPECT_EQ(box->get<Node2D>("bg")->scale, Vec2(100, 60));
}

TEST_F(Described, AModeTheBattleDoesNotKnowGoesBackToTheMenu) {
    // The only row is for code 8, which leaves 99 without a mode.
    config.modes = {{8, "normal_mode", 18, 92, 2}};
    testing::internal::CaptureStderr();
    open_as(99);
    step();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("99"), std::string::npos);
    EXPECT_EQ(scene_requests, std::vector<int>{0});
}
