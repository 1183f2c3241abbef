#include "game/music/settings_songs.h"

#include <cstdio>

#include "engine/core/random.h"
#include "game/music/piece_table.h"
#include "game/music/score.h"

namespace qm::game {
namespace {

// A seventh chord: its root (MIDI) and the three tones above it, in semitones.
struct Seventh {
    int root;
    int third, fifth, seventh;
};
constexpr Seventh maj7(int r) { return {r, 4, 7, 11}; }
constexpr Seventh min7(int r) { return {r, 3, 7, 10}; }

// The screen's own music: soft seventh chords under a bell that wanders up
// and down them, a round bass and brushed hats; a tune comes in halfway. It
// loops, so its last bar leads back into its first.
std::shared_ptr<Sequence> theme() {
    constexpr double kBpm = 92;
    constexpr int kBars = 24;
    const Seventh chords[] = {maj7(53), min7(52), min7(50), maj7(48)};  // F, Em, Dm, C
    Score s(kBpm);
    Instrument pad = make_instrument(Wave::Triangle, {0.6f, 0.8f, 0.6f, 0.9f}, 0.08f);
    pad.vibrato_depth = 0.08f;
    Instrument bell = make_instrument(Wave::Sine, {0.002f, 0.35f, 0.0f, 0.2f}, 0.12f);
    bell.pitch_drop = 0.3f;
    bell.pan = 0.3f;
    const Instrument bass = make_instrument(Wave::Sine, {0.01f, 0.4f, 0.5f, 0.15f}, 0.3f);
    Instrument hat = make_instrument(Wave::Noise, {0.002f, 0.05f, 0.0f, 0.02f}, 0.035f);
    hat.noise_hz = 10000.0f;
    Instrument tune = make_instrument(Wave::Pulse, {0.02f, 0.3f, 0.5f, 0.2f}, 0.1f);
    tune.duty = 0.125f;
    tune.vibrato_depth = 0.2f;
    tune.pan = -0.2f;
    const int pi = s.instrument(pad), bi = s.instrument(bell), si = s.instrument(bass), hi = s.instrument(hat),
              ti = s.instrument(tune);

    for (int bar = 0; bar < kBars; ++bar) {
        const Seventh& c = chords[bar % 4];
        const int at = bar * 16;
        for (int tone : {0, c.third, c.fifth, c.seventh}) s.note(at, 16, static_cast<float>(c.root + 12 + tone), 0.7f, pi);
        s.note(at, 6, static_cast<float>(c.root - 12), 1, si);
        s.note(at + 8, 6, static_cast<float>(c.root - 5), 0.8f, si);
        // The bell climbs the chord in eighths and comes back down.
        const int climb[] = {0, c.third, c.fifth, c.seventh, 12, c.seventh, c.fifth, c.third};
        for (int k = 0; k < 8; ++k) s.note(at + k * 2, 2, static_cast<float>(c.root + 24 + climb[k]), k == 0 ? 0.9f : 0.6f, bi);
        if (bar >= 4)
            for (int k = 0; k < 4; ++k) s.note(at + k * 4 + 2, 1, 90, k % 2 ? 0.8f : 0.5f, hi);
    }
    int length = 0;
    const auto melody = parse_melody(
        "a5.6 g5.2 e5.8 | g5.4 e5.4 d5.8 | f5.4 e5.2 d5.2 c5.8 | e5.4 d5.4 b4.8 | "
        "a5.4 c6.4 b5.4 g5.4 | a5.6 g5.2 e5.8 | d5.4 f5.4 e5.4 c5.4 | d5.12 r.4",
        &length);
    for (const MelodyNote& n : melody) s.note(8 * 16 + n.at, n.length, static_cast<float>(n.pitch), 0.8f, ti);
    return s.finish(s.seconds_at(kBars * 16), 0.9f);
}

// What tells the three glitch tracks apart; the writing below is shared.
struct GlitchTune {
    double bpm;
    int bars;
    int root;            // MIDI, of a minor key
    Wave lead_wave;
    int crush_levels;    // the lead's bit depth
    int stutter_every;   // every so many sixteenths the lead repeats itself fast
    bool tape_stops;     // the last beat of every fourth bar sinks like a stopped tape
    bool broken_beat;    // drums placed by chance rather than on the beat
    std::uint64_t seed;  // the chance that shapes the lead and the beat
};

std::shared_ptr<Sequence> glitch(const GlitchTune& t) {
    Score s(t.bpm);
    Instrument lead = make_instrument(t.lead_wave, {0.002f, 0.08f, 0.6f, 0.03f}, 0.13f);
    lead.crush_levels = t.crush_levels;
    lead.duty = 0.3f;
    lead.pwm_depth = 0.2f;
    lead.pwm_rate = 3.0f;
    lead.glide = 0.2f;
    Instrument bass = make_instrument(Wave::Saw, {0.002f, 0.12f, 0.4f, 0.04f}, 0.2f);
    bass.crush_levels = 8;
    bass.pitch_drop = 5.0f;
    Instrument kick = make_instrument(Wave::Sine, {0.001f, 0.1f, 0.0f, 0.02f}, 0.4f);
    kick.pitch_drop = 24.0f;
    Instrument snare = make_instrument(Wave::Noise, {0.001f, 0.1f, 0.0f, 0.03f}, 0.15f);
    snare.noise_hz = 3000.0f;
    snare.crush_levels = 6;
    Instrument zap = make_instrument(Wave::Pulse, {0.001f, 0.05f, 0.0f, 0.01f}, 0.08f);
    zap.pitch_drop = 36.0f;
    zap.pitch_drop_time = 0.01f;
    const int li = s.instrument(lead), bi = s.instrument(bass), ki = s.instrument(kick), si = s.instrument(snare),
              zi = s.instrument(zap);

    Random rng(t.seed);
    const int minor[] = {0, 2, 3, 5, 7, 8, 10, 12, 14, 15};
    const int roots[] = {0, -4, 3, -2};  // i, VI, III, VII
    for (int bar = 0; bar < t.bars; ++bar) {
        const int at = bar * 16;
        const int root = t.root + roots[bar % 4];
        const bool stop = t.tape_stops && bar % 4 == 3;
        for (int k = 0; k < 16; k += 2) {
            const float p = static_cast<float>(root - 24 + (k % 8 == 6 ? 12 : 0));
            if (stop && k >= 12) s.note(at + k, 2, p - 12, 0.9f, bi, p);  // the tape runs down
            else s.note(at + k, 2, p, 0.9f, bi);
        }
        // Drums: on the beat, or scattered by chance with the kick kept on the one.
        for (int k = 0; k < 16; ++k) {
            const bool kick_here = t.broken_beat ? k == 0 || rng.chance(0.2) : k % 4 == 0;
            const bool snare_here = t.broken_beat ? !kick_here && rng.chance(0.25) : k % 8 == 4;
            if (kick_here) s.note(at + k, 1, 36, 1, ki);
            if (snare_here) s.note(at + k, 1, 62, 0.9f, si);
            if (rng.chance(0.08)) s.note(at + k, 1, static_cast<float>(84 + rng.randi_range(0, 12)), 0.7f, zi);
        }
        if (bar < 2) continue;
        // The lead: steps of the scale in eighths, now and then stuttering in 32nds.
        for (int k = 0; k < 16; k += 2) {
            const float p = static_cast<float>(t.root + 12 + minor[rng.randi_range(0, 9)]);
            if (t.stutter_every > 0 && (at + k) % t.stutter_every == 0) {
                for (int r = 0; r < 4; ++r) s.note(at + k + r * 0.5, 0.4, p, 0.9f - 0.15f * r, li);
            } else {
                s.note(at + k, 2, p, 0.8f, li, rng.chance(0.3) ? p + 7 : 0.0f);
            }
        }
    }
    return s.finish(s.seconds_at(t.bars * 16), 0.8f);
}

constexpr GlitchTune kGlitch1{150, 20, 57, Wave::Saw, 6, 24, false, false, 0x6c17c401};
constexpr GlitchTune kGlitch2{128, 18, 52, Wave::Pulse, 10, 0, true, false, 0x6c17c402};
constexpr GlitchTune kGlitch3{172, 28, 62, Wave::Triangle, 4, 40, false, true, 0x6c17c403};

constexpr NamedPiece kPieces[] = {
    {"settings_theme", theme},
    {"settings_glitch_1", [] { return glitch(kGlitch1); }},
    {"settings_glitch_2", [] { return glitch(kGlitch2); }},
    {"settings_glitch_3", [] { return glitch(kGlitch3); }},
};

}  // namespace

std::vector<std::string> settings_song_names() { return piece_names(kPieces); }

std::shared_ptr<const Sequence> settings_song_sequence(std::string_view name) { return piece_sequence(kPieces, name); }

std::shared_ptr<AudioStream> settings_song(std::string_view name) {
    if (auto s = piece_stream(kPieces, name)) return s;
    std::fprintf(stderr, "music: the settings screen has no piece named \"%.*s\"\n", static_cast<int>(name.size()),
                 name.data());
    return nullptr;
}

}  // namespace qm::game
