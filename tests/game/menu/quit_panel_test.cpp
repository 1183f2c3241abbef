/*
 * Checks the panel that asks before quitting: what stands still while it is open, what keeps
 * running, and which inputs open, close or confirm it. Each test brings the menu to some state,
 * opens the panel, lets frames pass and compares values taken before and after. Esc only opens it,
 * while a Back request also closes it.
 */
#include "engine/render/nodes/color_rect.h"
#include "game/menu/menu_widgets.h"
#include "tests/game/menu/menu_fixture.h"

using namespace qm;
using namespace qm::game;

namespace {
class QuitPanel : public test::MenuFixture {};
}  // namespace

TEST_F(QuitPanel, FreezesTheMenuWhereItStandsAndLetsItGoOn) {
    main_menu* m = open();
    ASSERT_NE(m, nullptr);
    // Six frames in, the intro is still running and the list takes no keys yet.
    d.step(6);
    tap("Esc");
    ASSERT_TRUE(m->panel_for_quit->visible);
    const double alpha = m->logo->modulate.a, t = m->timer, left = m->logo_timer->time_left();
    d.step(120);
    EXPECT_DOUBLE_EQ(m->logo->modulate.a, alpha);
    EXPECT_DOUBLE_EQ(m->timer, t);
    EXPECT_DOUBLE_EQ(m->logo_timer->time_left(), left);
    EXPECT_FALSE(m->can_interact);
    tap("Esc");  // the frozen menu hears no keys
    EXPECT_TRUE(m->panel_for_quit->visible);
    tap("cancel");  // "no"
    EXPECT_FALSE(m->panel_for_quit->visible);
    d.step(3);
    // The timer moves on past the value it was frozen at.
    EXPECT_GT(m->timer, t);
    for (int i = 0; i < 200 && !m->can_interact; ++i) d.step();
    EXPECT_TRUE(m->can_interact);
    EXPECT_FALSE(d.tree().quit_requested());
}

TEST_F(QuitPanel, BackRequestTogglesAndYesQuits) {
    main_menu* m = open_to_list();
    ASSERT_NE(m, nullptr);
    tap("confirm");  // in the chooser
    // The event is booked for the next frame, so two steps are enough to deliver it and show the
    // result.
    d.input().schedule(d.frame() + 1, InputEvent{InputEventType::Back, true});
    d.step(2);
    ASSERT_TRUE(m->panel_for_quit->visible);
    EXPECT_TRUE(m->bt_n->focused);
    d.input().schedule(d.frame() + 1, InputEvent{InputEventType::Back, true});
    d.step(2);
    EXPECT_FALSE(m->panel_for_quit->visible);
    EXPECT_TRUE(m->on_dif) << "no flag changed";
    tap("Esc");
    // No has the focus when the panel opens, so right is needed before confirm quits.
    taps({"right", "confirm"});
    EXPECT_TRUE(d.tree().quit_requested());
}

TEST_F(QuitPanel, WallsStopWhileItIsOpenButTheLastWaitRunsOnTheGlobalClock) {
    main_menu* m = open_to_list();
    ASSERT_NE(m, nullptr);
    taps({"down", "down", "down", "down"});
    tap("confirm");  // settings: walls for 1.0 s, then 0.25 s
    d.step(20);
    tap("Esc");
    const double x = m->wall1->position.x;
    d.step(100);
    EXPECT_DOUBLE_EQ(m->wall1->position.x, x) << "the walls stand still";
    EXPECT_TRUE(requests.empty());
    tap("cancel");
    // Waits for the walls to arrive exactly at their end, which is where the last wait begins.
    for (int i = 0; i < 120 && m->wall1->position.x != -320; ++i) d.step();
    ASSERT_DOUBLE_EQ(m->wall1->position.x, -320);
    tap("Esc");  // during the last wait: the scene still changes when it ends
    // The wait of 0.25 s is 15 frames at 60 a second, so 20 frames outlast it even with the panel
    // open.
    d.step(20);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, 6);
}
