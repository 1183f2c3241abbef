/*
 * Turns one note into stereo samples, each worked out from its frame's place in the note, with no
 * state kept between calls. render_note() clips the request to the note's span, works out
 * frequencies and channel gains, and picks the render_wave() for the waveform. That walks the note
 * in blocks of kSub frames, takes phase and level at the block edges from phase_at() and
 * level_at(), and calls osc() for each frame in between.
 */
#include "game/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qm::game {

namespace {

// Envelope, pitch and duty are worked out every kSub frames of the note and
// joined with straight lines in between: cheap, smooth, and the same wherever
// a render starts.
constexpr int kSub = 16;
constexpr double kTau = 2 * std::numbers::pi;

// What stays constant over a note. It refers to the instrument rather than copying it, so it must
// not outlive the render_note() call.
struct Shape {
    const Instrument& in;
    double rate;
    double f0;           // Hz
    double fs = 0;       // Hz it slides in from (0: no slide)
    double f_hi = 0;     // Hz at the start of a pitch drop
    double held;         // s
};

// Cycles passed since the note began: the integral of its frequency up to `t`, so any frame can be
// reached without stepping through those before it.
double phase_at(const Shape& s, double t) {
    double p;
    const double g = s.in.glide;
    if (s.fs > 0 && g > 0) {
        // The frequency moves in a straight line from fs to f0 over g seconds. With 100 Hz, 200 Hz
        // and 0.2 s, both branches give 30 cycles at t = 0.2, so the phase does not jump where the
        // slide ends.
        p = t < g ? s.fs * t + (s.f0 - s.fs) * t * t / (2 * g) : s.fs * g + (s.f0 - s.fs) * g / 2 + s.f0 * (t - g);
    } else {
        p = s.f0 * t;
    }
    if (s.f_hi > 0) {
        // The floor keeps a drop time of zero from dividing by zero.
        double tau = std::max(1e-4, static_cast<double>(s.in.pitch_drop_time));
        p += (s.f_hi - s.f0) * tau * (1 - std::exp(-t / tau));
    }
    if (s.in.vibrato_depth > 0 && t > s.in.vibrato_delay) {
        double c = s.f0 * (std::exp2(s.in.vibrato_depth / 12.0) - 1);
        double w = kTau * s.in.vibrato_rate;
        // One minus the cosine starts at zero, so the phase runs on smoothly when the vibrato sets
        // in.
        p += c / w * (1 - std::cos(w * (t - s.in.vibrato_delay)));
    }
    return p;
}

double env_at(const Envelope& e, double t) {
    if (t < e.attack) return t / e.attack;
    // Without a decay the level goes straight from the attack's peak to the sustain, and the
    // division below is avoided.
    if (e.decay <= 0) return e.sustain;
    return e.sustain + (1 - e.sustain) * std::exp(-(t - e.attack) / e.decay);
}

// The release is a straight line down from the level reached when the hold ends: with a release of
// 0.05 s, half of that level is left after 0.025 s. No release means silence at once.
double level_at(const Shape& s, double t) {
    const Envelope& e = s.in.env;
    if (t < s.held) return env_at(e, t);
    double r = e.release > 0 ? (t - s.held) / e.release : 1.0;
    return r >= 1 ? 0.0 : env_at(e, s.held) * (1 - r);
}

// Hashes an index into a value from -1 to 1. The same seed and index give the same value, so noise
// needs no running generator and matches across chunks.
float noise_at(std::uint32_t seed, std::int64_t i) {
    auto x = static_cast<std::uint64_t>(i) * 0x9E3779B97F4A7C15ULL ^ seed;
    x ^= x >> 31;
    x *= 0xD6E8FEB86659FD93ULL;
    x ^= x >> 29;
    return static_cast<float>(static_cast<std::int32_t>(x & 0xffffffffu)) * (1.0f / 2147483648.0f);
}

// Smooths the jump of a pulse or saw edge over one sample (polynomial band-limited step).
float blep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return static_cast<float>(t + t - t * t - 1);
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return static_cast<float>(t * t + t + t + 1);
    }
    return 0.0f;
}

template <Wave W>
float osc(double phase, double inc, float duty, std::uint32_t seed) {
    auto whole = static_cast<std::int64_t>(phase);  // phases are never negative
    double t = phase - static_cast<double>(whole);
    if constexpr (W == Wave::Pulse) {
        float v = t < duty ? 1.0f : -1.0f;
        // The phase counted from the falling edge at `duty`, wrapped into one cycle, so that
        // blep() can smooth that edge too.
        double t2 = t + 1 - duty;
        t2 -= static_cast<double>(static_cast<std::int64_t>(t2));
        v += blep(t, inc) - blep(t2, inc);
        return v - (2 * duty - 1);  // no offset whatever the width
    } else if constexpr (W == Wave::Saw) {
        return static_cast<float>(2 * t - 1) - blep(t, inc);
    } else if constexpr (W == Wave::Triangle) {
        return static_cast<float>(4 * std::fabs(t - 0.5) - 1);
    } else if constexpr (W == Wave::Sine) {
        return static_cast<float>(std::sin(kTau * t));
    } else {
        // The value holds for a whole cycle, so pitch sets the rate of the noise.
        return noise_at(seed, whole);
    }
}

template <Wave W>
void render_wave(const Shape& s, const NoteEvent& n, std::int64_t from, std::int64_t t_begin, std::int64_t t_end,
                 float gl, float gr, float* acc) {
    const Instrument& in = s.in;
    // Made from the note alone, not from `from`, so each chunk of the note draws the same noise.
    const auto seed = static_cast<std::uint32_t>(n.start * 2654435761u) ^ (static_cast<std::uint32_t>(n.instrument) << 20) ^
                      static_cast<std::uint32_t>(n.pitch * 64);
    const float mix = std::clamp(in.noise_mix, 0.0f, 1.0f);
    const double noise_step = in.noise_hz / s.rate;
    const int levels = in.crush_levels;
    // Rounds down to the block grid counted from the note's start: a render from frame 100 opens
    // the block at 96 but writes from 100 on. Blocks starting at t_begin would interpolate between
    // other points and differ from chunk to chunk.
    for (std::int64_t b = t_begin / kSub * kSub; b < t_end; b += kSub) {
        const double ta = static_cast<double>(b) / s.rate, tb = static_cast<double>(b + kSub) / s.rate;
        const double pa = phase_at(s, ta);
        const double inc = (phase_at(s, tb) - pa) / kSub;
        const double la = level_at(s, ta);
        const double dl = (level_at(s, tb) - la) / kSub;
        float duty = in.duty;
        if (in.pwm_depth > 0) duty += in.pwm_depth * static_cast<float>(std::sin(kTau * in.pwm_rate * ta));
        duty = std::clamp(duty, 0.05f, 0.95f);
        const std::int64_t k0 = std::max(b, t_begin), k1 = std::min(b + kSub, t_end);
        for (std::int64_t k = k0; k < k1; ++k) {
            const auto j = static_cast<double>(k - b);
            float v = osc<W>(pa + inc * j, inc, duty, seed);
            if (levels > 1) {
                // Rounds the wave to a few steps: with 4 levels, 0 falls in step 2 and comes out
                // as 0.33. The top step is capped, since v = 1 would give step 4.
                float q = std::floor((v + 1) * 0.5f * levels);
                v = std::min(q, static_cast<float>(levels - 1)) / (levels - 1) * 2 - 1;
            }
            if (mix > 0) v = v * (1 - mix) + noise_at(seed ^ 0x5bd1e995u, static_cast<std::int64_t>(k * noise_step)) * mix;
            const float a = v * static_cast<float>(la + dl * j);
            // Back from the note's frame to the place in the buffer, two floats a frame; the
            // samples are added, so notes mix.
            float* o = acc + (n.start + k - from) * 2;
            o[0] += a * gl;
            o[1] += a * gr;
        }
    }
}

}  // namespace

double midi_to_hz(double pitch) { return 440.0 * std::exp2((pitch - 69.0) / 12.0); }

void render_note(const Instrument& in, const NoteEvent& n, int rate, std::int64_t from, int frames, float* acc) {
    // Must agree with note_span(), whose longest result decides how far back render_notes() looks
    // for notes still sounding.
    const std::int64_t span = n.length + static_cast<std::int64_t>(std::ceil(in.env.release * rate));
    const std::int64_t t_begin = std::max(from, n.start) - n.start;
    const std::int64_t t_end = std::min(from + frames, n.start + span) - n.start;
    if (t_end <= t_begin) return;
    Shape s{in, static_cast<double>(rate), midi_to_hz(n.pitch)};
    s.held = static_cast<double>(n.length) / rate;
    if (n.slide_from > 0) s.fs = midi_to_hz(n.slide_from);
    if (in.pitch_drop != 0) s.f_hi = s.f0 * std::exp2(in.pitch_drop / 12.0);
    // Equal-power panning: the centre gives both sides a gain of 1 once the square root of two is
    // applied, and full left gives 1.41 and 0.
    const double theta = (std::clamp(in.pan, -1.0f, 1.0f) + 1) * std::numbers::pi / 4;
    const float g = in.volume * n.velocity * static_cast<float>(std::numbers::sqrt2);
    const float gl = g * static_cast<float>(std::cos(theta)), gr = g * static_cast<float>(std::sin(theta));
    switch (in.wave) {
        case Wave::Pulse: render_wave<Wave::Pulse>(s, n, from, t_begin, t_end, gl, gr, acc); break;
        case Wave::Triangle: render_wave<Wave::Triangle>(s, n, from, t_begin, t_end, gl, gr, acc); break;
        case Wave::Saw: render_wave<Wave::Saw>(s, n, from, t_begin, t_end, gl, gr, acc); break;
        case Wave::Sine: render_wave<Wave::Sine>(s, n, from, t_begin, t_end, gl, gr, acc); break;
        case Wave::Noise: render_wave<Wave::Noise>(s, n, from, t_begin, t_end, gl, gr, acc); break;
    }
}

}  // namespace qm::game
