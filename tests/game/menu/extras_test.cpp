/*
 * Tests the main menu's Extras screen: credits, the no-hit list with its block for the player, and
 * the picture gallery. The first tests check the text builders alone. The others open the screen
 * by keys, which pans the camera 740 px to the right, and follow the page, the picture, the scroll
 * position and the links from there. Many steps wait for that pan, as visibility and click
 * positions depend on it.
 */
#include "engine/render/nodes/rich_text_label.h"
#include "engine/render/nodes/sprite_2d.h"
#include "engine/scene/camera2d.h"
#include "game/menu/extras_texts.h"
#include "game/menu/menu_widgets.h"
#include "tests/game/menu/menu_fixture.h"

using namespace qm;
using namespace qm::game;

TEST(PlayerBlock, OneLinePerModeWithEitherFlagInTheFixedOrder) {
    struct Case {
        // Pointers to savefile's flags, so a case can name the ones to set on an otherwise fresh
        // record.
        std::vector<bool savefile::*> flags;
        int lang;
        std::string lines;  // "" for no block at all
    };
    using S = savefile;
    // The order of the lines is the block's own. One case names the Old QMK flag first and still
    // expects Ostreva on top. A mode with both flags gets one line marked "Double", not two lines.
    const Case cases[] = {
        {{}, 0, ""},
        {{&S::ovd_hard_mode_beaten_with_food}, 0, "\nOstreva [color=#ff0000]Hard[/color]\n(food only)"},
        {{&S::extreme_mode_beaten, &S::extreme_mode_beaten_with_food},
         0,
         "\nQuellmark [color=#ff0000]Extreme[/color] [color=#ff00ff][shake]Double[/shake][/color]"},
        {{&S::old_qmk_extreme_mode_beaten_with_food}, 0, "\nOld QMK [color=#ff0000]Extreme[/color] (food only)"},
        {{&S::extreme_mode_beaten_with_food}, 1, "\nQuellmark [color=#ff0000]Экстрим[/color] (только с едой)"},
        {{&S::old_qmk_extreme_mode_beaten, &S::ovd_hard_mode_beaten},
         0,
         "\nOstreva [color=#ff0000]Hard[/color]\nOld QMK [color=#ff0000]Extreme[/color]"},
        // Other modes do not count.
        {{&S::normal_mode_beaten, &S::wyx_qmk_hm_normal_mode_beaten}, 0, ""},
    };
    for (const Case& c : cases) {
        savefile s;
        for (auto f : c.flags) s.*f = true;
        // The heading belongs to the lines: with no line to show, the whole block is empty.
        const std::string heading = c.lang == 1 ? "\n\n[color=#ffff00]И ты, ИГРОК![/color]\nПобедил режимы:"
                                                : "\n\n[color=#ffff00]And you, PLAYER![/color]\nBeaten modes:";
        EXPECT_EQ(player_block(s, c.lang), c.lines.empty() ? "" : heading + c.lines);
    }
}

TEST(ExtrasTexts, CreditsHoldOnlyTableLinksAndTheGalleryHasSixPictures) {
    for (int lang : {0, 1}) {
        const std::string t = credits_text(lang);
        std::size_t links = 0;
        for (auto p = t.find("[url="); p != std::string::npos; p = t.find("[url=", p + 1)) {
            ++links;
            // Cuts out what stands between "[url=" and "]". For "[url=abc]" at 0 the bracket is at
            // 8, so the length is 8 - 0 - 5 = 3.
            const std::string target = t.substr(p + 5, t.find(']', p) - p - 5);
            EXPECT_EQ(target.rfind("https://example.org/", 0), 0u) << target;
        }
        EXPECT_EQ(links, 2u);
        EXPECT_EQ(no_hit_list_text(lang).find("[url"), std::string::npos);
    }
    // Pictures 4 and 5 are shown at full size, the first four at 0.31.
    for (int f = 0; f < kGalleryPictures; ++f) EXPECT_DOUBLE_EQ(gallery_scale(f), f >= 4 ? 1.0 : 0.31);
}

namespace {
class Extras : public test::MenuFixture {};
}  // namespace

TEST_F(Extras, PagesCycleBothWaysAndTheGallerySteps) {
    main_menu* m = open_to_list();
    ASSERT_NE(m, nullptr);
    taps({"down", "confirm"});
    ASSERT_TRUE(m->on_credits);
    EXPECT_TRUE(m->credits->visible);
    EXPECT_EQ(m->mini_credits->text, credits_text(0));
    d.step(90);
    EXPECT_NEAR(m->camera->position.x, 740, 1e-6);
    tap("right");
    EXPECT_EQ(m->cred_list, 1);
    EXPECT_TRUE(m->secret_bt_1->visible);
    EXPECT_EQ(m->mini_credits->text, no_hit_list_text(0)) << "no block on a fresh record";
    EXPECT_GT(m->cred_bar, 0);
    tap("right");
    EXPECT_EQ(m->cred_list, 2);
    EXPECT_TRUE(m->risunki->visible);
    EXPECT_FALSE(m->secret_bt_1->visible);
    for (int i = 0; i < 6; ++i) tap("confirm");
    EXPECT_EQ(m->risunok_frame, 0) << "six steps go round the ring";
    // Four more steps from 0 reach picture 4, the first one with scale 1.0.
    taps({"confirm", "confirm", "confirm", "confirm"});
    EXPECT_EQ(m->risunok_frame, 4);
    EXPECT_DOUBLE_EQ(m->risunki->scale.x, 1.0);
    tap("right");
    EXPECT_EQ(m->cred_list, 0);
    tap("left");
    EXPECT_EQ(m->cred_list, 2);
    EXPECT_EQ(m->risunok_frame, 4) << "the picture survives the page";
    tap("cancel");
    EXPECT_FALSE(m->on_credits);
    EXPECT_FALSE(m->can_change_risunok);
    d.step(30);
    EXPECT_TRUE(m->credits->visible) << "shown while the pan back runs";
    // With the 30 frames before, 91 have passed since the cancel. The pan back is over by then,
    // and its end hides the screen.
    d.step(61);
    EXPECT_FALSE(m->credits->visible);
    EXPECT_NEAR(m->camera->position.x, 0, 1e-6);
}

TEST_F(Extras, ReopeningDuringThePanBackKeepsTheScreenShown) {
    main_menu* m = open_to_list();
    ASSERT_NE(m, nullptr);
    taps({"down", "confirm"});
    d.step(30);
    tap("cancel");
    d.step(30);
    tap("confirm");  // the list has Extras under the cursor still
    ASSERT_TRUE(m->on_credits);
    // A finished pan back hides the credits, so reopening must stop it. If it ran on, the screen
    // would vanish during these frames while on_credits stayed true.
    d.step(120);  // past the end the stopped pan back would have had
    EXPECT_TRUE(m->credits->visible);
    EXPECT_NEAR(m->camera->position.x, 740, 1e-6);
}

TEST_F(Extras, PlayerBlockFollowsTheRecordAndLeavesTheScrollRangeAlone) {
    savefile s;
    s.extreme_mode_beaten = true;
    main_menu* m = open_with(s);
    ASSERT_NE(m, nullptr);
    taps({"down", "confirm", "right"});
    ASSERT_EQ(m->cred_list, 1);
    EXPECT_EQ(m->mini_credits->text, no_hit_list_text(0) + player_block(s, 0));
    const double range = m->cred_bar;
    // Swaps in the list without the player's block to count its lines alone. The range taken
    // before the swap must match that count, so the block adds nothing to it.
    m->mini_credits->text = no_hit_list_text(0);
    EXPECT_DOUBLE_EQ(range, m->mini_credits->get_line_count() / 3.44);
    // The label moves up by the range for each scroll unit, from 19. With 43 lines the range is
    // 12.5, and scroll 2 puts the label at 19 - 25 = -6.
    m->set_scroll(2);
    EXPECT_DOUBLE_EQ(m->mini_credits->position.y, 19 - 2 * range);
}

TEST_F(Extras, ClickOnACreditsLinkThroughThePannedCameraOpensIt) {
    main_menu* m = open_to_list();
    ASSERT_NE(m, nullptr);
    taps({"down", "confirm"});
    d.step(95);  // the pan has arrived
    m->set_scroll(12);  // the music credit is further down
    std::string target;
    Vec2 local;
    // Probes the label every 3 px in its own coordinates until a point lies on a link.
    for (double y = 0; y < 2000 && target.empty(); y += 3)
        for (double x = 0; x < 400 && target.empty(); x += 3)
            if (std::string t = m->mini_credits->link_at({x, y}); !t.empty()) {
                // A link scrolled out of view still answers link_at, so the point is also taken
                // into the parent's space and kept if its height there is between 0 and 380.
                const Vec2 in_frame = static_cast<Node2D*>(m->mini_credits->parent())->to_local(m->mini_credits->to_global({x, y}));
                if (in_frame.y > 0 && in_frame.y < 380) {
                    target = t;
                    local = {x, y};
                }
            }
    if (target.empty()) GTEST_SKIP() << "no laid-out link here (no font)";
    // Mouse events carry screen positions. The label's point goes to the world first and then
    // through the camera, which stands at x 740 by now.
    const Vec2 screen = m->camera->canvas_transform({854, 480}).xform(m->mini_credits->to_global(local));
    d.input().schedule(d.frame() + 1, InputEvent::mouse_button(MouseButton::Left, screen, true));
    d.input().schedule(d.frame() + 2, InputEvent::mouse_button(MouseButton::Left, screen, false));
    // Covers both the press and the release. Together they must open the link once, not twice.
    d.step(3);
    ASSERT_EQ(d.opened_links().size(), 1u);
    EXPECT_EQ(d.opened_links()[0], target);
}
