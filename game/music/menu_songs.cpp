#include "game/music/menu_songs.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "game/music/score.h"
#include "game/sound/sequence_stream.h"

namespace qm::game {
namespace {

// One chord per bar: its root (MIDI) and whether it is minor.
struct Chord {
    int root;
    bool minor;
};

// What tells the three songs apart; the writing below is shared.
struct MenuTune {
    double bpm;
    std::vector<Chord> chords;        // one per bar, repeated to fill the song
    const char* lead;                 // melody text, sixteenths
    int bars;
    Wave lead_wave;
    float lead_duty;
    Wave arp_wave;
    int arp_octave;                   // semitones above the root
    bool drums_half_time;             // calmer: the snare on beat 3 only
    float gain;
};

std::shared_ptr<Sequence> compose(const MenuTune& t) {
    Score s(t.bpm);
    Instrument lead;
    lead.wave = t.lead_wave;
    lead.duty = t.lead_duty;
    lead.env = {0.005f, 0.2f, 0.55f, 0.08f};
    lead.vibrato_depth = 0.25f;
    lead.volume = 0.16f;
    lead.pan = 0.1f;
    Instrument arp;
    arp.wave = t.arp_wave;
    arp.duty = 0.25f;
    arp.env = {0.002f, 0.09f, 0.2f, 0.04f};
    arp.volume = 0.09f;
    arp.pan = -0.25f;
    Instrument bass;
    bass.wave = Wave::Triangle;
    bass.env = {0.004f, 0.15f, 0.8f, 0.05f};
    bass.volume = 0.3f;
    Instrument kick;
    kick.wave = Wave::Sine;
    kick.env = {0.001f, 0.09f, 0.0f, 0.02f};
    kick.pitch_drop = 18.0f;
    kick.pitch_drop_time = 0.025f;
    kick.volume = 0.35f;
    Instrument hat;
    hat.wave = Wave::Noise;
    hat.noise_hz = 12000.0f;
    hat.env = {0.001f, 0.03f, 0.0f, 0.01f};
    hat.volume = 0.05f;
    Instrument snare;
    snare.wave = Wave::Noise;
    snare.noise_hz = 5000.0f;
    snare.env = {0.001f, 0.12f, 0.0f, 0.03f};
    snare.volume = 0.12f;
    const int li = s.instrument(lead), ai = s.instrument(arp), bi = s.instrument(bass), ki = s.instrument(kick),
              hi = s.instrument(hat), si = s.instrument(snare);

    for (int bar = 0; bar < t.bars; ++bar) {
        const Chord& c = t.chords[bar % t.chords.size()];
        const int base = bar * 16;
        const int third = c.minor ? 3 : 4;
        const int tones[] = {0, third, 7, 12};
        // Bass: root on the beats, the fifth pushing into the next bar.
        for (int q = 0; q < 4; ++q) s.note(base + q * 4, 3, static_cast<float>(c.root - 12 + (q == 3 ? 7 : 0)), 0.9f, bi);
        // Arpeggio: up and down the chord in sixteenths, softly.
        static constexpr int order[] = {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0, 2, 1, 3};
        for (int k = 0; k < 16; ++k)
            s.note(base + k, 1, static_cast<float>(c.root + t.arp_octave + tones[order[k]]), k % 4 == 0 ? 0.9f : 0.6f, ai);
        // Drums, after the first two bars.
        if (bar < 2) continue;
        for (int q = 0; q < 4; ++q) {
            if (q == 0 || (!t.drums_half_time && q == 2)) s.note(base + q * 4, 1, 40, 1, ki);
            const bool snare_here = t.drums_half_time ? q == 2 : (q == 1 || q == 3);
            if (snare_here) s.note(base + q * 4, 1, 60, 0.9f, si);
            s.note(base + q * 4 + 2, 1, 90, 0.7f, hi);
        }
    }
    // The lead comes in after the introduction and plays twice.
    int length = 0;
    const std::vector<MelodyNote> melody = parse_melody(t.lead, &length);
    for (int pass = 0; pass < 2 && length > 0; ++pass)
        for (const MelodyNote& n : melody)
            if (32 + pass * length + n.at < t.bars * 16)
                s.note(32 + pass * length + n.at, n.length, static_cast<float>(n.pitch), 0.85f, li);
    return s.finish(s.seconds_at(t.bars * 16), t.gain);
}

// Hiss with a slow rising whistle, before the third theme.
std::shared_ptr<Sequence> intro_noise() {
    SequenceBuilder b;
    Instrument hiss;
    hiss.wave = Wave::Noise;
    hiss.noise_hz = 9000.0f;
    hiss.env = {0.8f, 0.0f, 1.0f, 0.5f};
    hiss.volume = 0.08f;
    Instrument whistle;
    whistle.wave = Wave::Sine;
    whistle.env = {1.5f, 0.0f, 1.0f, 1.0f};
    whistle.glide = 3.0f;
    whistle.vibrato_depth = 0.3f;
    whistle.volume = 0.05f;
    const int h = b.instrument(hiss), w = b.instrument(whistle);
    b.note(0.0, 5.5, 60, 1, h);
    b.note(0.5, 4.5, 84, 1, w, 72);
    return b.finish(6.0);
}

const MenuTune kOg{126,
                   {{62, false}, {57, false}, {59, true}, {55, false}},
                   "f#5.4 e5.2 d5.2 e5.4 a4.4 | b4.2 c#5.2 d5.4 e5.2 f#5.2 e5.4 | d5.3 c#5.1 b4.4 d5.4 g5.4 | "
                   "f#5.6 e5.2 d5.8 | a5.4 f#5.2 d5.2 e5.4 c#5.4 | d5.2 e5.2 f#5.4 b4.8 | g5.4 f#5.4 e5.4 d5.4 | "
                   "e5.8 r.8",
                   34, Wave::Pulse, 0.5f, Wave::Pulse, 12, false, 0.9f};

const MenuTune kKelvo{112,
                      {{57, true}, {53, false}, {60, false}, {55, false}},
                      "a4.2 c5.2 e5.4 d5.2 c5.2 | b4.4 c5.4 g4.8 | f4.2 a4.2 c5.4 e5.4 d5.4 | c5.8 r.4 b4.4 | "
                      "a4.2 c5.2 e5.4 g5.4 f5.2 e5.2 | d5.8 e5.4 c5.4 | a4.4 b4.4 c5.4 d5.4 | e5.12 r.4",
                      34, Wave::Pulse, 0.25f, Wave::Triangle, 12, true, 0.9f};

const MenuTune kLunvesse{132,
                         {{64, false}, {61, true}, {57, false}, {59, false}},
                         "g#5.2 b5.2 e6.4 d#6.2 b5.2 | c#6.4 g#5.4 a5.8 | f#5.2 a5.2 c#6.4 b5.4 a5.4 | "
                         "g#5.8 f#5.8 | e5.4 g#5.4 b5.4 e6.4 | c#6.6 b5.2 a5.8 | f#5.4 g#5.4 a5.4 b5.4 | g#5.12 r.4",
                         34, Wave::Pulse, 0.125f, Wave::Pulse, 0, false, 0.85f};

}  // namespace

std::shared_ptr<const Sequence> menu_song_sequence(std::string_view name) {
    if (name == "menu_og") return compose(kOg);
    if (name == "menu_in_kelvo_style") return compose(kKelvo);
    if (name == "menu_lunvesse") return compose(kLunvesse);
    if (name == "intro_noise") return intro_noise();
    return nullptr;
}

std::shared_ptr<AudioStream> menu_song(std::string_view name) {
    static std::map<std::string, std::weak_ptr<AudioStream>, std::less<>> alive;
    if (auto it = alive.find(name); it != alive.end())
        if (auto s = it->second.lock()) return s;
    auto seq = menu_song_sequence(name);
    if (!seq) {
        std::fprintf(stderr, "music: no menu song named \"%.*s\"\n", static_cast<int>(name.size()), name.data());
        return nullptr;
    }
    std::shared_ptr<AudioStream> s = std::make_shared<SequenceStream>(std::move(seq), false);
    alive[std::string(name)] = s;
    return s;
}

}  // namespace qm::game
