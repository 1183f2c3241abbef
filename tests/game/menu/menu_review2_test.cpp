/*
 * Checks two panels of scenes_main_menu, the achievements door and the reset question, in a scene
 * opened directly instead of reached through the game's start. Both tests begin with open_alt(),
 * which fills the pointer they then read.
 */
#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/label.h"
#include "game/menu/scenes_main_menu.h"
#include "tests/game/menu/menu_fixture.h"

using namespace qm;
using namespace qm::game;

namespace {

class AltMenuReview : public test::MenuFixture {
protected:
    scenes_main_menu* alt = nullptr;

    // Returns null if the scene has another type or menu_can has not become 1 within 200 frames,
    // so callers assert on the result before touching alt.
    scenes_main_menu* open_alt() {
        d.boot();
        alt = dynamic_cast<scenes_main_menu*>(d.open_scene("scenes/main_menu"));
        if (!alt) return nullptr;
        d.step();
        tap("confirm");  // skips the intro
        for (int i = 0; i < 200 && alt->menu_can != 1; ++i) d.step();
        return alt->menu_can == 1 ? alt : nullptr;
    }
};

}  // namespace

// The achievements door slides down to height 240, where its wing covers the whole screen.
TEST_F(AltMenuReview, AchievementsDoorEndsAtHeight240CoveringTheScreen) {
    ASSERT_NE(open_alt(), nullptr);
    taps({"up", "up", "up"});
    ASSERT_EQ(alt->menu_pos, 4);
    tap("confirm");
    ASSERT_TRUE(alt->the_door_2->visible);
    d.step(61);
    EXPECT_DOUBLE_EQ(alt->the_door_2->position.y, 240.0);
    auto* wing = alt->the_door_2->get<ColorRect>("wing");
    ASSERT_NE(wing, nullptr);
    // Adds the wing's offset to the door's position: with the door at 240, the wing must start at
    // -480 or higher up to reach the top edge at -240.
    const double top = alt->the_door_2->position.y + wing->position.y;
    EXPECT_LE(top, -240.0);
    EXPECT_GE(top + wing->size.y, 240.0);
}

// The reset panel asks its question above the two buttons.
TEST_F(AltMenuReview, ResetPanelShowsItsQuestion) {
    ASSERT_NE(open_alt(), nullptr);
    auto* q = alt->panel->get<Label>("question");
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->text, "Erase the progress?");
    taps({"down", "down", "confirm"});
    ASSERT_EQ(alt->menu_can, 2);
    // The text is already set while the panel is closed, so visibility is checked only after
    // opening; it also requires every parent to be visible.
    EXPECT_TRUE(q->is_visible_in_tree());
}
