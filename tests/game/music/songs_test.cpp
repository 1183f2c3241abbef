// The main battle's six songs: their exact length, their shape (an intro that
// rolls into the theme past the skip point, a clear ending), the sung lines,
// and renders that repeat to the sample. Each song is rendered once for the
// whole binary; under the sanitizers only one of them.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <thread>

#include "engine/audio/audio_player.h"
#include "engine/audio/mixer.h"
#include "engine/audio/null/null_audio_device.h"
#include "game/music/arrangements.h"
#include "game/music/battle_theme.h"
#include "game/music/songs.h"
#include "game/music/sung_lines.h"
#include "game/sound/sequence_stream.h"
#include "tests/game/music/song_renders.h"

using namespace qm;
using namespace qm::game;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAllSongs = false;
#else
constexpr bool kAllSongs = true;
#endif

std::uint64_t fnv(const std::int16_t* p, std::size_t n) {
    std::uint64_t h = 1469598103934665603ULL;
    for (std::size_t i = 0; i < n; ++i) {
        h ^= static_cast<std::uint16_t>(p[i]);
        h *= 1099511628211ULL;
    }
    return h;
}

std::vector<std::string> rendered_names() {
    if (kAllSongs) return battle_song_names();
    return {"singing_qmk_rus_1"};
}

// The songs, rendered once for all tests here.
const std::map<std::string, std::shared_ptr<PcmStream>>& rendered() {
    static const auto all = render_songs(rendered_names());
    return all;
}

}  // namespace

TEST(BattleSongs, SixChoicesEachExactly205Point3Seconds) {
    ASSERT_EQ(battle_song_names(), (std::vector<std::string>{"qmk_original", "qmk_remix_2", "qmk_remix_3",
                                                             "singing_qmk_rus_1", "qmk_vesk_remix_1", "qmk_vesk_remix_3"}));
    for (const auto& name : battle_song_names()) {
        auto s = song(name);
        ASSERT_TRUE(s) << name;
        EXPECT_EQ(s->sample_rate(), 48000);
        EXPECT_EQ(s->length_frames(), 9854400) << name;
        EXPECT_EQ(s->length_seconds(), 205.3) << name;
        EXPECT_EQ(song(name), s) << "one shared stream per name";
    }
    EXPECT_EQ(song("no_such_song"), nullptr);
}

TEST(BattleSongs, TheFinishedNoticeComesAt205Point3OnTheSongClock) {
    Mixer mixer(std::make_unique<NullAudioDevice>());
    SceneTree tree;
    tree.set_service<Mixer>(&mixer);
    tree.add_server(&mixer);
    auto* bgm = tree.root()->make_child<AudioPlayer>("BGM1");
    bgm->set_stream(song("qmk_original"));
    int finished = 0;
    double at = 0;
    bgm->finished.connect([&] { ++finished, at = bgm->get_playback_position(); });
    bgm->play(0);
    for (int i = 0; i < 12317; ++i) tree.step_lockstep();
    EXPECT_EQ(finished, 0);
    tree.step_lockstep();  // frame 12318: 205.3 s
    EXPECT_EQ(finished, 1);
    EXPECT_DOUBLE_EQ(at, 205.3);
    // The null device never asks for the samples: nothing was rendered.
    EXPECT_EQ(std::static_pointer_cast<SequenceStream>(bgm->stream())->samples(), nullptr);
}

TEST(BattleSongs, IntroRollsIntoTheThemeAndTheEndIsClear) {
    for (const auto& [name, pcm] : rendered()) {
        ASSERT_TRUE(pcm->fully_ready());
        const double intro = rms(*pcm, 0.0, 6.0), roll = rms(*pcm, 18.5, 19.2), theme = rms(*pcm, 19.2, 32.0);
        EXPECT_GT(intro, 0.01) << name << ": the intro is not silent";
        EXPECT_GT(roll, intro) << name << ": entered at 18.5 s the song is in its build-up";
        EXPECT_GT(theme, 0.1) << name;
        EXPECT_GT(rms(*pcm, 203.2, 203.6), 0.05) << name << ": the last chord";
        EXPECT_LT(rms(*pcm, 205.2, 205.3), 0.002) << name << ": silent at the very end";
        int peak = 0;
        for (std::int64_t i = 0; i < pcm->length_frames() * 2; ++i) peak = std::max(peak, std::abs(int(pcm->samples()[i])));
        EXPECT_LE(20 * std::log10(peak / 32767.0), -1.0) << name << ": peaks at or under -1 dBFS";
    }
}

TEST(BattleSongs, ARenderRepeatsToTheSampleWhereverItStarts) {
    // Every song differs from every other, and each repeats itself: a second
    // composition, rendered in pieces that start at odd frames, matches.
    std::map<std::uint64_t, std::string> seen;
    for (const auto& [name, pcm] : rendered()) {
        std::uint64_t h = fnv(pcm->samples(), static_cast<std::size_t>(pcm->length_frames()) * 2);
        EXPECT_EQ(seen.count(h), 0u) << name << " sounds like " << seen[h];
        seen[h] = name;
        auto again = song_sequence(name);
        for (double at : {0.0, 18.5, 106.85, 200.0}) {
            const std::int64_t from = static_cast<std::int64_t>(at * 48000) + 1237;
            std::vector<std::int16_t> piece(7777 * 2);
            render_pcm(*again, from, 7777, piece.data());
            EXPECT_EQ(fnv(piece.data(), piece.size()), fnv(pcm->samples() + from * 2, piece.size())) << name << " at " << at;
        }
    }
    // One whole second render on the workers, compared by hash.
    auto twice = std::make_shared<SequenceStream>(song_sequence("singing_qmk_rus_1"), false);
    twice->wait_ready();
    const auto& first = rendered().at("singing_qmk_rus_1");
    EXPECT_EQ(fnv(twice->samples()->samples(), 9854400 * 2), fnv(first->samples(), 9854400 * 2));
}

TEST(BattleSongs, TheSungLeadStartsAPhraseOnEverySungLine) {
    const auto& lines = sung_line_starts();
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_LT(lines[i], lines[i + 1]) << "line " << i + 1;
    struct Fixed { int line; double at; };
    // The lines whose times the subtitles fix, and the start of the line after each (where it ends).
    for (Fixed f : {Fixed{1, 0.225}, {2, 2.0}, {5, 7.0}, {6, 8.65}, {7, 10.3}, {21, 33.65}, {22, 35.3}, {29, 47.1},
                    {30, 48.4}, {39, 73.6}, {40, 76.75}, {58, 106.85}, {59, 113.75}, {62, 133.65}, {63, 134.5},
                    {76, 148.68}, {77, 150.35}, {92, 176.0}, {93, 177.5}, {95, 183.8}, {96, 187.2}, {97, 190.4},
                    {98, 193.6}, {99, 196.8}, {100, 200.35}})
        EXPECT_EQ(lines[f.line - 1], f.at) << "line " << f.line;
    EXPECT_EQ(lines[100], 205.0);

    auto seq = song_sequence("singing_qmk_rus_1");
    std::vector<double> onsets;  // the voice is the first instrument
    for (const NoteEvent& n : seq->notes)
        if (n.instrument == 0) onsets.push_back(n.start / 48000.0);
    for (int line = 1; line <= 100; ++line) {
        if (line == 92) continue;  // the line without words
        const double at = lines[line - 1];
        bool sung = false;
        for (double o : onsets) sung |= o > at - 0.11 && o < at + 0.25;
        EXPECT_TRUE(sung) << "line " << line << " at " << at;
    }
    // Nothing is sung over the wordless line.
    for (double o : onsets) EXPECT_FALSE(o > 176.05 && o < 177.45) << o;
}

TEST(BattleSongs, APlayerOnARealDeviceRendersTheSongAndLetsItGo) {
    auto* device = new OfflineAudioDevice();
    Mixer mixer{std::unique_ptr<AudioDevice>(device)};
    SceneTree tree;
    tree.set_service<Mixer>(&mixer);
    tree.add_server(&mixer);
    auto s = std::static_pointer_cast<SequenceStream>(song("qmk_remix_3"));
    auto* bgm = tree.root()->make_child<AudioPlayer>("BGM1");
    bgm->set_stream(s);
    bgm->play(18.5);  // the intro skip: the chunks there come first
    ASSERT_NE(s->samples(), nullptr);
    while (!s->samples()->ready_at(18 * 48000 + 24000)) std::this_thread::yield();
    std::vector<float> out(2048 * 2);
    mixer.render(out.data(), 2048);
    double energy = 0;
    for (float v : out) energy += v * v;
    EXPECT_GT(energy, 0.0);
    bgm->set_stream(nullptr);
    EXPECT_EQ(s->samples(), nullptr);  // the 39 MB go with the last user
}
