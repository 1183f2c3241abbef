/*
 * Renders every named effect to samples and measures its length, loudness and sign changes, then
 * checks that the lookup shares one stream per name and that a rendered effect stays readable
 * after release.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/sound/sequence.h"
#include "game/sound/sequence_stream.h"
#include "game/sound/sound_effects.h"

using namespace qm;
using namespace qm::game;

TEST(SoundEffects, EveryNamedEffectIsShortAudibleAndDistinct) {
    const std::set<std::string> wanted = {"hurtsound", "ding", "healsound", "heal", "heal_sound", "slam", "break1",
                                          "break2", "menumove", "menuconfirm", "spawn", "blast"};
    EXPECT_EQ(std::set<std::string>(sound_effect_names().begin(), sound_effect_names().end()), wanted);
    std::set<std::tuple<long, long, long>> fingerprints;
    for (const auto& name : sound_effect_names()) {
        if (name == "heal_sound") continue;  // the menu's name for the HUD's heal
        auto seq = sound_effect_sequence(name);
        ASSERT_TRUE(seq) << name;
        EXPECT_LE(seq->length_frames, 48000) << name << " is at most a second";
        auto pcm = render_all(*seq);
        double sum = 0;
        int peak = 0, crossings = 0;
        // Samples are interleaved stereo, so a step of two measures the left channel alone.
        for (std::size_t i = 0; i < pcm.size(); i += 2) {
            sum += double(pcm[i]) * pcm[i];
            peak = std::max(peak, std::abs(int(pcm[i])));
            // Counts sign changes between neighbouring left samples; a brighter sound has more of
            // them.
            if (i >= 2) crossings += (pcm[i - 2] < 0) != (pcm[i] < 0);
        }
        const double rms = std::sqrt(sum / double(pcm.size() / 2)) / 32768.0;
        EXPECT_GT(rms, 0.05) << name;
        EXPECT_LT(peak, 32767) << name;
        // Length, loudness and brightness together tell the effects apart.
        fingerprints.insert({seq->length_frames / 480, std::lround(rms * 50), crossings * 1000 / long(pcm.size())});
    }
    // One less than the names, for the skipped heal_sound; two effects with the same fingerprint
    // would make the set smaller.
    EXPECT_EQ(fingerprints.size(), wanted.size() - 1);
    EXPECT_TRUE(sound_effect("heal_sound"));
    EXPECT_EQ(sound_effect("no_such_sound"), nullptr);
}

TEST(SoundEffects, StreamsAreSharedAndKeepTheirSamples) {
    auto ding = std::static_pointer_cast<SequenceStream>(sound_effect("ding"));
    ASSERT_TRUE(ding);
    EXPECT_EQ(sound_effect("ding"), ding);
    // Rendering is asked for by acquire and waited for before release, so the samples are complete
    // when the last user lets go.
    ding->acquire();
    ding->wait_ready();
    ding->release();
    ASSERT_NE(ding->samples(), nullptr);  // short effects stay rendered
    std::vector<float> out(256 * 2);
    EXPECT_EQ(ding->read(0, 256, out.data()), 256);
}
