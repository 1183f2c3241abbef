#include "engine/render/nodes/label.h"
#include "engine/render/nodes/rich_text_label.h"
#include "game/shell/mobile_controls.h"
#include "tests/game/battle/battle_fixture.h"
#include "tests/support/driver/drawn_rects.h"

using namespace qm;
using namespace qm::game;
using qm::test::BattleTest;

namespace {
Rect2 text_box(const TextBlock& t) {
    Vec2 size = t.size.x > 0 ? Vec2{std::max(t.size.x, t.get_content_size().x), std::max(t.size.y, t.get_content_size().y)}
                             : t.get_content_size();
    return {t.global_position(), size};
}
}  // namespace

// With debug mode on in a battle, the battle's "Debug mode was on" and the
// touch layer's "DEBUG" marker, its frame counter and its top row of
// buttons (on either side) all stand apart.
TEST_F(BattleTest, TheDebugTextStandsClearOfTheTouchLayersMarkers) {
    auto* touch = d.tree().root()->make_child<MobileControls>();
    open(1);
    step();
    touch->debug_mode_pressed();
    touch->run_fps_tw();
    step(30);
    auto* ours = root->get<RichTextLabel>("debug_layer/debugged");
    ASSERT_TRUE(ours->is_visible_in_tree());
    Rect2 box = text_box(*ours);
    ASSERT_GT(box.size.x, 100);
    for (int side : {0, 1}) {
        SCOPED_TRACE(side);
        touch->mbsave.side = side;
        touch->mbsave.hidden_upper_btns = false;
        touch->change_upper_btns();
        EXPECT_FALSE(box.intersects(text_box(*touch->debug)));
        EXPECT_FALSE(box.intersects(text_box(*touch->fps_counter)));
        for (const auto& r : test::drawn_rects(*touch->top_buttons, *dynamic_cast<Node2D*>(touch->top_buttons->parent())))
            EXPECT_FALSE(box.intersects(r.box)) << r.path;
    }
}
