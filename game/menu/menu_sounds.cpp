/*
 * Turns a sound name into an audio stream. Shared effects are looked up first, then a cache of the
 * menu's own sounds, and only a miss there builds a note sequence and wraps it in a stream. The
 * cache lasts for the whole run, so repeated requests for one of the menu's own names return the
 * same stream object.
 */
#include "game/menu/menu_sounds.h"

#include <algorithm>
#include <map>
#include <string>

#include "game/sound/sequence_builder.h"
#include "game/sound/sequence_stream.h"
#include "game/sound/sound_effects.h"

namespace qm::game {
namespace {

// A dull two-note buzz: the quit panel opening or closing.
std::shared_ptr<Sequence> cantselect() {
    SequenceBuilder b;
    Instrument in;
    in.wave = Wave::Pulse;
    in.duty = 0.25f;
    in.env = {0.002f, 0.05f, 0.5f, 0.03f};
    in.volume = 0.25f;
    // The builder returns an index for the instrument, which the notes then refer to, so
    // registration has to come first.
    int i = b.instrument(in);
    b.note(0.0, 0.05, 50, 1, i);
    b.note(0.06, 0.07, 47, 1, i);
    return b.finish(0.2);
}

// A falling, wobbling chuckle in five steps, with a low growl underneath.
std::shared_ptr<Sequence> evil_laugh() {
    SequenceBuilder b;
    Instrument voice;
    voice.wave = Wave::Saw;
    voice.env = {0.01f, 0.08f, 0.6f, 0.06f};
    voice.vibrato_depth = 0.8f;
    voice.vibrato_rate = 9.0f;
    voice.vibrato_delay = 0.0f;
    voice.volume = 0.22f;
    voice.crush_levels = 12;
    Instrument growl;
    growl.wave = Wave::Triangle;
    growl.env = {0.05f, 0.4f, 0.6f, 0.3f};
    growl.noise_mix = 0.3f;
    growl.noise_hz = 900.0f;
    growl.volume = 0.3f;
    int v = b.instrument(voice), g = b.instrument(growl);
    const float steps[] = {62, 60, 58, 55, 51};
    // The steps begin 0.2 apart, starting at 0.05. The last one, k = 4, begins at 0.85 with pitch
    // 51 and strength 1.0 - 0.4 = 0.6, so the laugh sinks and weakens together.
    for (int k = 0; k < 5; ++k) b.note(0.05 + 0.2 * k, 0.13, steps[k], 1.0f - 0.1f * k, v, steps[k] + 2);
    b.note(0.0, 1.3, 33, 1, g);
    return b.finish(1.8);
}

// A noisy sweep downward: the progress erased.
std::shared_ptr<Sequence> erase() {
    SequenceBuilder b;
    Instrument in;
    in.wave = Wave::Noise;
    in.noise_hz = 6000.0f;
    in.env = {0.005f, 0.3f, 0.2f, 0.2f};
    in.volume = 0.3f;
    Instrument tone;
    tone.wave = Wave::Pulse;
    tone.duty = 0.125f;
    tone.env = {0.002f, 0.2f, 0.3f, 0.1f};
    tone.glide = 0.5f;
    tone.volume = 0.2f;
    int n = b.instrument(in), t = b.instrument(tone);
    b.note(0.0, 0.4, 60, 1, n);
    // The tone runs under the noise from the same start, with 40 as its pitch and 76 as the last
    // argument, and lasts 0.1 longer.
    b.note(0.0, 0.5, 40, 1, t, 76);
    return b.finish(0.9);
}

}  // namespace

std::shared_ptr<AudioStream> menu_sound(std::string_view name) {
    const auto& shared = sound_effect_names();
    // A shared effect takes precedence over a sound of the same name built here, and its result is
    // not stored in the cache below.
    if (std::find(shared.begin(), shared.end(), name) != shared.end()) return sound_effect(name);
    // The transparent comparison std::less<> lets find take the string_view directly, without
    // making a string for each lookup.
    static std::map<std::string, std::shared_ptr<AudioStream>, std::less<>> own;
    if (auto it = own.find(name); it != own.end()) return it->second;
    std::shared_ptr<Sequence> seq;
    if (name == "cantselect") seq = cantselect();
    else if (name == "evil_laugh") seq = evil_laugh();
    else if (name == "erase") seq = erase();
    // An unknown name gives null and leaves no cache entry, so callers must be ready for a missing
    // stream.
    if (!seq) return nullptr;
    auto stream = std::make_shared<SequenceStream>(seq, true);
    own.emplace(std::string(name), stream);
    return stream;
}

}  // namespace qm::game
