/*
 * Turns a Piece and an Arrangement into a Sequence by writing notes into a Score. The Composer
 * registers the instruments, then walks the form: chords become pad, bass, arpeggio and drum notes
 * bar by bar, while melodies are only collected in melody_. After the last section the lead plays
 * that list, then the closing chord and the timed cues are added and the Score is finished.
 * Positions count sixteenths from the start, sixteen to a bar, except in sung_line() and cue(),
 * which place notes in seconds. Random choices share one Dice, so the order of draws shapes the
 * result.
 */
#include "game/music/composer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "game/music/score.h"
#include "game/music/sung_lines.h"

namespace qm::game {

namespace {

// ---- harmony

struct Chord {
    // The defaults make D minor, which is also what parse_chord() and chord_at() fall back on.
    int root = 2;  // pitch class
    bool minor = true;
    // The sum can pass 11, as with the fifth of A, 9 + 7 = 16, so callers reduce it modulo 12.
    int tone(int i) const {  // 0 root, 1 third, 2 fifth
        static constexpr int kMinor[] = {0, 3, 7}, kMajor[] = {0, 4, 7};
        return root + (minor ? kMinor[i] : kMajor[i]);
    }
};

// Matches the root as a prefix and reads a trailing m as minor; other suffixes are ignored and
// give a major chord. An unknown root is reported and replaced by the default chord, so composing
// goes on.
Chord parse_chord(const std::string& s) {
    // Two-letter roots first, so "C#" is not read as "C".
    static const std::pair<const char*, int> kRoots[] = {{"Bb", 10}, {"Eb", 3}, {"Ab", 8}, {"C#", 1}, {"F#", 6},
                                                         {"G#", 8},  {"C", 0},  {"D", 2},  {"E", 4},  {"F", 5},
                                                         {"G", 7},   {"A", 9},  {"B", 11}};
    for (auto [name, pc] : kRoots)
        if (s.rfind(name, 0) == 0) return {pc, s.size() > std::string(name).size() && s.back() == 'm'};
    std::fprintf(stderr, "music: unknown chord \"%s\"\n", s.c_str());
    return {};
}

// The chord tones within [lo, lo + 12), lowest first.
std::vector<int> voicing(const Chord& c, int lo) {
    std::vector<int> v;
    // The extra + 12 and second % 12 are there because % keeps the sign of a negative number in
    // C++. For D minor from 57, the tones 2, 5 and 9 land on 62, 65 and 57, sorted to 57, 62, 65.
    for (int i = 0; i < 3; ++i) v.push_back(lo + ((c.tone(i) - lo) % 12 + 12) % 12);
    std::sort(v.begin(), v.end());
    return v;
}

// The highest chord tone at least a whole tone below `pitch`.
int under(const Chord& c, int pitch) {
    // Tries twelve neighbouring pitches, which cover all pitch classes, so a chord tone turns up.
    // Under 81 in D minor it passes 79 and 78 and returns 77.
    for (int p = pitch - 2; p > pitch - 14; --p)
        for (int i = 0; i < 3; ++i)
            if (((p - c.tone(i)) % 12 + 12) % 12 == 0) return p;
    return pitch - 12;
}

// A small fixed random stream, so the glitches are the same in every render.
struct Dice {
    // The state must not be zero: shifts and xors would keep it at zero for good.
    std::uint32_t s = 0x2545F491u;
    // Returns 0 to n - 1, so n has to be positive. Each call advances the state, so an added or
    // removed roll changes all the random notes after it.
    int roll(int n) {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return static_cast<int>(s % static_cast<std::uint32_t>(n));
    }
};

// ---- drums: one letter per sixteenth, x full, o soft, . none

struct Beat {
    const char* kick;
    const char* snare;
    const char* hat;
    const char* open;
};

// Patterns are sixteen letters long, one bar. The empty strings at the end make pattern() play
// nothing for a style outside the switch.
Beat beat_for(DrumStyle d) {
    switch (d) {
        case DrumStyle::Rock: return {"x.....x.x.......", "....x.......x..o", "x.x.x.x.x.x.x.x.", "................"};
        case DrumStyle::FourOnTheFloor: return {"x...x...x...x...", "....x.......x...", ".o.o.o.o.o.o.o.o", "..x...x...x...x."};
        case DrumStyle::HalfTime: return {"x.........x.....", "........x.......", "x.x.x.x.x.x.x.x.", "..............x."};
        case DrumStyle::Breakbeat: return {"x..x......x.....", "....x..o.o..x..o", "xoxoxoxoxoxoxoxo", "................"};
        case DrumStyle::Drive: return {"x...x...x...x.x.", "....x.......x...", "xoxoxoxoxoxoxoxo", "..x.......x....."};
    }
    return {"", "", "", ""};
}

class Composer {
public:
    // Registers the instruments and keeps their ids. The twin, the echo and the body exist only
    // when the arrangement asks for them, so the lead code must test the same conditions before
    // using those ids.
    Composer(const Piece& piece, const Arrangement& a) : p_(piece), a_(a), sc_(piece.bpm) {
        lead_ = sc_.instrument(a.lead);
        if (a.lead_double != 0) {
            Instrument twin = a.lead;
            // Mirrors the lead's pan, so the pair spreads to both sides.
            twin.pan = -a.lead.pan;
            lead_twin_ = sc_.instrument(twin);
        }
        if (a.echo) {
            Instrument e = a.lead;
            // Half the lead's pan, mirrored and then shifted by -0.4, which keeps the echo apart
            // from the lead: 0.2 becomes -0.5.
            e.pan = -a.lead.pan * 0.5f - 0.4f;
            echo_ = sc_.instrument(e);
        }
        if (a.sung) body_ = sc_.instrument(a.voice_body);
        harmony_ = sc_.instrument(a.harmony);
        bass_ = sc_.instrument(a.bass);
        arp_ = sc_.instrument(a.arp);
        pad_ = sc_.instrument(a.pad);
        bell_ = sc_.instrument(a.bell);
        kick_ = sc_.instrument(a.kick);
        snare_ = sc_.instrument(a.snare);
        hat_ = sc_.instrument(a.hat);
        open_ = sc_.instrument(a.open_hat);
        crash_ = sc_.instrument(a.crash);
        riser_ = sc_.instrument(a.riser);
        // Noise drums take their colour from the pitch: it sets the rate of the noise.
        drum_pitch_ = {{kick_, 33.0f}, {snare_, 50.0f}, {hat_, 127.0f}, {open_, 124.0f}, {crash_, 118.0f}};
    }

    // Sections come first because they fill melody_ and intro_enters_, which the lead reads. Call
    // it once per Composer: a second run would add the melody and the notes again.
    std::shared_ptr<Sequence> compose() {
        for (const Section& s : p_.form) section(s);
        lead_line();
        final_hit();
        for (const Cue& c : p_.cues) cue(c);
        return sc_.finish(p_.seconds, a_.gain);
    }

private:
    void section(const Section& s) {
        std::istringstream in(s.chords);
        std::string name;
        std::vector<Chord> chords;
        while (in >> name) chords.push_back(parse_chord(name));
        // The first sixteenth of the bar where bar_of() brings in the intro's bass; both use a
        // third of the length and must agree. With twelve bars from 0 this is bar 4, sixteenth 64.
        if (s.part == Part::Intro) intro_enters_ = (s.bar0 + s.bars / 3) * 16;
        // A wrong chord or sixteenth count is reported on stderr but does not stop the composing.
        if (static_cast<int>(chords.size()) != s.bars) std::fprintf(stderr, "music: bar %d: chord count\n", s.bar0);
        if (s.melody) {
            int total = 0;
            // Note positions are relative to the section, so the section's start is added. The
            // part is stored with the note because the lead picks voice and loudness by it.
            for (const MelodyNote& n : parse_melody(s.melody, &total))
                melody_.push_back({n.at + s.bar0 * 16, n.length, n.pitch + 12 * a_.lead_octave, s.part});
            if (total != s.bars * 16) std::fprintf(stderr, "music: bar %d: melody of %d sixteenths\n", s.bar0, total);
        } else if (s.part == Part::Glitch) {
            glitch_melody(s, chords);
        }
        // Stops at the shorter of the two counts, so a missing chord leaves its bar without
        // accompaniment.
        for (int i = 0; i < s.bars && i < static_cast<int>(chords.size()); ++i) {
            const int bar = s.bar0 + i;
            // The final bar gets no accompaniment here, as final_hit() fills it. The bar before it
            // counts as last, so it gets the closing fill.
            if (bar == p_.final_bar) continue;
            bar_of(s, i, bar, chords[i], i == s.bars - 1 || bar + 1 == p_.final_bar);
        }
        bool crashed = false;
        // Listed crashes may fall on any bar of the section. One on the first bar sets crashed,
        // which keeps the automatic crash below from doubling it.
        for (int b : p_.crash_bars)
            if (b >= s.bar0 && b < s.bar0 + s.bars) crash(b), crashed |= b == s.bar0;
        if (!crashed &&
            (s.part == Part::Chorus || s.part == Part::Drive || s.part == Part::Final || s.part == Part::Glitch))
            crash(s.bar0);
    }

    // Chooses what accompanies the melody in one bar. Here i is the bar within the section, bar
    // its place in the piece, and last asks for a fill where the part has one.
    void bar_of(const Section& s, int i, int bar, const Chord& c, bool last) {
        const int at = bar * 16;
        const int n = s.bars;
        switch (s.part) {
            case Part::Intro:
                pad(at, c, 0.8f + 0.05f * i);
                // In a twelve-bar intro the pad plays throughout, bass and arpeggio join at bar 4,
                // the bass starts pulsing and the drums enter at bar 8, and bar 11 swaps the drum
                // pattern for the roll.
                if (i >= n / 3) bass_whole(at, c, i >= 2 * n / 3);
                if (i >= n / 3) arp(at, c, ArpStyle::Broken, 0.5f + 0.05f * (i - n / 3));
                // The n / 2 bound keeps the drums out of the first half of a short intro.
                if (i >= std::max(n - 4, n / 2) && i < n - 1) drums_intro(at, i - (n - 4));
                if (i == n - 1) roll(at);
                break;
            case Part::Verse:
            case Part::Bridge:
            case Part::Chorus:
            case Part::Final:
            case Part::Outro:
                if (s.part == Part::Bridge) pad(at, c, 0.6f);
                bass(at, c, a_.bass_style);
                arp(at, c, a_.arp_style, s.part == Part::Chorus || s.part == Part::Final ? 1.0f : 0.8f);
                drums(at, beat_for(a_.drums), last);
                break;
            case Part::Break:
                pad(at, c, 0.9f);
                bass_half(at, c);
                drums_break(at, i, last);
                break;
            case Part::Build:
                bass(at, c, BassStyle::Eighths);
                arp_rise(at, c, i);
                drums_build(at, i);
                break;
            case Part::Interlude:
                pad(at, c, 1.0f);
                bass_half(at, c);
                arp(at, c, ArpStyle::Broken, 0.45f);
                drums_interlude(at, i, last);
                break;
            case Part::Drive:
                bass(at, c, BassStyle::Gallop);
                arp(at, c, ArpStyle::Up, 0.9f);
                drums(at, beat_for(DrumStyle::Drive), last);
                break;
            case Part::Drop:
                pad(at, c, 0.7f);
                if (i == 0) {
                    bass_whole(at, c, false);
                    hit(kick_, at, 1.0f);
                    hit(kick_, at + 8, 0.8f);
                } else {
                    sc_.note(at, 16, 48, 0.7f, riser_, 30);
                }
                break;
            case Part::Glitch:
                bass(at, c, BassStyle::Gallop);
                drums_glitch(at);
                break;
        }
    }

    // ---- parts

    void pad(int at, const Chord& c, float vel) {
        // Half a sixteenth short of the bar, so a chord is released before the next one starts.
        for (int p : voicing(c, 57)) sc_.note(at, 15.5, static_cast<float>(p), vel, pad_);
    }
    // Lifts the root into 34 to 45: B flat gives 34, D gives 38 and A gives 45.
    int bass_root(const Chord& c) const { return 34 + ((c.root - 34) % 12 + 12) % 12; }
    void bass_whole(int at, const Chord& c, bool pulse) {
        int r = bass_root(c);
        if (!pulse) {
            sc_.note(at, 15, static_cast<float>(r), 0.9f, bass_);
            return;
        }
        for (int k = 0; k < 4; ++k) sc_.note(at + k * 4, 3, static_cast<float>(r), 0.9f, bass_);
    }
    void bass_half(int at, const Chord& c) {
        int r = bass_root(c);
        sc_.note(at, 7, static_cast<float>(r), 0.9f, bass_);
        // Takes the fifth above unless that passes 48, else the same note an octave lower: over 45
        // it plays 40 instead of 52.
        sc_.note(at + 8, 7, static_cast<float>(r + 7 > 48 ? r - 5 : r + 7), 0.8f, bass_);
    }
    void bass(int at, const Chord& c, BassStyle style) {
        const int r = bass_root(c), f = r + 7, o = r + 12;
        // Places a note at sixteenth s of this bar. Lengths in the styles stay just under the gap
        // to the next note, so repeated notes are struck anew.
        auto n = [&](int s, double len, int p, float v = 0.9f) { sc_.note(at + s, len, static_cast<float>(p), v, bass_); };
        switch (style) {
            case BassStyle::Octaves:
                for (int k = 0; k < 8; ++k) n(k * 2, 1.6, k % 2 ? o : r, k % 2 ? 0.75f : 0.95f);
                break;
            case BassStyle::Eighths:
                for (int k = 0; k < 8; ++k) n(k * 2, 1.7, k == 6 ? f : r, k % 2 ? 0.8f : 0.95f);
                break;
            case BassStyle::Syncopated: {
                const int at16[] = {0, 3, 6, 8, 10, 12, 14};
                const int p[] = {r, r, o, r, f, o, f};
                // The first two notes have three sixteenths until the next, the others two, hence
                // the two lengths.
                for (int k = 0; k < 7; ++k) n(at16[k], k < 2 ? 2.6 : 1.7, p[k]);
                break;
            }
            case BassStyle::Walking: {
                const int p[] = {r, f, o, f};
                for (int k = 0; k < 4; ++k) {
                    n(k * 4, 2.7, p[k]);
                    // A soft passing note on the last sixteenth of the beat, a whole tone above
                    // the root or octave and a whole tone below the fifth.
                    n(k * 4 + 3, 0.8, p[k] + (k % 2 ? -2 : 2), 0.6f);
                }
                break;
            }
            case BassStyle::Gallop:
                for (int k = 0; k < 4; ++k) {
                    int p = k == 2 ? o : r;
                    n(k * 4, 0.9, p);
                    n(k * 4 + 2, 0.9, p, 0.75f);
                    n(k * 4 + 3, 0.9, p, 0.75f);
                }
                break;
        }
    }
    void arp(int at, const Chord& c, ArpStyle style, float vel) {
        std::vector<int> v = voicing(c, 62);
        // Adds the lowest tone an octave up, giving four steps; the orders below index them 0 to
        // 3.
        v.push_back(v[0] + 12);
        auto n = [&](int s, double len, int p, float k = 1.0f) { sc_.note(at + s, len, static_cast<float>(p), vel * k, arp_); };
        switch (style) {
            case ArpStyle::Up:
                for (int k = 0; k < 16; ++k) n(k, 0.9, v[k % 4], k % 4 == 0 ? 1.0f : 0.75f);
                break;
            case ArpStyle::UpDown: {
                // Six steps do not divide sixteen, so the figure shifts against the accents on the
                // beat and starts over with the next bar.
                const int order[] = {0, 1, 2, 3, 2, 1};
                for (int k = 0; k < 16; ++k) n(k, 0.9, v[order[k % 6]], k % 4 == 0 ? 1.0f : 0.75f);
                break;
            }
            case ArpStyle::Stabs:
                for (int k = 2; k < 16; k += 4)
                    for (int i = 0; i < 3; ++i) n(k, 1.2, v[i], 0.8f);
                break;
            case ArpStyle::Broken: {
                const int order[] = {0, 2, 1, 2, 3, 2, 1, 2};
                for (int k = 0; k < 8; ++k) n(k * 2, 1.8, v[order[k]], k == 0 ? 1.0f : 0.7f);
                break;
            }
        }
    }
    // Climbs twice over: each bar starts its voicing five semitones higher, and within a bar the
    // three tones are played twice before moving up an octave, so k = 6 adds 12 and k = 12 adds
    // 24.
    void arp_rise(int at, const Chord& c, int i) {
        std::vector<int> v = voicing(c, 57 + 5 * i);
        for (int k = 0; k < 16; ++k) sc_.note(at + k, 0.9, static_cast<float>(v[k % 3] + 12 * (k / 6)), 0.6f + 0.1f * i, arp_);
    }

    float drum_pitch(int instrument) const {
        for (auto [id, p] : drum_pitch_)
            if (id == instrument) return p;
        return 60.0f;
    }
    // A pitch of 0 stands for the drum's own pitch from the table.
    void hit(int instrument, double at16, float vel, float pitch = 0) {
        sc_.note(at16, 1, pitch > 0 ? pitch : drum_pitch(instrument), vel, instrument);
    }
    void crash(int bar) { sc_.note(bar * 16, 12, drum_pitch(crash_), 1.0f, crash_); }

    // Plays one bar at most and stops early at the end of a shorter string. Any letter other than
    // x or a dot sounds at 0.45 of the given velocity.
    void pattern(int at, const char* line, int instrument, float vel) {
        for (int k = 0; k < 16 && line[k]; ++k)
            if (line[k] != '.') hit(instrument, at + k, line[k] == 'x' ? vel : vel * 0.45f);
    }
    void drums(int at, const Beat& b, bool fill) {
        pattern(at, b.kick, kick_, 1.0f);
        pattern(at, b.hat, hat_, 0.8f);
        pattern(at, b.open, open_, 0.7f);
        if (!fill) {
            pattern(at, b.snare, snare_, 1.0f);
            return;
        }
        // The fill replaces the snare pattern while kick and hats carry on. The loop adds a hit on
        // each of the last four sixteenths, growing from 0.6 to 0.9 as the pitch falls from 55 to
        // 49.
        pattern(at, "....x...x.xxx.xx", snare_, 0.9f);
        for (int k = 12; k < 16; ++k) hit(snare_, at + k, 0.6f + 0.1f * (k - 12), 55.0f - 2 * (k - 12));
    }
    // The three bars before the roll: k is 0, 1 or 2.
    void drums_intro(int at, int k) {
        pattern(at, k < 2 ? "x.......x......." : "x...x...x...x...", kick_, 0.9f);
        pattern(at, "x.x.x.x.x.x.x.x.", hat_, 0.6f);
        if (k == 2) pattern(at, "............x.x.", snare_, 0.7f);
    }
    // The snare roll that drops out of the intro.
    void roll(int at) {
        // Velocity rises evenly from 0.35 on the first sixteenth to 1.0 on the last.
        for (int k = 0; k < 16; ++k) hit(snare_, at + k, 0.35f + 0.65f * k / 15.0f);
        pattern(at, "x.......x...x.x.", kick_, 1.0f);
        sc_.note(at, 16, 110, 0.8f, riser_, 50);
    }
    void drums_break(int at, int i, bool last) {
        pattern(at, "x.x.x.x.x.x.x.x.", hat_, 0.5f);
        pattern(at, "x...............", kick_, 0.8f);
        // The snare stays out for the first four bars, then marks the fourth beat, with a burst of
        // sixteenths in the last bar.
        if (i >= 4) pattern(at, last ? "............xoxx" : "............x...", snare_, 0.7f);
    }
    void drums_build(int at, int i) {
        pattern(at, "x...x...x...x...", kick_, 1.0f);
        // Two bars of eighths, then sixteenths. Both terms add loudness, so in a four-bar build
        // the last hit reaches 0.4 + 0.45 + 0.15 = 1.0.
        for (int k = 0; k < 16; k += i < 2 ? 2 : 1) hit(snare_, at + k, 0.4f + 0.15f * i + 0.01f * k);
        if (i == 3) sc_.note(at, 16, 112, 0.8f, riser_, 60);
    }
    void drums_interlude(int at, int i, bool last) {
        pattern(at, "x.......x.......", kick_, 0.7f);
        pattern(at, "x...x...x...x...", hat_, 0.45f);
        if (i >= 8) pattern(at, last ? "....x.......xxxx" : "....x.......x...", snare_, 0.55f);
    }
    void drums_glitch(int at) {
        const Beat b = beat_for(DrumStyle::Drive);
        pattern(at, b.kick, kick_, 1.0f);
        for (int k = 0; k < 16; ++k) {
            // Rolled on all sixteen steps, even where the snare is fixed on beats two and four.
            // Elsewhere a quarter of the rolls give a soft snare, a quarter a loud hat and half a
            // quiet hat.
            int r = dice_.roll(4);
            if (r == 0 || k % 8 == 4) hit(snare_, at + k, k % 8 == 4 ? 1.0f : 0.5f);
            else if (r == 1) hit(hat_, at + k, 0.9f);
            else hit(hat_, at + k, 0.4f);
        }
    }

    // Draws a melody of single sixteenths: one roll in ten is a gap, three repeat the previous
    // pitch and six pick a new chord tone, sometimes an octave up. The notes join melody_, so the
    // lead plays them like written ones.
    void glitch_melody(const Section& s, const std::vector<Chord>& chords) {
        int prev = 74;
        for (int i = 0; i < s.bars; ++i) {
            std::vector<int> v = voicing(chords[i], 69);
            v.push_back(v[0] + 12);
            for (int k = 0; k < 16; ++k) {
                int r = dice_.roll(10);
                if (r == 0) continue;  // a gap
                int p = r <= 3 ? prev : v[dice_.roll(4)] + (dice_.roll(3) == 0 ? 12 : 0);
                melody_.push_back({(s.bar0 + i) * 16 + k, 1, p + 12 * a_.lead_octave, Part::Glitch});
                // Kept without the lead's octave shift, which is added when the note is stored;
                // otherwise repeats would add it again and drift.
                prev = p;
            }
        }
    }

    // ---- the lead

    struct Lead {
        int at, length, pitch;
        Part part;
    };

    // Plays the collected melody. A sung arrangement goes to sung_line() instead; otherwise intro
    // notes go to the bell and the rest to the lead with its optional double, echo and harmony.
    void lead_line() {
        if (a_.sung) {
            sung_line();
            return;
        }
        for (const Lead& n : melody_) {
            const bool intro = n.part == Part::Intro;
            if (intro && n.at < intro_enters_) continue;  // the intro melody enters with the bass
            // Leaves a small gap so that neighbouring notes stay separate: 4 sixteenths sound for
            // 3.6. A single sixteenth gets 0.85, since taking 0.4 off would cut it too short.
            const double len = n.length <= 1 ? 0.85 : n.length - 0.4;
            if (intro) {
                sc_.note(n.at, len, static_cast<float>(n.pitch), 0.8f, bell_);
                continue;
            }
            const float vel = n.part == Part::Interlude || n.part == Part::Break ? 0.8f : 1.0f;
            sc_.note(n.at, len, static_cast<float>(n.pitch), vel, lead_);
            if (a_.lead_double != 0) sc_.note(n.at, len, static_cast<float>(n.pitch) + a_.lead_double, vel * 0.8f, lead_twin_);
            // The echo repeats the note three sixteenths later at 0.3 of its velocity.
            if (a_.echo) sc_.note(n.at + 3, len, static_cast<float>(n.pitch), vel * 0.3f, echo_);
            if (a_.harmony_in_chorus && (n.part == Part::Chorus || n.part == Part::Final)) {
                // Uses the chord of the bar where the note starts, so a note held over later bars
                // keeps its first harmony.
                Chord c = chord_at(n.at);
                sc_.note(n.at, len, static_cast<float>(under(c, n.pitch)), 0.8f, harmony_);
            }
        }
    }

    // The sung lead: the melody phrased by the sung lines. A note that runs
    // over the start of a line is cut for a breath and sung again on it, so
    // every line starts with a sung note. Notes that follow on without a gap
    // glide into each other.
    void sung_line() {
        const auto& lines = sung_line_starts();
        constexpr double kBreath = 0.06;
        double prev_end = -1;
        float prev_pitch = 0;
        for (const Lead& n : melody_) {
            // Uses the full written length, unlike the plain lead, so that adjoining notes meet
            // exactly and can pass the legato test below.
            double s = sc_.seconds_at(n.at), e = sc_.seconds_at(n.at + n.length);
            std::vector<double> cuts;
            // Collects the line starts inside the note. One within 0.05 s of the note's own start
            // is no cut, as the note already begins that line. The pieces come out in order only
            // if the line starts are sorted.
            for (double line : lines)
                if (line > s + 0.05 && line < e) cuts.push_back(line);
            double from = s;
            for (std::size_t i = 0; i <= cuts.size(); ++i) {
                // A piece ends 0.06 s before the next cut and the following one starts on it. A
                // note from 1.0 to 3.0 s with a line at 2.0 becomes 1.0 to 1.94 and 2.0 to 3.0.
                double to = i < cuts.size() ? cuts[i] - kBreath : e;
                // A breath before the next line when this note would touch it.
                for (double line : lines)
                    if (line > from + 0.05 && line < to + kBreath && line >= to) to = std::min(to, line - kBreath);
                // Drops scraps too short to be heard as notes; prev_end and prev_pitch then still
                // describe the last note sung.
                if (to - from > 0.04) {
                    // A breath taken off the previous note leaves its end before this start, so a
                    // new line does not glide in. Only the first piece of a note may glide.
                    bool legato = std::abs(from - prev_end) < 1e-6 && prev_pitch != 0 && i == 0;
                    float slide = legato && prev_pitch != n.pitch ? prev_pitch : 0.0f;
                    sc_.note_seconds(from, to - from, static_cast<float>(n.pitch), 1.0f, lead_, slide);
                    // The body sings an octave lower, so its slide drops by 12 as well, while 0
                    // must stay 0 because it means no slide.
                    sc_.note_seconds(from, to - from, static_cast<float>(n.pitch - 12), 0.8f, body_, slide ? slide - 12 : 0.0f);
                    prev_end = to;
                    prev_pitch = static_cast<float>(n.pitch);
                }
                if (i < cuts.size()) from = cuts[i];
            }
        }
    }

    // Finds the section holding this bar and reads its chord text again up to that bar. Outside
    // the form, or past the listed chords, it returns the default chord.
    Chord chord_at(int at16) const {
        int bar = at16 / 16;
        for (const Section& s : p_.form) {
            if (bar < s.bar0 || bar >= s.bar0 + s.bars) continue;
            std::istringstream in(s.chords);
            std::string name;
            for (int i = 0; in >> name; ++i)
                if (i == bar - s.bar0) return parse_chord(name);
        }
        return {};
    }

    // One last chord with everything, dying away before the end.
    void final_hit() {
        const int at = p_.final_bar * 16;
        const Chord c = parse_chord(p_.final_chord);
        const int r = bass_root(c);
        hit(kick_, at, 1.0f);
        crash(p_.final_bar);
        sc_.note(at, 14, static_cast<float>(r), 1.0f, bass_);
        sc_.note(at, 14, static_cast<float>(r - 12), 0.6f, bass_);
        for (int p : voicing(c, 57)) sc_.note(at, 14, static_cast<float>(p), 1.0f, pad_);
        for (int p : voicing(c, 62)) sc_.note(at, 6, static_cast<float>(p), 0.8f, arp_);
    }

    // ---- moments off the grid

    void cue(const Cue& c) {
        const double sixteenth = sc_.seconds_at(1);
        switch (c.kind) {
            case CueKind::Hit:
                sc_.note_seconds(c.at, sixteenth, drum_pitch(kick_), 1.0f, kick_);
                sc_.note_seconds(c.at, 12 * sixteenth, drum_pitch(crash_), 0.9f, crash_);
                break;
            case CueKind::Chime:
                sc_.note_seconds(c.at, 3 * sixteenth, static_cast<float>(c.pitch), 0.9f, bell_);
                break;
            case CueKind::Stutter: {
                // Thirty-second notes of a chord that skips and repeats, over crackling hats.
                const double step = sixteenth / 2;
                int prev = c.pitch;
                // Stopping half a step early keeps rounding from adding a note at the very end:
                // steps of 0.05 s over 1 s give 20 notes.
                for (double t = c.at; t < c.at + c.length - step / 2; t += step) {
                    const int r = dice_.roll(6);
                    // A gap silences both the chord note and the hat. Rolls of 1 and 2 repeat the
                    // previous pitch, 3 to 5 pick a new one, and the roll also sets the hat's
                    // velocity, 0.4 to 0.8.
                    if (r == 0) continue;
                    const int p = r <= 2 ? prev : c.pitch + (dice_.roll(4) * 4 + 12 * dice_.roll(2));
                    sc_.note_seconds(t, step * 0.8, static_cast<float>(p), 0.7f, arp_);
                    sc_.note_seconds(t, step * 0.5, drum_pitch(hat_) - dice_.roll(20), 0.3f + 0.1f * r, hat_);
                    prev = p;
                }
                break;
            }
        }
    }

    // References, not copies: the piece and the arrangement must outlive the Composer.
    const Piece& p_;
    const Arrangement& a_;
    Score sc_;
    Dice dice_;
    // Gathered section by section, so the notes are in time order when the form is; sung_line()
    // relies on that to compare each note with the one before.
    std::vector<Lead> melody_;
    int intro_enters_ = 0;  // sixteenth
    int lead_ = 0, lead_twin_ = 0, echo_ = 0, body_ = 0, harmony_ = 0, bass_ = 0, arp_ = 0, pad_ = 0, bell_ = 0;
    int kick_ = 0, snare_ = 0, hat_ = 0, open_ = 0, crash_ = 0, riser_ = 0;
    std::vector<std::pair<int, float>> drum_pitch_;
};

}  // namespace

// The Composer lives for this one call, so its references stay valid and each call starts with a
// fresh Score and the same Dice seed.
std::shared_ptr<Sequence> compose_piece(const Piece& piece, const Arrangement& a) { return Composer(piece, a).compose(); }

}  // namespace qm::game
