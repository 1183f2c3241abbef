/*
 * Composes the menus' songs and a few of their sounds as note sequences and hands them out by
 * name. The three songs share one composing function that reads a description of each tune, while
 * the short pieces place their notes directly in seconds. A table ties each name to its composing
 * function, and requests for streams, sequences and names go through it. A stream request composes
 * a piece once and then returns the same stream, whereas a sequence request composes it afresh.
 */
#include "game/music/menu_songs.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "game/music/piece_table.h"
#include "game/music/score.h"
#include "game/sound/sequence_builder.h"
#include "game/sound/sound_effects.h"

namespace qm::game {
namespace {

// One chord per bar: its root (MIDI) and whether it is minor.
struct Chord {
    // The bass plays twelve semitones below this, so 62 gives a bass note of 50.
    int root;
    bool minor;
};

// What tells the three songs apart; the writing below is shared.
struct MenuTune {
    double bpm;
    // Must not be empty, since the bar number is taken modulo its size; with four chords, bar 33
    // gets index 1.
    std::vector<Chord> chords;        // one per bar, repeated to fill the song
    const char* lead;                 // melody text, sixteenths
    // Includes the two opening bars, which have neither drums nor lead.
    int bars;
    Wave lead_wave;
    float lead_duty;
    Wave arp_wave;
    int arp_octave;                   // semitones above the root
    bool drums_half_time;             // calmer: the snare on beat 3 only
    float gain;
};

// Lays the accompaniment bar by bar, then the lead across the bars as one run. Positions are in
// sixteenths, sixteen to the bar, and Score turns each into 15 / bpm seconds, so the tempo changes
// no position here.
std::shared_ptr<Sequence> compose(const MenuTune& t) {
    Score s(t.bpm);
    Instrument lead = make_instrument(t.lead_wave, {0.005f, 0.2f, 0.55f, 0.08f}, 0.16f);
    lead.duty = t.lead_duty;
    lead.vibrato_depth = 0.25f;
    lead.pan = 0.1f;
    Instrument arp = make_instrument(t.arp_wave, {0.002f, 0.09f, 0.2f, 0.04f}, 0.09f);
    arp.duty = 0.25f;
    arp.pan = -0.25f;
    const Instrument bass = make_instrument(Wave::Triangle, {0.004f, 0.15f, 0.8f, 0.05f}, 0.3f);
    Instrument kick = make_instrument(Wave::Sine, {0.001f, 0.09f, 0.0f, 0.02f}, 0.35f);
    kick.pitch_drop = 18.0f;
    kick.pitch_drop_time = 0.025f;
    Instrument hat = make_instrument(Wave::Noise, {0.001f, 0.03f, 0.0f, 0.01f}, 0.05f);
    hat.noise_hz = 12000.0f;
    Instrument snare = make_instrument(Wave::Noise, {0.001f, 0.12f, 0.0f, 0.03f}, 0.12f);
    snare.noise_hz = 5000.0f;
    // Registered once their fields are set; the notes below name an instrument by the index
    // returned here.
    const int li = s.instrument(lead), ai = s.instrument(arp), bi = s.instrument(bass), ki = s.instrument(kick),
              hi = s.instrument(hat), si = s.instrument(snare);

    for (int bar = 0; bar < t.bars; ++bar) {
        const Chord& c = t.chords[bar % t.chords.size()];
        const int base = bar * 16;
        const int third = c.minor ? 3 : 4;
        // Root, third, fifth and octave in semitones. With root 62, major, and arp_octave 12 the
        // arpeggio moves over 74, 78, 81 and 86.
        const int tones[] = {0, third, 7, 12};
        // Bass: root on the beats, the fifth pushing into the next bar.
        for (int q = 0; q < 4; ++q) s.note(base + q * 4, 3, static_cast<float>(c.root - 12 + (q == 3 ? 7 : 0)), 0.9f, bi);
        // Arpeggio: up and down the chord in sixteenths, softly.
        static constexpr int order[] = {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0, 2, 1, 3};
        // The first sixteenth of each beat is louder, which keeps the beat audible in the two bars
        // without drums.
        for (int k = 0; k < 16; ++k)
            s.note(base + k, 1, static_cast<float>(c.root + t.arp_octave + tones[order[k]]), k % 4 == 0 ? 0.9f : 0.6f, ai);
        // Drums, after the first two bars.
        if (bar < 2) continue;
        // q counts the beats from 0. Full time has the kick on 0 and 2 and the snare on 1 and 3;
        // half time has one kick on 0 and one snare on 2. The hat falls halfway between beats in
        // both.
        for (int q = 0; q < 4; ++q) {
            if (q == 0 || (!t.drums_half_time && q == 2)) s.note(base + q * 4, 1, 40, 1, ki);
            const bool snare_here = t.drums_half_time ? q == 2 : (q == 1 || q == 3);
            if (snare_here) s.note(base + q * 4, 1, 60, 0.9f, si);
            s.note(base + q * 4 + 2, 1, 90, 0.7f, hi);
        }
    }
    // The lead comes in after the introduction and plays twice.
    int length = 0;
    // length also counts rests, so a rest at the end of the text delays the second pass as
    // written.
    const std::vector<MelodyNote> melody = parse_melody(t.lead, &length);
    // Starts at sixteenth 32, where the drums enter. A text with no length plays nothing, and
    // notes that would start at or after the song's end are dropped.
    for (int pass = 0; pass < 2 && length > 0; ++pass)
        for (const MelodyNote& n : melody)
            if (32 + pass * length + n.at < t.bars * 16)
                s.note(32 + pass * length + n.at, n.length, static_cast<float>(n.pitch), 0.85f, li);
    // The length is a whole number of bars and not the end of the last note, so a repeat comes in
    // on the beat.
    return s.finish(s.seconds_at(t.bars * 16), t.gain);
}

// Hiss with a slow rising whistle, before the third theme.
std::shared_ptr<Sequence> intro_noise() {
    SequenceBuilder b;
    Instrument hiss = make_instrument(Wave::Noise, {0.8f, 0.0f, 1.0f, 0.5f}, 0.08f);
    hiss.noise_hz = 9000.0f;
    Instrument whistle = make_instrument(Wave::Sine, {1.5f, 0.0f, 1.0f, 1.0f}, 0.05f);
    whistle.glide = 3.0f;
    whistle.vibrato_depth = 0.3f;
    const int h = b.instrument(hiss), w = b.instrument(whistle);
    b.note(0.0, 5.5, 60, 1, h);
    // The last argument is the pitch the whistle slides from: 72 up to 84, one octave.
    b.note(0.5, 4.5, 84, 1, w, 72);
    return b.finish(6.0);
}

// The melody is 128 sixteenths long, so its two passes cover sixteenths 32 to 288 and bars 18 to
// 33 carry the accompaniment alone. The song lasts 544 * 15 / 126, about 64.8 s.
const MenuTune kOg{126,
                   {{62, false}, {57, false}, {59, true}, {55, false}},
                   "f#5.4 e5.2 d5.2 e5.4 a4.4 | b4.2 c#5.2 d5.4 e5.2 f#5.2 e5.4 | d5.3 c#5.1 b4.4 d5.4 g5.4 | "
                   "f#5.6 e5.2 d5.8 | a5.4 f#5.2 d5.2 e5.4 c#5.4 | d5.2 e5.2 f#5.4 b4.8 | g5.4 f#5.4 e5.4 d5.4 | "
                   "e5.8 r.8",
                   34, Wave::Pulse, 0.5f, Wave::Pulse, 12, false, 0.9f};

// The one tune in half time, with its arpeggio on a triangle wave; 544 sixteenths at 112 last
// about 72.9 s.
const MenuTune kKelvo{112,
                      {{57, true}, {53, false}, {60, false}, {55, false}},
                      "a4.2 c5.2 e5.4 d5.2 c5.2 | b4.4 c5.4 g4.8 | f4.2 a4.2 c5.4 e5.4 d5.4 | c5.8 r.4 b4.4 | "
                      "a4.2 c5.2 e5.4 g5.4 f5.2 e5.2 | d5.8 e5.4 c5.4 | a4.4 b4.4 c5.4 d5.4 | e5.12 r.4",
                      34, Wave::Pulse, 0.25f, Wave::Triangle, 12, true, 0.9f};

// The arpeggio offset is 0, so the first chord sounds at 64, 68, 71 and 76, below most of the
// lead.
const MenuTune kLunvesse{132,
                         {{64, false}, {61, true}, {57, false}, {59, false}},
                         "g#5.2 b5.2 e6.4 d#6.2 b5.2 | c#6.4 g#5.4 a5.8 | f#5.2 a5.2 c#6.4 b5.4 a5.4 | "
                         "g#5.8 f#5.8 | e5.4 g#5.4 b5.4 e6.4 | c#6.6 b5.2 a5.8 | f#5.4 g#5.4 a5.4 b5.4 | g#5.12 r.4",
                         34, Wave::Pulse, 0.125f, Wave::Pulse, 0, false, 0.85f};

// A dull two-note buzz: the quit panel opening or closing.
std::shared_ptr<Sequence> cantselect() {
    SequenceBuilder b;
    Instrument in = make_instrument(Wave::Pulse, {0.002f, 0.05f, 0.5f, 0.03f}, 0.25f);
    in.duty = 0.25f;
    const int i = b.instrument(in);
    b.note(0.0, 0.05, 50, 1, i);
    // Three semitones lower, and 0.01 s after the first note ends, so the two are heard apart.
    b.note(0.06, 0.07, 47, 1, i);
    return b.finish(0.2);
}

// A falling, wobbling chuckle in five steps, with a low growl underneath.
std::shared_ptr<Sequence> evil_laugh() {
    SequenceBuilder b;
    Instrument laugh = make_instrument(Wave::Saw, {0.01f, 0.08f, 0.6f, 0.06f}, 0.22f);
    laugh.vibrato_depth = 0.8f;
    laugh.vibrato_rate = 9.0f;
    laugh.vibrato_delay = 0.0f;
    laugh.crush_levels = 12;
    Instrument growl = make_instrument(Wave::Triangle, {0.05f, 0.4f, 0.6f, 0.3f}, 0.3f);
    growl.noise_mix = 0.3f;
    growl.noise_hz = 900.0f;
    const int v = b.instrument(laugh), g = b.instrument(growl);
    const float steps[] = {62, 60, 58, 55, 51};
    // The steps start 0.2 s apart and last 0.13 s, which leaves gaps between them. Each slides
    // down from two semitones above, and the velocity falls from 1.0 to 0.6.
    for (int k = 0; k < 5; ++k) b.note(0.05 + 0.2 * k, 0.13, steps[k], 1.0f - 0.1f * k, v, steps[k] + 2);
    // Outlasts the last step, which ends at 0.98 s.
    b.note(0.0, 1.3, 33, 1, g);
    return b.finish(1.8);
}

// A noisy sweep downward: the progress erased.
std::shared_ptr<Sequence> erase() {
    SequenceBuilder b;
    Instrument hiss = make_instrument(Wave::Noise, {0.005f, 0.3f, 0.2f, 0.2f}, 0.3f);
    hiss.noise_hz = 6000.0f;
    Instrument tone = make_instrument(Wave::Pulse, {0.002f, 0.2f, 0.3f, 0.1f}, 0.2f);
    tone.duty = 0.125f;
    tone.glide = 0.5f;
    const int n = b.instrument(hiss), t = b.instrument(tone);
    b.note(0.0, 0.4, 60, 1, n);
    // Slides from 76 down to 40, three octaves, and ends 0.1 s after the hiss.
    b.note(0.0, 0.5, 40, 1, t, 76);
    return b.finish(0.9);
}

// Everything the menu plays that is its own; the short sounds keep their samples.
constexpr NamedPiece kPieces[] = {
    {"menu_og", [] { return compose(kOg); }, false},
    {"menu_in_kelvo_style", [] { return compose(kKelvo); }, false},
    {"menu_lunvesse", [] { return compose(kLunvesse); }, false},
    {"intro_noise", intro_noise, false},
    {"cantselect", cantselect, true},
    {"evil_laugh", evil_laugh, true},
    {"erase", erase, true},
};

std::shared_ptr<AudioStream> menu_piece(std::string_view name) {
    if (auto s = piece_stream(kPieces, name)) return s;
    // A string_view need not end in a zero byte, so the length is passed along with the pointer.
    std::fprintf(stderr, "music: nothing of the menu is named \"%.*s\"\n", static_cast<int>(name.size()), name.data());
    return nullptr;
}

}  // namespace

// Takes any name in the table, the short sounds included.
std::shared_ptr<AudioStream> menu_song(std::string_view name) { return menu_piece(name); }

// Lists the table alone; the shared effects that menu_sound also finds are not in it.
std::vector<std::string> menu_piece_names() { return piece_names(kPieces); }

// Unlike the stream lookups, this gives null for an unknown name without a line on stderr.
std::shared_ptr<const Sequence> menu_piece_sequence(std::string_view name) { return piece_sequence(kPieces, name); }

std::shared_ptr<AudioStream> menu_sound(std::string_view name) {
    const auto& shared = sound_effect_names();
    // The shared effects come first, so a name found in both places plays the shared one.
    if (std::find(shared.begin(), shared.end(), name) != shared.end()) return sound_effect(name);
    return menu_piece(name);
}

}  // namespace qm::game
