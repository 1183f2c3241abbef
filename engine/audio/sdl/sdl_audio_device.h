#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/audio_device.h"

namespace qm {

// The sound card through SDL: float stereo, 48 kHz asked (SDL may give
// another rate; the mixer resamples to it), about 21 ms per callback.
class SdlAudioDevice : public AudioDevice {
public:
    // Null (with the reason in `error`) when no device opens.
    static std::unique_ptr<SdlAudioDevice> open(std::string* error = nullptr);
    ~SdlAudioDevice() override;

    const char* name() const override { return "sdl"; }
    int sample_rate() const override { return rate_; }
    bool has_virtual_clock() const override { return false; }
    double latency_seconds() const override { return latency_; }
    double now_seconds() const override;
    void start(AudioSource& source) override;
    void stop() override;

private:
    SdlAudioDevice() = default;
    static void callback(void* self, std::uint8_t* stream, int len);

    std::uint32_t id_ = 0;
    int rate_ = 48000;
    double latency_ = 0.0;
    AudioSource* source_ = nullptr;
};

}  // namespace qm
