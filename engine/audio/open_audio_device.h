#pragma once
#include <memory>

#include "engine/audio/audio_device.h"

namespace qm {

// The sound card through SDL; when none opens, a line on stderr and the null
// device, so the game runs on silently with its song clock intact.
std::unique_ptr<AudioDevice> open_audio_device();

}  // namespace qm
