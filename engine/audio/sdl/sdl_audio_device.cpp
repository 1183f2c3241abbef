/*
 * Opens the default output through SDL and lets SDL's audio thread pull stereo float frames from
 * one AudioSource. A freshly opened device is paused, so rendering begins when start has set the
 * source and unpaused it. stop closes the device for good: id_ becomes 0 and a later start returns
 * at once.
 */
#include "engine/audio/sdl/sdl_audio_device.h"

#include <SDL.h>

#include <chrono>
#include <cstring>

namespace qm {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> dev(new SdlAudioDevice());
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioDevice::callback;
    want.userdata = dev.get();
    // SDL converts format and channels for us; rate and buffer size we take as given.
    dev->id_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                   SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (dev->id_ == 0) {
        if (error) *error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    dev->rate_ = have.freq > 0 ? have.freq : 48000;
    // Uses the size and rate SDL granted, not those asked: 1024 frames at 48000 Hz give about
    // 0.0213 s.
    dev->latency_ = static_cast<double>(have.samples) / dev->rate_;
    return dev;
}

SdlAudioDevice::~SdlAudioDevice() {
    stop();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double SdlAudioDevice::now_seconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void SdlAudioDevice::start(AudioSource& source) {
    if (!id_) return;
    // The lock keeps the callback out while source_ changes, so a render under way finishes with
    // the old source.
    SDL_LockAudioDevice(id_);
    source_ = &source;
    SDL_UnlockAudioDevice(id_);
    SDL_PauseAudioDevice(id_, 0);
}

void SdlAudioDevice::stop() {
    if (!id_) return;
    SDL_CloseAudioDevice(id_);  // waits for a running callback
    id_ = 0;
    source_ = nullptr;
}

void SdlAudioDevice::callback(void* self, std::uint8_t* stream, int len) {
    auto* dev = static_cast<SdlAudioDevice*>(self);
    // A stereo float frame takes 8 bytes, so 8192 bytes make 1024 frames.
    int frames = len / static_cast<int>(sizeof(float) * 2);
    if (dev->source_) dev->source_->render(reinterpret_cast<float*>(stream), frames);
    else std::memset(stream, 0, static_cast<std::size_t>(len));
}

}  // namespace qm
