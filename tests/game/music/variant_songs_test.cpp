// The variant battles' songs: the WYX battle's two outlast its win sequence,
// the remix plays the same tune as the first, and the Ostreva song ends just
// after its screen turns black. Each is rendered once for the whole binary;
// under the sanitizers only the short one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "game/music/ostreva_theme.h"
#include "game/music/songs.h"
#include "game/music/wyx_theme.h"
#include "game/sound/sequence_stream.h"
#include "tests/game/music/song_renders.h"

using namespace qm;
using namespace qm::game;

namespace {

#if defined(__SANITIZE_ADDRESS__)
const std::vector<std::string> kRendered = {kOstrevaSong};
#else
const std::vector<std::string> kRendered = {kWyxSong, kWyxRemixSong, kOstrevaSong};
#endif

const std::map<std::string, std::shared_ptr<PcmStream>>& rendered() {
    static const auto all = render_songs(kRendered);
    return all;
}

// Where each song's fight starts (after its quiet intro) and where its last chord falls.
struct Shape {
    double fight, last_chord;
};
const std::map<std::string, Shape> kShapes = {
    {kWyxSong, {18.0, 175.5}}, {kWyxRemixSong, {18.0, 175.5}}, {kOstrevaSong, {6.4, 88.0}}};

}  // namespace

TEST(VariantSongs, NamesAndLengthsThatOutlastTheirBattles) {
    for (const char* name : {kWyxSong, kWyxRemixSong, kOstrevaSong}) {
        EXPECT_NE(std::find(song_names().begin(), song_names().end(), name), song_names().end()) << name;
        ASSERT_TRUE(song(name)) << name;
        EXPECT_EQ(song(name), song(name)) << "one shared stream per name";
    }
    // The WYX win comes at 167.0 s and its soul-break sequence plays over the song for 4.5 s more.
    EXPECT_EQ(song(kWyxSong)->length_seconds(), 178.0);
    EXPECT_EQ(song(kWyxRemixSong)->length_seconds(), 178.0);
    // The Ostreva screen is black from 89.2 s; the song's end wins the battle, booked as 90.0 s.
    EXPECT_EQ(song(kOstrevaSong)->length_seconds(), 90.0);
    EXPECT_EQ(song(kOstrevaSong)->length_frames(), 4320000);
}

TEST(VariantSongs, TheRemixPlaysTheFirstSongsTuneInAnotherSound) {
    auto first = song_sequence(kWyxSong), remix = song_sequence(kWyxRemixSong);
    auto lead = [](const Sequence& s) {  // the lead is the first instrument
        std::vector<std::pair<std::int64_t, float>> v;
        for (const NoteEvent& n : s.notes)
            if (n.instrument == 0) v.emplace_back(n.start, n.pitch);
        return v;
    };
    EXPECT_EQ(lead(*first), lead(*remix));
    EXPECT_GT(lead(*first).size(), 500u);
    EXPECT_NE(first->instruments[0].wave, remix->instruments[0].wave);
    std::set<std::int64_t> starts_first, starts_remix;
    for (const NoteEvent& n : first->notes) starts_first.insert(n.start);
    for (const NoteEvent& n : remix->notes) starts_remix.insert(n.start);
    EXPECT_NE(starts_first, starts_remix) << "the band plays other patterns";
}

TEST(VariantSongs, AQuietIntroALoudFightAndAClearEnd) {
    for (const auto& [name, pcm] : rendered()) {
        const Shape shape = kShapes.at(name);
        const double length = pcm->length_frames() / 48000.0;
        // The intro opens on chords alone; the bass enters a third of the way in.
        const double opening = rms(*pcm, 0.0, shape.fight / 3), fight = rms(*pcm, shape.fight, shape.fight + 12.0);
        EXPECT_GT(opening, 0.01) << name << ": the intro is not silent";
        EXPECT_GT(fight, opening * 2) << name << ": the fight is louder than the intro's opening";
        EXPECT_GT(fight, 0.12) << name << ": loud";
        // No stretch of the fight falls silent.
        for (double t = shape.fight; t + 1.5 < shape.last_chord; t += 1.5)
            EXPECT_GT(rms(*pcm, t, t + 1.5), 0.03) << name << " at " << t;
        EXPECT_GT(rms(*pcm, shape.last_chord, shape.last_chord + 0.4), 0.05) << name << ": the last chord";
        EXPECT_LT(rms(*pcm, length - 0.1, length), 0.002) << name << ": silent at the very end";
        int peak = 0;
        for (std::int64_t i = 0; i < pcm->length_frames() * 2; ++i) peak = std::max(peak, std::abs(int(pcm->samples()[i])));
        EXPECT_LT(peak, 32767) << name << ": never clipped hard";
    }
}

TEST(VariantSongs, TheOstrevaOutlineRingsABellOnEachStroke) {
    auto seq = song_sequence(kOstrevaSong);
    std::vector<double> onsets;
    for (const NoteEvent& n : seq->notes) onsets.push_back(n.start / 48000.0);
    // The twelve turns of the box outline, before the drop at 6.4 s.
    for (double turn : {0.5, 0.9, 1.75, 1.95, 2.35, 3.1, 3.5, 3.9, 4.75, 5.05, 5.45, 5.95})
        EXPECT_TRUE(std::any_of(onsets.begin(), onsets.end(), [&](double o) { return std::abs(o - turn) < 1e-4; }))
            << turn;
}

TEST(VariantSongs, ARenderRepeatsToTheSampleWhereverItStarts) {
    for (const auto& [name, pcm] : rendered()) {
        auto again = song_sequence(name);
        for (double at : {0.0, 12.6, 80.0}) {
            const std::int64_t from = static_cast<std::int64_t>(at * 48000) + 911;
            std::vector<std::int16_t> piece(5003 * 2);
            render_pcm(*again, from, 5003, piece.data());
            EXPECT_TRUE(std::equal(piece.begin(), piece.end(), pcm->samples() + from * 2)) << name << " at " << at;
        }
    }
}
