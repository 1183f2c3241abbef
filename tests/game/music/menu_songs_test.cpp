/*
 * Checks that each listed menu piece has notes and a playable stream, and that an unknown name
 * gives null.
 */
#include <gtest/gtest.h>

#include "game/music/menu_songs.h"

using namespace qm::game;

TEST(MenuMusic, EveryPieceHasNotesAndAStreamAndAnUnknownNameHasNeither) {
    for (const std::string& name : menu_piece_names()) {
        auto seq = menu_piece_sequence(name);
        ASSERT_NE(seq, nullptr) << name;
        EXPECT_GT(seq->length_frames, 0) << name;
        EXPECT_FALSE(seq->notes.empty()) << name;
        // The prefix menu_ decides the lookup: such names are songs, the others are sounds.
        EXPECT_NE(name.rfind("menu_", 0) == 0 ? menu_song(name) : menu_sound(name), nullptr) << name;
    }
    EXPECT_EQ(menu_piece_sequence("no such piece"), nullptr);
    EXPECT_EQ(menu_song("no such piece"), nullptr);
}
