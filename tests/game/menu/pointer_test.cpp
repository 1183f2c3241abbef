// Pointer presses on the menu's buttons in both screen modes: at 960x540 the
// game picture sits in the middle of the view, so a press lands where the
// button is drawn there, whether the button is on the camera's canvas or on a
// drawing layer of its own.
#include "engine/render/nodes/canvas_layer.h"
#include "engine/scene/viewport.h"
#include "game/shell/main_scene.h"
#include "tests/game/menu/menu_fixture.h"

using namespace qm;
using namespace qm::game;

namespace {

class MenuPointer : public test::MenuFixture, public ::testing::WithParamInterface<bool> {
protected:
    bool wide() const { return GetParam(); }
    main_menu* open_in_mode() {
        main_menu* m = open_to_list();
        if (m && wide()) {
            gs()->change_res();
            d.step(25);
        }
        return m;
    }
    // Where the picture's top-left corner is drawn in the view.
    Vec2 origin() const { return wide() ? Vec2{53, 30} : Vec2{0, 0}; }
    static Vec2 middle(const MenuButton& b) { return b.size * 0.5; }
    // A button of the camera's canvas, as the view shows it.
    Vec2 on_canvas(main_menu& m, const MenuButton& b) {
        return origin() + m.camera->canvas_transform(MainScene::kPictureSize).xform(b.to_global(middle(b)));
    }
    // A button of a drawing layer, as the view shows it.
    Vec2 on_layer(const CanvasLayer& layer, const MenuButton& b) {
        return origin() + layer.transform().xform(b.to_global(middle(b)));
    }
    void click(Vec2 at) {
        d.input().schedule(d.frame() + 1, InputEvent::mouse_button(MouseButton::Left, at, true));
        d.input().schedule(d.frame() + 2, InputEvent::mouse_button(MouseButton::Left, at, false));
        d.step(3);
    }
};

}  // namespace

TEST_P(MenuPointer, TheResetPanelsNoTakesAPressWhereItIsDrawn) {
    main_menu* m = open_in_mode();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(Viewport::of(d.tree()).size, wide() ? GlobalScript::kWideSize : GlobalScript::kNormalSize);
    while (m->choice != 2) tap("down");
    tap("confirm");
    d.step(60);  // the panel has risen into place
    ASSERT_TRUE(m->on_reset);
    const Vec2 no = on_canvas(*m, *m->reset_q_bt2);
    click(no - (m->reset_q_bt2->size * 0.5 + Vec2{2, 2}));  // just off its corner
    EXPECT_TRUE(m->on_reset);
    click(no);
    EXPECT_FALSE(m->on_reset);
}

TEST_P(MenuPointer, TheQuitPanelsYesTakesAPressWhereItIsDrawn) {
    main_menu* m = open_in_mode();
    ASSERT_NE(m, nullptr);
    tap("Esc");
    ASSERT_TRUE(m->panel_for_quit->visible);
    click(on_layer(*m->glitch_shader, *m->bt_q));
    EXPECT_TRUE(d.tree().quit_requested());
}

INSTANTIATE_TEST_SUITE_P(BothScreenModes, MenuPointer, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Wide" : "Normal"; });
