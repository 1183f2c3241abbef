/*
 * Sums the playing voices into buses and the buses into the device's output, and works out where
 * each voice is heard. The main thread changes a voice through the voice_ methods, which write its
 * shared part under mu_. render() takes the same lock, mixes in blocks of at most kBlockFrames and
 * records what each voice covered. begin_frame turns that record, or the virtual clock, into heard
 * positions, then sends hints and finished signals after unlocking. A generation number ties a
 * record to the play, stop or seek it followed, so stale ones are ignored.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/audio_player.h"
#include "engine/audio/decibels.h"

namespace qm {

namespace {
// Voice positions are 32.32 fixed point in the stream's frames: a pitch of
// exactly 1 copies samples untouched, and the virtual clock adds whole
// numbers, so 270 frames of 1/60 s land on 4.5 s exactly.
constexpr double kOne = 4294967296.0;
constexpr std::int64_t kFracMask = 0xffffffffLL;
constexpr int kScratchFrames = AudioStream::kMaxReadFrames;

double fp_to_frames(std::int64_t p) { return static_cast<double>(p >> 32) + static_cast<double>(p & kFracMask) / kOne; }
// Splits off the whole frames before scaling: 2.25 becomes 2 in the high half and 0.25 x 2^32 =
// 1073741824 in the low half. A fraction that rounds up to a full 2^32 carries into the whole part
// through the addition.
std::int64_t frames_to_fp(double f) {
    double whole = std::floor(f);
    auto frac = static_cast<std::int64_t>(std::llround((f - whole) * kOne));
    return (static_cast<std::int64_t>(whole) << 32) + frac;
}
// Where a play or seek to `seconds` lands, in the stream's frames; the stream
// is told, so it can have the samples ready there.
double frames_at(AudioStream& stream, double seconds) {
    const double at = std::clamp(std::isfinite(seconds) ? seconds : 0.0, 0.0, stream.length_seconds());
    double frames = at * stream.sample_rate();
    frames = std::min(frames, static_cast<double>(stream.length_frames()));
    stream.hint_position(static_cast<std::int64_t>(frames));
    return frames;
}
}  // namespace

// volume_db and mute are the main thread's settings, and gain is derived from both. Keeping them
// apart lets an unmute restore the volume, including one set during the mute.
struct Mixer::Bus {
    std::string name;
    int send = 0;
    double volume_db = 0.0;
    bool mute = false;
    std::vector<std::shared_ptr<AudioEffect>> effects;
    // Read by the audio thread; written under the lock.
    float gain = 1.0f;
    float gain_now = 1.0f;  // audio thread: ramps toward `gain` over a block
    std::vector<float> buf;
};

struct Mixer::Voice {
    // Main thread only.
    AudioPlayer* player = nullptr;
    std::shared_ptr<AudioStream> stream;
    bool acquired = false;
    bool playing = false;
    std::uint32_t gen = 0;  // bumped by every play, stop and seek
    double pitch = 1.0;
    double heard = 0.0;  // the reported position, in stream frames
    // The virtual clock's parts of a fixed-point unit not yet added: a step
    // that is no whole number of units (1/60 s of a 1000 Hz stream) is
    // rounded up and down in turn, so the position lands on the true time.
    double carry = 0.0;

    // Shared with the audio thread, under the lock.
    struct Shared {
        bool in_use = false;
        const AudioStream* stream = nullptr;
        std::int64_t pos = 0;
        std::int64_t step = 1LL << 32;
        float gain = 1.0f, gain_now = 1.0f;
        int bus = 0;
        bool running = false;
        bool ended = false;
        std::uint32_t gen = 0;
        // Written by the callback: what the last buffer covered.
        bool cb_valid = false;
        std::uint32_t cb_gen = 0;
        std::int64_t cb_start = 0, cb_end = 0;
        double cb_time = 0.0, cb_span = 0.0;  // cb_span: seconds of the buffer this voice sounded in
        int cb_frames = 0;
    } s;
};

Mixer::Mixer(std::unique_ptr<AudioDevice> device)
    : device_(std::move(device)),
      rate_(device_ ? device_->sample_rate() : 48000),
      virtual_clock_(!device_ || device_->has_virtual_clock()),
      scratch_(static_cast<std::size_t>(kScratchFrames + 2) * 2, 0.0f) {
    add_bus("Master");
    limiter_.prepare(rate_);
    voices_.reserve(64);
    // Started last, because a device with its own thread may call render() at once, which needs
    // Master and a prepared limiter.
    if (device_) device_->start(*this);
}

Mixer::~Mixer() {
    // The callback has to end first: what follows touches the voices without the lock.
    if (device_) device_->stop();
    for (auto& v : voices_)
        if (v.player) v.player->unbind();
    for (auto& v : voices_)
        if (v.acquired && v.stream) v.stream->release();
}

// ---------------------------------------------------------------- buses

int Mixer::add_bus(const std::string& name, int send) {
    auto b = std::make_unique<Bus>();
    b->name = name;
    int index = bus_count();
    // Only an earlier bus is accepted as the target; mix_block's single backward pass depends on
    // that, and it rules out loops. Asking for send 3 while creating bus 2 gives Master.
    b->send = (send >= 0 && send < index) ? send : 0;
    b->buf.assign(static_cast<std::size_t>(kBlockFrames) * 2, 0.0f);
    std::lock_guard lk(mu_);
    buses_.push_back(std::move(b));
    return index;
}

int Mixer::bus_index(std::string_view name) const {
    for (int i = 0; i < bus_count(); ++i)
        if (buses_[i]->name == name) return i;
    return -1;
}

const std::string& Mixer::bus_name(int bus) const {
    static const std::string none;
    return bus_ok(bus) ? buses_[bus]->name : none;
}

int Mixer::bus_send(int bus) const { return bus_ok(bus) && bus > 0 ? buses_[bus]->send : -1; }

void Mixer::set_bus_volume_db(int bus, double db) {
    if (!bus_ok(bus) || std::isnan(db)) return;
    Bus& b = *buses_[bus];
    b.volume_db = db;
    std::lock_guard lk(mu_);
    b.gain = b.mute ? 0.0f : static_cast<float>(db_to_linear(db));
}

double Mixer::bus_volume_db(int bus) const { return bus_ok(bus) ? buses_[bus]->volume_db : 0.0; }

void Mixer::set_bus_mute(int bus, bool mute) {
    if (!bus_ok(bus)) return;
    Bus& b = *buses_[bus];
    b.mute = mute;
    std::lock_guard lk(mu_);
    b.gain = mute ? 0.0f : static_cast<float>(db_to_linear(b.volume_db));
}

bool Mixer::is_bus_mute(int bus) const { return bus_ok(bus) && buses_[bus]->mute; }

void Mixer::add_bus_effect(int bus, std::shared_ptr<AudioEffect> effect, int at_position) {
    if (!bus_ok(bus) || !effect) return;
    // Prepared before it joins the chain, so the callback neither meets an effect that is not set
    // up nor waits while prepare runs.
    effect->prepare(rate_);
    auto& fx = buses_[bus]->effects;
    std::lock_guard lk(mu_);
    if (at_position < 0 || at_position > static_cast<int>(fx.size())) at_position = static_cast<int>(fx.size());
    fx.insert(fx.begin() + at_position, std::move(effect));
}

void Mixer::remove_bus_effect(int bus, int index) {
    if (!bus_ok(bus)) return;
    auto& fx = buses_[bus]->effects;
    if (index < 0 || index >= static_cast<int>(fx.size())) return;
    std::shared_ptr<AudioEffect> gone;
    {
        std::lock_guard lk(mu_);
        gone = std::move(fx[index]);
        fx.erase(fx.begin() + index);
    }
    // `gone` is freed here, outside the lock and off the audio thread.
}

int Mixer::bus_effect_count(int bus) const { return bus_ok(bus) ? static_cast<int>(buses_[bus]->effects.size()) : 0; }

std::shared_ptr<AudioEffect> Mixer::bus_effect(int bus, int index) const {
    if (!bus_ok(bus) || index < 0 || index >= bus_effect_count(bus)) return nullptr;
    return buses_[bus]->effects[index];
}

int Mixer::resolve_bus(std::string_view name) const {
    int i = bus_index(name);
    return i < 0 ? 0 : i;
}

// Paused voices count too, since a pause clears s.running and leaves playing set.
int Mixer::playing_voice_count() const {
    int n = 0;
    for (const auto& v : voices_)
        if (v.s.in_use && v.playing) ++n;
    return n;
}

// ---------------------------------------------------------------- voices

bool Mixer::can_run(const Voice& v) const {
    return v.playing && v.stream && v.player && !v.player->stream_paused() && v.player->can_process();
}

// Sets the source frames per output frame: a 44100 Hz stream at pitch 1 in a 48000 Hz mix steps
// 0.91875 frames. It has to run again whenever the pitch or the stream changes. The floor of 1
// matters because mix_voice divides by the step.
void Mixer::update_step(Voice& v) {
    double rate = v.stream ? v.stream->sample_rate() : rate_;
    double step = v.pitch * rate / rate_ * kOne;
    v.s.step = std::max<std::int64_t>(1, std::llround(step));
}

int Mixer::open_voice(AudioPlayer* player) {
    std::lock_guard lk(mu_);
    int i;
    if (!free_voices_.empty()) {
        i = free_voices_.back();
        free_voices_.pop_back();
    } else {
        i = static_cast<int>(voices_.size());
        voices_.emplace_back();
    }
    Voice& v = voices_[i];
    v = Voice{};
    v.player = player;
    v.s.in_use = true;
    return i;
}

// Moves the stream out and resets the slot under the lock, then releases the stream after it, so
// the callback neither sees a half-closed voice nor waits for the release.
void Mixer::close_voice(int i) {
    if (i < 0 || i >= static_cast<int>(voices_.size())) return;
    std::shared_ptr<AudioStream> old;
    bool was_acquired;
    {
        std::lock_guard lk(mu_);
        Voice& v = voices_[i];
        old = std::move(v.stream);
        was_acquired = v.acquired;
        v = Voice{};
        free_voices_.push_back(i);
    }
    if (old && was_acquired) old->release();
}

void Mixer::voice_set_stream(int i, std::shared_ptr<AudioStream> stream) {
    Voice& v = voices_[i];
    if (v.stream == stream) {
        voice_stop(i);  // setting a stream always stops what was playing
        return;
    }
    // Real devices need the samples; the null device never reads them.
    bool acquire = stream && !virtual_clock_;
    // Acquired before the lock is taken, so the callback does not wait for it, and before the old
    // stream is released.
    if (acquire) stream->acquire();
    std::shared_ptr<AudioStream> old;
    bool release_old;
    {
        std::lock_guard lk(mu_);
        old = std::move(v.stream);
        release_old = v.acquired;
        v.stream = std::move(stream);
        v.acquired = acquire;
        v.playing = false;
        v.heard = 0;
        v.carry = 0;
        ++v.gen;
        v.s.stream = v.stream.get();
        v.s.pos = 0;
        v.s.running = false;
        v.s.ended = false;
        v.s.gen = v.gen;
        update_step(v);
    }
    if (old && release_old) old->release();
}

void Mixer::voice_play(int i, double from) {
    Voice& v = voices_[i];
    if (!v.stream) return;
    const double frames = frames_at(*v.stream, from);
    std::lock_guard lk(mu_);
    v.playing = true;
    v.heard = frames;
    v.carry = 0;
    ++v.gen;
    v.s.pos = frames_to_fp(frames);
    v.s.ended = false;
    v.s.gen = v.gen;
    // Starts at the set volume instead of gliding from the level of the previous sound.
    v.s.gain_now = v.s.gain;
    v.s.running = can_run(v);
}

void Mixer::voice_stop(int i) {
    Voice& v = voices_[i];
    std::lock_guard lk(mu_);
    v.playing = false;
    v.heard = 0;
    v.carry = 0;
    ++v.gen;
    v.s.pos = 0;
    v.s.running = false;
    v.s.ended = false;
    v.s.gen = v.gen;
}

// Moves the position and leaves playing as it is. Clearing ended lets a voice that was mixed to
// its end, but not yet heard to it, sound again; begin_frame then turns running back on.
void Mixer::voice_seek(int i, double to) {
    Voice& v = voices_[i];
    if (!v.stream) return;
    const double frames = frames_at(*v.stream, to);
    std::lock_guard lk(mu_);
    v.heard = frames;
    v.carry = 0;
    // A record from before the seek now has the wrong generation, so heard stays at the target
    // until the next buffer is mixed.
    ++v.gen;
    v.s.pos = frames_to_fp(frames);
    v.s.ended = false;
    v.s.gen = v.gen;
}

void Mixer::voice_set_pitch(int i, double pitch) {
    Voice& v = voices_[i];
    std::lock_guard lk(mu_);
    v.pitch = pitch;
    update_step(v);
}

void Mixer::voice_set_volume_db(int i, double db) {
    Voice& v = voices_[i];
    std::lock_guard lk(mu_);
    v.s.gain = static_cast<float>(db_to_linear(db));
}

void Mixer::voice_set_bus(int i, std::string_view bus) {
    Voice& v = voices_[i];
    // The name is resolved now and kept as an index; a bus of that name added later is used only
    // after another call.
    int b = resolve_bus(bus);
    std::lock_guard lk(mu_);
    v.s.bus = b;
}

void Mixer::voice_refresh(int i) {
    Voice& v = voices_[i];
    std::lock_guard lk(mu_);
    v.s.running = can_run(v) && !v.s.ended;
}

double Mixer::voice_position(int i) const {
    const Voice& v = voices_[i];
    return v.stream ? v.heard / v.stream->sample_rate() : 0.0;
}

bool Mixer::voice_playing(int i) const { return voices_[i].playing; }

// ---------------------------------------------------------------- the frame

void Mixer::update_heard(Voice& v, double now) {
    if (!v.s.cb_valid || v.s.cb_gen != v.gen) return;  // nothing mixed since the last play or seek: hold
    double start = fp_to_frames(v.s.cb_start), end = fp_to_frames(v.s.cb_end);
    // Source frames per second of sound in this buffer; a voice that made no sound gets 0 and
    // stays at start.
    double rate = v.s.cb_span > 0 ? (end - start) / v.s.cb_span : 0.0;
    // The buffer mixed at cb_time is heard from cb_time + latency on; this
    // voice sounded in its first cb_span seconds (less at its end or a stall).
    double into = std::min(now - v.s.cb_time - device_->latency_seconds(), v.s.cb_span);
    // With start 0, end 480, a span of 0.01 s and a latency of 0.02 s, at 0.025 s after the mix
    // `into` is 0.005 and the estimate is frame 240.
    double est = std::min(start + into * rate, end);
    // Until the latency has passed, `into` is negative and the estimate lies before start; the
    // maximum holds the position instead of running it back.
    v.heard = std::max(v.heard, est);
}

void Mixer::begin_frame(SceneTree&, double dt) {
    finished_.clear();
    {
        std::lock_guard lk(mu_);
        const double now = virtual_clock_ ? 0.0 : device_->now_seconds();
        for (auto& v : voices_) {
            if (!v.s.in_use || !v.playing || !v.stream) continue;
            bool run = can_run(v);
            const std::int64_t len = v.stream->length_frames();
            if (virtual_clock_) {
                if (run && !v.s.ended && dt > 0) {
                    // For 1/60 s of a 1000 Hz stream at pitch 1 the step is about 71582788266.67
                    // units. The carry adds one unit in the first frame, none in the second and
                    // one in the third, so three frames add up to 50 stream frames.
                    const double step = dt * v.pitch * v.stream->sample_rate() * kOne;
                    const double whole = std::floor(step);
                    v.carry += step - whole;
                    const double extra = std::round(v.carry);
                    v.carry -= extra;
                    v.s.pos += static_cast<std::int64_t>(whole) + static_cast<std::int64_t>(extra);
                    if ((v.s.pos >> 32) >= len) {
                        v.s.pos = len << 32;
                        v.s.ended = true;
                    }
                }
                v.heard = fp_to_frames(v.s.pos);
            } else {
                update_heard(v, now);
            }
            // ended alone is not enough with a real device: the last samples are mixed before they
            // are heard, so the voice finishes when heard catches up. Half a frame of slack
            // absorbs rounding in the estimate.
            if (v.s.ended && v.heard >= static_cast<double>(len) - 0.5) {
                v.playing = false;
                v.heard = static_cast<double>(len);
                run = false;
                finished_.emplace_back(v.player, v.player->life());
            }
            v.s.running = run && !v.s.ended;
            // Streams that make their samples on demand follow the playing position.
            if (!virtual_clock_ && v.playing) hints_.emplace_back(v.stream.get(), static_cast<std::int64_t>(v.heard));
        }
    }
    // Hints go out before the signals, while the voices still own the streams behind these raw
    // pointers.
    for (auto& [stream, frame] : hints_) stream->hint_position(frame);
    hints_.clear();
    // Signals are emitted with the lock released, since a handler that starts or stops a voice
    // locks mu_ itself. The life check skips a player that an earlier handler destroyed.
    for (auto& [player, life] : finished_)
        if (!life.expired()) player->finished.emit();
}

// ---------------------------------------------------------------- mixing (audio thread)

int Mixer::mix_voice(Voice& v, int frames) {
    // Resamples by linear interpolation in passes, each limited by the scratch buffer. A result
    // below `frames` means the stream ended or its samples are not ready, and render() builds
    // cb_span from that count.
    auto& s = v.s;
    const AudioStream* st = s.stream;
    const std::int64_t len = st->length_frames();
    float* dst = buses_[s.bus < bus_count() ? s.bus : 0]->buf.data();
    float* src = scratch_.data();
    const auto step = static_cast<std::uint64_t>(s.step);
    float g = s.gain_now;
    // The ramp reaches the new gain on the block's last frame: from 1 to 0.5 over 512 frames, each
    // frame takes off about 0.00098.
    const float dg = (s.gain - g) / static_cast<float>(frames);
    int done = 0;
    while (done < frames) {
        std::int64_t ipos = s.pos >> 32;
        if (ipos >= len) { s.ended = true; break; }
        std::uint64_t frac = static_cast<std::uint64_t>(s.pos & kFracMask);
        // As many outputs as fit the scratch: output k reads source frames (frac + k step) >> 32 and the one after.
        std::uint64_t n = static_cast<std::uint64_t>(frames - done);
        // The largest n whose last output still finds its right-hand neighbour in the scratch. At
        // one for one from a zero fraction this gives kScratchFrames - 1 outputs, which read
        // kScratchFrames frames.
        std::uint64_t fit = ((static_cast<std::uint64_t>(kScratchFrames - 1) << 32) - 1 - frac) / step + 1;
        n = std::min(n, fit);
        std::int64_t last = static_cast<std::int64_t>((frac + (n - 1) * step) >> 32);
        // One more than the last index makes a count, and one more again brings the neighbour for
        // interpolation: 512 outputs at one for one need 513 frames, or fewer near the end.
        int want = static_cast<int>(std::min<std::int64_t>(last + 2, len - ipos));
        int got = st->read(ipos, want, src);
        bool at_end = ipos + got >= len;
        if (got <= 0 && !at_end) break;  // not made yet: hold here, silent
        if (at_end) src[got * 2] = src[got * 2 + 1] = 0.0f;  // fade into silence past the last frame
        // Away from the end, the last frame read serves only as a neighbour: 10 frames allow
        // indexes 0 to 8. At the end index 9 is usable too, blending into the zero frame.
        std::uint64_t limit = static_cast<std::uint64_t>(at_end ? got : got - 1);
        std::uint64_t f = frac;
        std::uint64_t k = 0;
        float* out = dst + done * 2;
        for (; k < n; ++k) {
            std::uint64_t idx = f >> 32;
            if (idx >= limit) break;
            float t = static_cast<float>(f & kFracMask) * (1.0f / 4294967296.0f);
            const float* a = src + idx * 2;
            g += dg;
            out[k * 2] += (a[0] + (a[2] - a[0]) * t) * g;
            out[k * 2 + 1] += (a[1] + (a[3] - a[1]) * t) * g;
            f += step;
        }
        // f already includes the starting fraction, so it is added to the whole frame alone.
        s.pos = (ipos << 32) + static_cast<std::int64_t>(f);
        done += static_cast<int>(k);
        if (k < n) {
            if (at_end) s.ended = true;
            break;  // the end, or samples not made yet
        }
    }
    s.gain_now = s.gain;
    return done;
}

void Mixer::mix_block(float* out, int frames) {
    // Only the frames in use are cleared; `frames` must not exceed kBlockFrames, the size of the
    // buffers.
    for (auto& b : buses_) std::fill(b->buf.begin(), b->buf.begin() + frames * 2, 0.0f);
    for (auto& v : voices_)
        if (v.s.in_use && v.s.running && !v.s.ended && v.s.stream) v.s.cb_frames += mix_voice(v, frames);
    // Buses only send to buses before them, so one pass from the back sums them all.
    for (int i = bus_count() - 1; i >= 0; --i) {
        Bus& b = *buses_[i];
        float* x = b.buf.data();
        for (auto& fx : b.effects) fx->process(x, frames);
        float g = b.gain_now;
        const float dg = (b.gain - g) / static_cast<float>(frames);
        float* dst = i == 0 ? out : buses_[b.send]->buf.data();
        // Master overwrites the device buffer, while other buses add to their target's. The
        // limiter runs after Master's volume, and the clamp bounds whatever it lets through.
        if (i == 0) {
            for (int k = 0; k < frames; ++k) {
                g += dg;
                float l = x[k * 2] * g, r = x[k * 2 + 1] * g;
                limiter_.process(l, r);
                dst[k * 2] = std::clamp(l, -1.0f, 1.0f);
                dst[k * 2 + 1] = std::clamp(r, -1.0f, 1.0f);
            }
        } else {
            for (int k = 0; k < frames; ++k) {
                g += dg;
                dst[k * 2] += x[k * 2] * g;
                dst[k * 2 + 1] += x[k * 2 + 1] * g;
            }
        }
        b.gain_now = b.gain;
    }
}

void Mixer::render(float* out, int frames) {
    std::lock_guard lk(mu_);
    const double t = device_ ? device_->now_seconds() : 0.0;
    for (auto& v : voices_)
        if (v.s.in_use) {
            v.s.cb_start = v.s.pos;
            v.s.cb_frames = 0;
        }
    // Blocks keep the work within the bus buffers: 1200 frames are mixed as 512, 512 and 176.
    for (int done = 0; done < frames;) {
        int n = std::min(kBlockFrames, frames - done);
        mix_block(out + done * 2, n);
        done += n;
    }
    for (auto& v : voices_) {
        if (!v.s.in_use) continue;
        v.s.cb_end = v.s.pos;
        v.s.cb_time = t;
        // Only frames that sounded count: 240 of them at 48000 Hz make a span of 0.005 s, however
        // long the buffer was.
        v.s.cb_span = static_cast<double>(v.s.cb_frames) / rate_;
        v.s.cb_gen = v.s.gen;
        v.s.cb_valid = true;
    }
}

}  // namespace qm
