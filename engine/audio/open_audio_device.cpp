/*
 * Tries the SDL device first; if it does not open, prints the reason to stderr and returns a
 * NullAudioDevice, so callers need no null check.
 */
#include "engine/audio/open_audio_device.h"

#include <cstdio>
#include <string>

#include "engine/audio/null/null_audio_device.h"
#include "engine/audio/sdl/sdl_audio_device.h"

namespace qm {

std::unique_ptr<AudioDevice> open_audio_device() {
    std::string error;
    if (auto dev = SdlAudioDevice::open(&error)) return dev;
    std::fprintf(stderr, "audio: no sound device opened (%s); playing silently\n", error.empty() ? "unknown reason" : error.c_str());
    return std::make_unique<NullAudioDevice>();
}

}  // namespace qm
