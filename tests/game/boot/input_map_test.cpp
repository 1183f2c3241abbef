/*
 * Checks the game's key table against a written-out copy, by pressing each key in a running game
 * and polling the actions. A second test covers two keys that share one action.
 */
#include <gtest/gtest.h>

#include "game/shell/input_map.h"
#include "tests/support/driver/game_driver.h"

using namespace qm;

TEST(InputMap, EveryKeyPressesItsAction) {
    struct Row {
        const char* action;
        std::vector<Key> keys;
    };
    const Row expected[] = {
        {"left", {Key::Left, Key::A}},
        {"right", {Key::Right, Key::D}},
        {"up", {Key::Up, Key::W}},
        {"down", {Key::Down, Key::S}},
        {"confirm", {Key::Z, Key::Enter}},
        {"cancel", {Key::X, Key::LeftShift, Key::RightShift}},
        {"menu", {Key::C, Key::LeftCtrl, Key::RightCtrl}},
        {"Esc", {Key::Escape}},
        {"F2", {Key::F2}},
        {"fullscreen", {Key::F4, Key::F11}},
        {"Border", {Key::F3}},
        {"border_change", {Key::F6}},
        {"border_change_back", {Key::F5}},
        {"bord_line_change", {Key::F7}},
        {"fps", {Key::F8}},
        {"debug", {Key::F9}},
    };
    // The loop below finds a missing or wrong key; this count finds an action that the map has and
    // the table lacks.
    EXPECT_EQ(game::input_map().size(), std::size(expected));

    test::GameDriver d;  // the game installs the table itself
    for (const auto& row : expected) {
        for (Key k : row.keys) {
            // From frame 0 the key goes down on 1 and up on 3. The first step lands on the press,
            // the next two on the release, so the following key starts with nothing held.
            std::uint64_t f = d.frame() + 1;
            d.key(k, true, f);
            d.key(k, false, f + 2);
            d.step();
            EXPECT_TRUE(d.input().is_action_just_pressed(row.action)) << row.action << " key " << int(k);
            for (const auto& other : expected) {
                // One side is made a std::string so that the texts are compared and not the
                // pointers.
                if (other.action == std::string(row.action)) continue;
                EXPECT_FALSE(d.input().is_action_pressed(other.action)) << other.action << " by key " << int(k);
            }
            d.step(2);
            EXPECT_TRUE(d.input().is_action_just_released(row.action)) << row.action;
        }
    }
}

TEST(InputMap, HoldingBothShiftsKeepsCancelUntilTheLastGoes) {
    test::GameDriver d;
    d.key(Key::LeftShift, true, 1);
    d.key(Key::RightShift, true, 2);
    // One key of the action goes up while the other is down, so the action must stay pressed. The
    // release comes with the last key on frame 4.
    d.key(Key::LeftShift, false, 3);
    d.step_to(3);
    EXPECT_TRUE(d.input().is_action_pressed("cancel"));
    d.key(Key::RightShift, false, 4);
    d.step();
    EXPECT_TRUE(d.input().is_action_just_released("cancel"));
}
