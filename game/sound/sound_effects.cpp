/*
 * Builds short sound effects as note sequences and hands them out by name. Each maker fills a
 * SequenceBuilder with instruments and notes and ends it at a fixed length, and table() maps the
 * names to the makers. sound_effect_sequence() runs the maker anew on each call, while
 * sound_effect() wraps the result in a SequenceStream once per name and keeps it in a cache for
 * later callers.
 */
#include "game/sound/sound_effects.h"

#include <cstdio>
#include <functional>
#include <map>
#include <mutex>

#include "game/sound/sequence_builder.h"
#include "game/sound/sequence_stream.h"

namespace qm::game {

namespace {

using Make = std::shared_ptr<Sequence> (*)();

// A harsh low buzz that falls in pitch: every hit the soul takes.
std::shared_ptr<Sequence> hurtsound() {
    SequenceBuilder b;
    Instrument buzz = make_instrument(Wave::Saw, {0.001f, 0.06f, 0.0f, 0.02f}, 0.5f);
    // In semitones above the note: pitch 50 starts at 64 and falls back, with about 37% of the
    // extra frequency left after pitch_drop_time.
    buzz.pitch_drop = 14;
    buzz.pitch_drop_time = 0.02f;
    buzz.noise_mix = 0.35f;
    // New noise values per second: at 48000 frames a second, 3000 holds each value for 16 frames.
    buzz.noise_hz = 3000;
    Instrument body = make_instrument(Wave::Pulse, {0.001f, 0.07f, 0.0f, 0.02f}, 0.35f);
    body.duty = 0.125f;
    body.pitch_drop = 7;
    // The instrument is copied into the sequence here, so its settings must be complete by now.
    b.note(0.0, 0.12, 50, 1.0f, b.instrument(buzz));
    b.note(0.0, 0.12, 38, 1.0f, b.instrument(body));
    // Rendering stops at this length, so it must leave room for the release after the notes end at
    // 0.12 s.
    return b.finish(0.16);
}

// A bright two-partial bell: the soul changes mode.
std::shared_ptr<Sequence> ding() {
    SequenceBuilder b;
    int bell = b.instrument(make_instrument(Wave::Triangle, {0.001f, 0.22f, 0.0f, 0.05f}, 0.55f));
    int shine = b.instrument(make_instrument(Wave::Sine, {0.001f, 0.1f, 0.0f, 0.05f}, 0.25f));
    b.note(0.0, 0.5, 88, 1.0f, bell);
    // Twelve semitones above the bell, which is twice its frequency.
    b.note(0.0, 0.5, 100, 1.0f, shine);
    return b.finish(0.6);
}

// A rising square arpeggio: the soul heals.
std::shared_ptr<Sequence> healsound() {
    SequenceBuilder b;
    Instrument sq = make_instrument(Wave::Pulse, {0.002f, 0.1f, 0.3f, 0.05f}, 0.3f);
    sq.duty = 0.25f;
    int lead = b.instrument(sq);
    int low = b.instrument(make_instrument(Wave::Triangle, {0.002f, 0.15f, 0.2f, 0.05f}, 0.3f));
    const float notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        // Steps of 0.05 s with notes held for 0.08 s, so each overlaps the next by 0.03 s; the
        // last is held until 0.23 s.
        b.note(0.05 * i, 0.08, notes[i], 1.0f, lead);
        // The same tune an octave lower and a little softer.
        b.note(0.05 * i, 0.08, notes[i] - 12, 0.8f, low);
    }
    return b.finish(0.4);
}

// A quick sparkle with a shimmer: the HUD's heal when food is eaten.
std::shared_ptr<Sequence> heal() {
    SequenceBuilder b;
    Instrument thin = make_instrument(Wave::Pulse, {0.001f, 0.08f, 0.25f, 0.06f}, 0.26f);
    thin.duty = 0.125f;
    thin.vibrato_depth = 0.3f;
    thin.vibrato_delay = 0.02f;
    thin.vibrato_rate = 12;
    int sparkle = b.instrument(thin);
    int shimmer = b.instrument(make_instrument(Wave::Sine, {0.05f, 0.2f, 0.0f, 0.1f}, 0.2f));
    const float notes[] = {79, 83, 86, 91, 95};
    // Each note is softer than the one before: the velocity goes from 1.0 down to 0.6 on the
    // fifth.
    for (int i = 0; i < 5; ++i) b.note(0.035 * i, 0.06, notes[i], 1.0f - 0.1f * i, sparkle);
    b.note(0.0, 0.3, 103, 1.0f, shimmer);
    return b.finish(0.45);
}

// A heavy thud with a gritty burst: a slam against the box.
std::shared_ptr<Sequence> slam() {
    SequenceBuilder b;
    Instrument thud = make_instrument(Wave::Sine, {0.001f, 0.3f, 0.0f, 0.05f}, 0.9f);
    thud.pitch_drop = 30;
    thud.pitch_drop_time = 0.035f;
    Instrument grit = make_instrument(Wave::Noise, {0.001f, 0.12f, 0.0f, 0.04f}, 0.45f);
    grit.pitch_drop = 12;
    grit.pitch_drop_time = 0.05f;
    b.note(0.0, 0.4, 26, 1.0f, b.instrument(thud));
    // For a noise wave the pitch sets how often a new random value comes. Pitch 100 is about 2637
    // a second, and the drop of 12 semitones makes it start at twice that.
    b.note(0.0, 0.3, 100, 1.0f, b.instrument(grit));
    return b.finish(0.5);
}

// A sharp crack: the soul splits.
std::shared_ptr<Sequence> break1() {
    SequenceBuilder b;
    int snap = b.instrument(make_instrument(Wave::Noise, {0.0005f, 0.03f, 0.0f, 0.01f}, 0.6f));
    Instrument tick = make_instrument(Wave::Pulse, {0.0005f, 0.04f, 0.0f, 0.02f}, 0.35f);
    tick.duty = 0.25f;
    tick.pitch_drop = 5;
    tick.pitch_drop_time = 0.01f;
    // Pitch 130 is about 14900 new noise values a second, one every three frames or so, which
    // sounds much brighter than the slam's grit.
    b.note(0.0, 0.06, 130, 1.0f, snap);
    b.note(0.0, 0.08, 91, 1.0f, b.instrument(tick));
    return b.finish(0.15);
}

// Crackles and falling glass: the soul shatters.
std::shared_ptr<Sequence> break2() {
    SequenceBuilder b;
    int crackle = b.instrument(make_instrument(Wave::Noise, {0.0005f, 0.04f, 0.0f, 0.02f}, 0.55f));
    int glass = b.instrument(make_instrument(Wave::Triangle, {0.001f, 0.08f, 0.0f, 0.04f}, 0.35f));
    const double at[] = {0.0, 0.03, 0.07, 0.1, 0.15, 0.22, 0.3};
    const float noise[] = {125, 112, 120, 108, 118, 110, 115};
    // The times and pitches are read in pairs, so the loop count must match the length of both
    // arrays. Velocity falls from 1.0 to 0.52.
    for (int i = 0; i < 7; ++i) b.note(at[i], 0.05, noise[i], 1.0f - 0.08f * i, crackle);
    const double gat[] = {0.02, 0.09, 0.17, 0.26};
    const float gp[] = {96, 93, 89, 86};
    for (int i = 0; i < 4; ++i) b.note(gat[i], 0.2, gp[i], 0.9f, glass);
    return b.finish(0.7);
}

// A short blip: the cursor moves.
std::shared_ptr<Sequence> menumove() {
    SequenceBuilder b;
    b.note(0.0, 0.04, 76, 1.0f, b.instrument(make_instrument(Wave::Pulse, {0.001f, 0.03f, 0.0f, 0.01f}, 0.3f)));
    return b.finish(0.07);
}

// Two notes upward: a choice is taken.
std::shared_ptr<Sequence> menuconfirm() {
    SequenceBuilder b;
    Instrument sq = make_instrument(Wave::Pulse, {0.001f, 0.08f, 0.2f, 0.03f}, 0.3f);
    sq.duty = 0.25f;
    int i = b.instrument(sq);
    b.note(0.0, 0.05, 79, 1.0f, i);
    // Starts just as the first note's hold ends, seven semitones higher.
    b.note(0.05, 0.1, 86, 1.0f, i);
    return b.finish(0.2);
}

// A rising charge: a beam skull appears.
std::shared_ptr<Sequence> spawn() {
    SequenceBuilder b;
    Instrument charge = make_instrument(Wave::Saw, {0.02f, 0.0f, 0.8f, 0.05f}, 0.3f);
    charge.glide = 0.2f;
    charge.noise_mix = 0.2f;
    charge.noise_hz = 6000;
    // The last argument is the pitch to slide in from. It works together with glide, as phase_at()
    // slides only when both are above zero: the note climbs two octaves, from 48 to 72, in 0.2 s
    // and holds for the remaining 0.02 s.
    b.note(0.0, 0.22, 72, 1.0f, b.instrument(charge), 48);
    return b.finish(0.28);
}

// A roaring burst: the beam fires.
std::shared_ptr<Sequence> blast() {
    SequenceBuilder b;
    Instrument roar = make_instrument(Wave::Noise, {0.002f, 0.35f, 0.0f, 0.1f}, 0.55f);
    roar.pitch_drop = 10;
    roar.pitch_drop_time = 0.1f;
    Instrument growl = make_instrument(Wave::Saw, {0.002f, 0.4f, 0.0f, 0.1f}, 0.35f);
    growl.pitch_drop = 12;
    growl.pitch_drop_time = 0.05f;
    // One semitone of swing: at pitch 40, about 82.4 Hz, the frequency moves some 4.9 Hz up and
    // down, 30 times a second.
    growl.vibrato_depth = 1.0f;
    growl.vibrato_rate = 30;
    growl.vibrato_delay = 0.0f;
    b.note(0.0, 0.55, 70, 1.0f, b.instrument(roar));
    b.note(0.0, 0.55, 40, 1.0f, b.instrument(growl));
    return b.finish(0.7);
}

// The std::less<> comparator lets find() take a string_view without building a std::string.
const std::map<std::string, Make, std::less<>>& table() {
    // "heal" and "heal_sound" share a maker, but the cache in sound_effect() goes by name, so each
    // has its own stream.
    static const std::map<std::string, Make, std::less<>> t = {
        {"hurtsound", hurtsound}, {"ding", ding},         {"healsound", healsound},     {"heal", heal},
        {"heal_sound", heal},     {"slam", slam},         {"break1", break1},           {"break2", break2},
        {"menumove", menumove},   {"menuconfirm", menuconfirm}, {"spawn", spawn},       {"blast", blast},
    };
    return t;
}

}  // namespace

const std::vector<std::string>& sound_effect_names() {
    // Filled once from the map, so the names come in alphabetical order.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const auto& [name, make] : table()) v.push_back(name);
        return v;
    }();
    return names;
}

std::shared_ptr<const Sequence> sound_effect_sequence(std::string_view name) {
    auto it = table().find(name);
    return it == table().end() ? nullptr : it->second();
}

std::shared_ptr<AudioStream> sound_effect(std::string_view name) {
    static std::mutex mu;
    static std::map<std::string, std::shared_ptr<AudioStream>, std::less<>> cache;
    // Held through both the lookup and the insertion, so two threads asking for a new name at once
    // get the same stream.
    std::lock_guard lk(mu);
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    auto seq = sound_effect_sequence(name);
    // A failed lookup is not cached, so asking for the same unknown name again prints the line
    // again.
    if (!seq) {
        std::fprintf(stderr, "sound: no sound effect named \"%.*s\"\n", static_cast<int>(name.size()), name.data());
        return nullptr;
    }
    // True keeps the samples after the last user lets go. Nothing is rendered yet; that begins
    // with the first acquire() or wait_ready().
    auto s = std::make_shared<SequenceStream>(std::move(seq), true);
    cache.emplace(std::string(name), s);
    return s;
}

}  // namespace qm::game
