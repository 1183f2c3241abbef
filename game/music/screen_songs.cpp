/*
 * Composes the songs of three screens in code and serves them by name as shared streams or as
 * fresh note sequences. Small helpers build the instruments and supply chord tones; each song then
 * writes its accompaniment bar by bar on a grid of sixteenths and closes at a whole number of
 * bars. Two of the songs also lay a written melody over the bars. The extras song is composed once
 * per layer from the same tempo, chords and tune, which is what lets its layers sound together.
 */
#include "game/music/screen_songs.h"

#include <cstdio>

#include "game/music/piece_table.h"
#include "game/music/score.h"

namespace qm::game {
namespace {

// A triad given by its root, from which tone() picks single notes.
struct Chord {
    int root;  // MIDI
    bool minor;
    int tone(int k) const {  // root, third, fifth, octave
        static constexpr int major[] = {0, 4, 7, 12}, minor_[] = {0, 3, 7, 12};
        // The mask keeps the index within the four entries, so 4 gives the root again. For root
        // 57, minor, the tones are 57, 60, 64 and 69.
        return root + (minor ? minor_[k & 3] : major[k & 3]);
    }
};

Instrument pad() {
    Instrument in = make_instrument(Wave::Triangle, {0.35f, 0.0f, 1.0f, 0.6f}, 0.07f);
    in.vibrato_depth = 0.1f;
    return in;
}
Instrument bell(float pan) {
    Instrument in = make_instrument(Wave::Sine, {0.002f, 0.35f, 0.0f, 0.2f}, 0.13f);
    in.pan = pan;
    return in;
}
Instrument soft_bass() { return make_instrument(Wave::Triangle, {0.01f, 0.3f, 0.7f, 0.1f}, 0.26f); }
Instrument pulse(float duty, float volume, float pan) {
    Instrument in = make_instrument(Wave::Pulse, {0.004f, 0.12f, 0.5f, 0.06f}, volume);
    in.duty = duty;
    in.pan = pan;
    in.vibrato_depth = 0.2f;
    return in;
}
Instrument kick() {
    Instrument in = make_instrument(Wave::Sine, {0.001f, 0.12f, 0.0f, 0.03f}, 0.38f);
    in.pitch_drop = 20.0f;
    in.pitch_drop_time = 0.03f;
    return in;
}
Instrument noise(float decay, float hz, float volume) {
    Instrument in = make_instrument(Wave::Noise, {0.001f, decay, 0.0f, 0.02f}, volume);
    in.noise_hz = hz;
    return in;
}

// Plays a melody text from a sixteenth on, `times` times in a row, shifted by `octave` octaves.
void melody(Score& s, const char* text, int from, int times, int instrument, int octave = 0, float velocity = 0.85f) {
    // Set by parse_melody and counts rests too, so each pass starts exactly where the text of the
    // one before it ends.
    int length = 0;
    const std::vector<MelodyNote> notes = parse_melody(text, &length);
    for (int pass = 0; pass < times; ++pass)
        for (const MelodyNote& n : notes)
            s.note(from + pass * length + n.at, n.length, static_cast<float>(n.pitch + 12 * octave), velocity, instrument);
}

// The room: a slow music box over a pad, A minor, 20 bars.
std::shared_ptr<Sequence> room_song() {
    constexpr double kBpm = 88;
    constexpr int kBars = 20;
    // Eight bars of harmony, repeated; the 20 bars run through it two and a half times.
    const Chord chords[] = {{57, true}, {53, false}, {60, false}, {55, false},
                            {57, true}, {53, false}, {55, false}, {52, false}};
    Score s(kBpm);
    const int pi = s.instrument(pad()), bi = s.instrument(bell(-0.3f)), ba = s.instrument(soft_bass()),
              li = s.instrument(pulse(0.25f, 0.1f, 0.15f)), hi = s.instrument(noise(0.04f, 11000.0f, 0.035f));
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& c = chords[bar % 8];
        const int at = bar * 16;
        // Root, third and fifth, held for the whole bar.
        for (int k = 0; k < 3; ++k) s.note(at, 16, static_cast<float>(c.tone(k)), 0.8f, pi);
        // Indices for tone(), one per eighth note. Over the first chord, an octave up, they give
        // 69, 76, 72, 76, 81, 76, 72, 76.
        static constexpr int box[] = {0, 2, 1, 2, 3, 2, 1, 2};
        for (int e = 0; e < 8; ++e) s.note(at + 2 * e, 2, static_cast<float>(c.tone(box[e]) + 12), e % 4 == 0 ? 0.9f : 0.6f, bi);
        // Two octaves below the root, 57 to 33, with the fifth in the second half of the bar. Each
        // note stops a sixteenth early, so the next one is struck apart.
        s.note(at, 7, static_cast<float>(c.root - 24), 0.9f, ba);
        s.note(at + 8, 7, static_cast<float>(c.root - 24 + 7), 0.8f, ba);
        // The melody enters at bar 4 and is eight bars long, so the hats join at its second pass.
        // They fall on the odd sixteenths, between the notes of the music box.
        if (bar >= 12)
            for (int e = 0; e < 8; ++e) s.note(at + 2 * e + 1, 1, 90, 0.6f, hi);
    }
    melody(s,
           "e5.4 c5.2 a4.2 b4.4 c5.4 | a4.6 c5.2 f5.8 | e5.4 g5.4 e5.2 d5.2 c5.4 | d5.8 b4.4 g4.4 | "
           "a4.2 b4.2 c5.4 e5.4 a5.4 | a5.4 g5.2 f5.2 e5.4 c5.4 | d5.4 b4.4 g4.2 a4.2 b4.4 | g#4.8 e4.4 r.4",
           4 * 16, 2, li);
    // The two passes of 128 sixteenths from 64 end at 320, exactly the 20 bars; at 88 beats per
    // minute that is about 54.5 s.
    return s.finish(s.seconds_at(kBars * 16), 0.9f);
}

// The extras screen: one tune, D major, 16 bars, told three ways. Every layer
// has the same tempo, bars and length, so they stay together sample for sample.
constexpr double kExtrasBpm = 112;
// Four bars of opening and three passes of the four-bar tune; changing this means changing the
// number of passes as well.
constexpr int kExtrasBars = 16;
constexpr const char* kExtrasTune =
    "f#5.4 a5.4 d6.4 a5.4 | b5.6 a5.2 f#5.8 | g5.4 b5.4 d6.2 b5.2 g5.4 | a5.6 c#6.2 e6.4 c#6.4";
// One chord per bar, as long as the tune, so each pass meets the same harmony.
const Chord kExtrasChords[] = {{62, false}, {59, true}, {55, false}, {57, false}};

// Takes 0, 1 or 2. The layer chooses which notes are written, but never the tempo or the length.
std::shared_ptr<Sequence> extras_layer(int layer) {
    Score s(kExtrasBpm);
    const int pi = s.instrument(pad()), bi = s.instrument(bell(0.2f)), ba = s.instrument(soft_bass()),
              ar = s.instrument(pulse(0.125f, 0.07f, -0.3f)), le = s.instrument(pulse(0.5f, 0.12f, 0.1f)),
              saw = s.instrument(make_instrument(Wave::Saw, {0.005f, 0.2f, 0.6f, 0.08f}, 0.09f)),
              ki = s.instrument(kick()), sn = s.instrument(noise(0.14f, 5000.0f, 0.12f)),
              hi = s.instrument(noise(0.03f, 12000.0f, 0.05f));
    for (int bar = 0; bar < kExtrasBars; ++bar) {
        const Chord& c = kExtrasChords[bar % 4];
        const int at = bar * 16;
        if (layer == 0) {
            for (int k = 0; k < 3; ++k) s.note(at, 16, static_cast<float>(c.tone(k)), 0.8f, pi);
            s.note(at, 15, static_cast<float>(c.root - 24), 0.8f, ba);
            // One bell note per beat, climbing from the root to the octave, at half velocity so
            // that the tune on the same bell stands out.
            for (int q = 0; q < 4; ++q) s.note(at + 4 * q, 4, static_cast<float>(c.tone(q) + 12), 0.5f, bi);
            // Layer 0 has no arpeggio and no drums.
            continue;
        }
        // Layers 1 and 2: the arpeggio, the bass and the drums.
        static constexpr int order[] = {0, 1, 2, 3, 2, 1};
        // A six-step figure over sixteen steps: it runs twice and then climbs 0, 1, 2, 3 into the
        // next bar, where it starts over.
        for (int k = 0; k < 16; ++k) s.note(at + k, 1, static_cast<float>(c.tone(order[k % 6]) + 12), 0.7f, ar);
        for (int e = 0; e < 8; ++e) {
            // In layer 2 the bass jumps up an octave on every second eighth; in layer 1 it stays
            // on the low root.
            const bool high = layer == 2 && e % 2 == 1;
            s.note(at + 2 * e, 2, static_cast<float>(c.root - 24 + (high ? 12 : 0)), 0.9f, ba);
        }
        for (int q = 0; q < 4; ++q) {
            // Layer 1 has the kick on the first and third beats only. Layer 2 has it on all four,
            // adds the snare on the second and fourth, and puts a quieter hat on the beat.
            if (layer == 2 || q % 2 == 0) s.note(at + 4 * q, 1, 40, 1.0f, ki);
            if (layer == 2 && q % 2 == 1) s.note(at + 4 * q, 1, 60, 0.9f, sn);
            s.note(at + 4 * q + 2, 1, 90, 0.7f, hi);
            if (layer == 2) s.note(at + 4 * q, 1, 90, 0.4f, hi);
        }
    }
    // The tune from the fifth bar to the end, on each layer's own voice.
    if (layer == 0) melody(s, kExtrasTune, 4 * 16, 3, bi, -1, 0.7f);
    // Sixteenth 64 plus three passes of 64 makes 256, the end of bar 16.
    if (layer == 1) melody(s, kExtrasTune, 4 * 16, 3, le);
    if (layer == 2) {
        melody(s, kExtrasTune, 4 * 16, 3, saw);
        // Doubles the saw an octave lower and more softly.
        melody(s, kExtrasTune, 4 * 16, 3, le, -1, 0.6f);
    }
    // The same expression for each layer, 256 * 15 / 112 or about 34.3 s.
    return s.finish(s.seconds_at(kExtrasBars * 16), 0.85f);
}

// The beat test: a kick and a click on every beat (a higher click on each
// bar's first), hats between, a bass on the beats. 16 bars, 32 s.
std::shared_ptr<Sequence> rhythm_song() {
    constexpr int kBars = 16;
    const Chord chords[] = {{60, false}, {57, true}, {53, false}, {55, false}};
    // Uses the public constant, so that beat times worked out from it match the song. A beat lasts
    // 0.5 s and a sixteenth 0.125 s.
    Score s(kRhythmTestBpm);
    Instrument click = make_instrument(Wave::Sine, {0.001f, 0.05f, 0.0f, 0.02f}, 0.18f);
    const int ki = s.instrument(kick()), cl = s.instrument(click), hi = s.instrument(noise(0.03f, 12000.0f, 0.05f)),
              ba = s.instrument(soft_bass()), pi = s.instrument(pad());
    // The beats start in bar 0 with no lead-in; an introduction here would shift each beat away
    // from k * 60 / bpm.
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& c = chords[bar % 4];
        const int at = bar * 16;
        for (int k = 0; k < 3; ++k) s.note(at, 16, static_cast<float>(c.tone(k)), 0.6f, pi);
        for (int q = 0; q < 4; ++q) {
            s.note(at + 4 * q, 1, 40, 1.0f, ki);
            // The first beat's click is an octave above the others.
            s.note(at + 4 * q, 1, q == 0 ? 96.0f : 84.0f, 1.0f, cl);
            s.note(at + 4 * q + 2, 1, 90, 0.6f, hi);
            s.note(at + 4 * q, 3, static_cast<float>(c.root - 24), 0.9f, ba);
        }
    }
    return s.finish(s.seconds_at(kBars * 16), 0.9f);
}

// The layer functions are wrapped in lambdas because make takes no arguments. keep_samples stays
// false, so these songs let go of their samples when no player holds them.
constexpr NamedPiece kPieces[] = {
    {"komnata_achivok", room_song},
    {"extras_layer_0", [] { return extras_layer(0); }},
    {"extras_layer_1", [] { return extras_layer(1); }},
    {"extras_layer_2", [] { return extras_layer(2); }},
    {"rhythm_test", rhythm_song},
};

}  // namespace

std::shared_ptr<AudioStream> screen_song(std::string_view name) {
    if (auto s = piece_stream(kPieces, name)) return s;
    std::fprintf(stderr, "music: no screen song named \"%.*s\"\n", static_cast<int>(name.size()), name.data());
    return nullptr;
}

std::array<std::shared_ptr<AudioStream>, 3> extras_layers() {
    // Goes through the shared streams, so each call returns the same three.
    return {screen_song("extras_layer_0"), screen_song("extras_layer_1"), screen_song("extras_layer_2")};
}

std::vector<std::string> screen_piece_names() { return piece_names(kPieces); }

// Composes the piece on each call and gives null for an unknown name, without the message that
// screen_song prints.
std::shared_ptr<const Sequence> screen_piece_sequence(std::string_view name) { return piece_sequence(kPieces, name); }

}  // namespace qm::game
