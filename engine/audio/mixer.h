#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_effect.h"
#include "engine/audio/audio_stream.h"
#include "engine/audio/peak_limiter.h"
#include "engine/core/scene_tree.h"

namespace qm {

class AudioPlayer;

// The game's sound server: every AudioPlayer node is one voice here, mixed
// into named buses (bus 0 "Master" feeds the device; every other bus sends
// to a bus before it), each with a volume in dB, a mute and a chain of
// effects; Master ends in a peak limiter, so the sum of a loud song and a
// burst of effects stays under full scale. It is a FrameServer: at the start
// of each frame it works out the playback position of every player and
// delivers finished notices.
//
// Threads: the device calls render() on its own thread; everything else is
// the main thread's. Shared state is guarded by one mutex that the main
// thread only holds for short writes and the callback holds while it mixes
// one buffer; nothing in render() allocates or frees.
//
// The clock: with the null device the position of a playing voice advances
// by dt x pitch at each begin_frame, exactly. With a real device it is what
// is being heard: the frames mixed, minus the device latency, interpolated
// between callbacks by the device clock, and never running backwards. A seek
// is seen by every reader after it in the same frame.
//
// Bus layout and effects live as long as the mixer, across scene changes.
class Mixer : public FrameServer, public AudioSource {
public:
    static constexpr int kBlockFrames = 512;
    // Pitch scales below this are raised to it: never 0, never negative.
    static constexpr double kMinPitchScale = 1e-4;
    static constexpr double kMaxPitchScale = 64.0;

    explicit Mixer(std::unique_ptr<AudioDevice> device);
    ~Mixer() override;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    const AudioDevice& device() const { return *device_; }
    int sample_rate() const { return rate_; }
    bool has_virtual_clock() const { return virtual_clock_; }

    // --- buses, by index; bus 0 is "Master"
    int bus_count() const { return static_cast<int>(buses_.size()); }
    // Adds a bus sending to `send` (a bus before it; anything else means Master). Returns its index.
    int add_bus(const std::string& name, int send = 0);
    int bus_index(std::string_view name) const;  // -1 when there is no such bus
    const std::string& bus_name(int bus) const;
    int bus_send(int bus) const;
    void set_bus_volume_db(int bus, double db);
    double bus_volume_db(int bus) const;
    void set_bus_mute(int bus, bool mute);
    bool is_bus_mute(int bus) const;
    // Inserts at `at_position` (the end when out of range).
    void add_bus_effect(int bus, std::shared_ptr<AudioEffect> effect, int at_position = -1);
    void remove_bus_effect(int bus, int index);
    int bus_effect_count(int bus) const;
    std::shared_ptr<AudioEffect> bus_effect(int bus, int index) const;

    // Voices that are playing now.
    int playing_voice_count() const;

    // The device's callback: mixes the next `frames` frames.
    void render(float* out, int frames) override;
    void begin_frame(SceneTree& tree, double dt) override;

private:
    friend class AudioPlayer;
    struct Bus;
    struct Voice;

    // The player's side (main thread).
    int open_voice(AudioPlayer* player);
    void close_voice(int voice);
    void voice_set_stream(int voice, std::shared_ptr<AudioStream> stream);
    void voice_play(int voice, double from_seconds);
    void voice_stop(int voice);
    void voice_seek(int voice, double to_seconds);
    void voice_set_pitch(int voice, double pitch);
    void voice_set_volume_db(int voice, double db);
    void voice_set_bus(int voice, std::string_view bus);
    void voice_refresh(int voice);
    double voice_position(int voice) const;
    bool voice_playing(int voice) const;

    bool can_run(const Voice& v) const;
    void update_step(Voice& v);
    void update_heard(Voice& v, double now);
    int mix_voice(Voice& v, int frames);  // frames it sounded in
    void mix_block(float* out, int frames);
    int resolve_bus(std::string_view name) const;
    bool bus_ok(int bus) const { return bus >= 0 && bus < bus_count(); }

    std::unique_ptr<AudioDevice> device_;
    int rate_;
    bool virtual_clock_;
    mutable std::mutex mu_;
    std::vector<Voice> voices_;
    std::vector<int> free_voices_;
    std::vector<std::unique_ptr<Bus>> buses_;
    std::vector<float> scratch_;  // audio thread
    PeakLimiter limiter_;         // audio thread
    std::vector<std::pair<AudioPlayer*, std::weak_ptr<void>>> finished_;
    std::vector<std::pair<AudioStream*, std::int64_t>> hints_;  // begin_frame's, outside the lock
};

}  // namespace qm
