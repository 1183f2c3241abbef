// The settings screen's own music and its glitch tracks.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/music/settings_songs.h"

using namespace qm::game;

// Each name goes through the same checks on its sequence, its stream and its rendered samples; a
// name outside the list must give null from both lookups.
TEST(SettingsMusic, FourPiecesOfTheirOwnThatSoundAndStayInRange) {
    const std::vector<std::string> names = settings_song_names();
    EXPECT_EQ(names, (std::vector<std::string>{"settings_theme", "settings_glitch_1", "settings_glitch_2",
                                               "settings_glitch_3"}));
    // A set drops duplicates, so its size equals the number of names at the end only if no two
    // pieces have the same number of notes.
    std::set<std::size_t> note_counts;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        auto seq = settings_song_sequence(name);
        ASSERT_NE(seq, nullptr);
        // Length is in frames, so comparing it with 25 times the sample rate asks for more than 25
        // seconds at whatever rate the sequence uses.
        EXPECT_GT(seq->length_frames, seq->sample_rate * 25);
        note_counts.insert(seq->notes.size());
        ASSERT_NE(settings_song(name), nullptr);
        EXPECT_EQ(settings_song(name), settings_song(name)) << "one stream per name";
        const std::vector<std::int16_t> pcm = render_all(*seq);
        double peak = 0, sum = 0;
        // Dividing by 32768 scales 16-bit samples to the range -1 to 1. The sum holds squares, so
        // its mean's root is the RMS level.
        for (std::int16_t v : pcm) {
            peak = std::max(peak, std::abs(v / 32768.0));
            sum += (v / 32768.0) * (v / 32768.0);
        }
        EXPECT_LT(peak, 0.95) << "no clipping";
        EXPECT_GT(std::sqrt(sum / pcm.size()), 0.05) << "audible";
    }
    EXPECT_EQ(note_counts.size(), names.size()) << "four different pieces";
    EXPECT_EQ(settings_song_sequence("settings_glitch_4"), nullptr);
    EXPECT_EQ(settings_song("settings_glitch_4"), nullptr);
}
