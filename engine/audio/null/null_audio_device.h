#pragma once
#include <memory>

#include "engine/audio/audio_device.h"

namespace qm {

// No sound at all: playback positions follow the game loop (dt x pitch per
// frame), so they are exact and repeatable. Used in tests and whenever no
// sound device opens.
class NullAudioDevice : public AudioDevice {
public:
    explicit NullAudioDevice(int sample_rate = 48000) : rate_(sample_rate) {}
    const char* name() const override { return "null"; }
    int sample_rate() const override { return rate_; }
    bool has_virtual_clock() const override { return true; }
    void start(AudioSource&) override {}
    void stop() override {}

private:
    int rate_;
};

// A device without a thread: its owner pulls samples by calling the mixer's
// render() and sets the clock by hand. For tests of what is heard, for
// benchmarks and for writing mixes to files.
class OfflineAudioDevice : public AudioDevice {
public:
    explicit OfflineAudioDevice(int sample_rate = 48000, double latency = 0.0) : rate_(sample_rate), latency_(latency) {}
    const char* name() const override { return "offline"; }
    int sample_rate() const override { return rate_; }
    bool has_virtual_clock() const override { return false; }
    double latency_seconds() const override { return latency_; }
    double now_seconds() const override { return now_; }
    void set_now(double t) { now_ = t; }
    void start(AudioSource&) override {}
    void stop() override {}

private:
    int rate_;
    double latency_;
    double now_ = 0.0;
};

}  // namespace qm
