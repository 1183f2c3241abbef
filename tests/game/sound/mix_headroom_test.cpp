// The loudest song with the loudest effects at full level on top: the real
// mixer never clips.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_player.h"
#include "engine/audio/mixer.h"
#include "engine/audio/null/null_audio_device.h"
#include "engine/audio/pcm_stream.h"
#include "game/music/songs.h"
#include "game/sound/audio_setup.h"
#include "game/sound/sequence.h"
#include "game/sound/sound_effects.h"

using namespace qm;
using namespace qm::game;

namespace {

constexpr int kRate = 48000;

// Seconds [from, from + seconds) of a song as a ready stream.
std::shared_ptr<AudioStream> passage(const std::string& name, double from, double seconds) {
    auto seq = song_sequence(name);
    std::vector<std::int16_t> pcm(static_cast<std::size_t>(seconds * kRate) * 2);
    render_pcm(*seq, static_cast<std::int64_t>(from * kRate), static_cast<int>(pcm.size() / 2), pcm.data());
    return PcmStream::from_samples(kRate, pcm);
}

double peak_dbfs(const std::vector<std::int16_t>& pcm) {
    int peak = 0;
    for (auto v : pcm) peak = std::max(peak, std::abs(int(v)));
    return 20 * std::log10(peak / 32767.0);
}

}  // namespace

TEST(MixHeadroom, EffectsAreRenderedUnderMinusOneDbfs) {
    for (const auto& name : sound_effect_names()) EXPECT_LE(peak_dbfs(render_all(*sound_effect_sequence(name))), -1.0) << name;
}

// The battle's loudest second (the sung song's theme coming in at 18 s) at
// the louder song choice's 0 dB and at the usual -3 dB, with slams, blasts,
// cracks and hits piling up over it at full level.
TEST(MixHeadroom, TheLoudestSongUnderABurstOfTheLoudestEffectsNeverClips) {
    const auto song = passage("singing_qmk_rus_1", 17.5, 2.0);
    for (double song_db : {0.0, -3.0}) {
        OfflineAudioDevice* device = new OfflineAudioDevice(kRate);
        Mixer mixer{std::unique_ptr<AudioDevice>(device)};
        add_game_buses(mixer);
        SceneTree tree;
        tree.set_service<Mixer>(&mixer);
        tree.add_server(&mixer);
        auto* bgm = tree.root()->make_child<AudioPlayer>("bgm");
        bgm->set_stream(song);
        bgm->set_volume_db(song_db);
        bgm->play();
        std::vector<AudioPlayer*> fx;
        for (const char* name : {"slam", "slam", "blast", "break1", "healsound", "hurtsound", "break2"}) {
            fx.push_back(tree.root()->make_child<AudioPlayer>(name));
            fx.back()->set_stream(sound_effect(name));
            fx.back()->stream()->wait_ready();  // made on the workers; the burst needs all of it
        }
        std::vector<float> out(static_cast<std::size_t>(kRate) / 10 * 2);
        int clipped = 0;
        float loudest = 0;
        for (int tenth = 0; tenth < 20; ++tenth) {
            // Every tenth of a second another effect starts (the slams twice as often).
            fx[tenth % fx.size()]->play();
            if (tenth % 2) fx[0]->play();
            mixer.render(out.data(), static_cast<int>(out.size() / 2));
            for (float s : out) {
                clipped += std::fabs(s) >= 1.0f;
                loudest = std::max(loudest, std::fabs(s));
            }
        }
        EXPECT_EQ(clipped, 0) << "song at " << song_db << " dB";
        EXPECT_GT(loudest, 0.8f) << "the mix is loud, not silenced";
    }
}
