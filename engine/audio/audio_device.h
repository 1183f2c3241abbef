#pragma once

namespace qm {

// What a device pulls its samples from (the mixer).
class AudioSource {
public:
    virtual ~AudioSource() = default;
    // Fills `frames` interleaved stereo float frames. Runs on the device's thread.
    virtual void render(float* out, int frames) = 0;
};

// A sound output. The SDL device calls the source from its own thread; the
// null device never calls it and lets the game loop drive a virtual clock.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual const char* name() const = 0;
    virtual int sample_rate() const = 0;
    // True when nothing is heard and playback positions advance by frame time.
    virtual bool has_virtual_clock() const = 0;
    // Seconds between a sample being handed over and it being heard.
    virtual double latency_seconds() const { return 0.0; }
    // A steady clock in seconds, the time base of the callbacks.
    virtual double now_seconds() const { return 0.0; }
    virtual void start(AudioSource& source) = 0;
    // After stop() returns, the source is never called again.
    virtual void stop() = 0;
};

}  // namespace qm
