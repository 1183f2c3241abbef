/*
 * Adds the music bus to the mixer and picks the audio device for the run.
 */
#include "game/sound/audio_setup.h"

#include "engine/audio/null/null_audio_device.h"
#include "engine/audio/open_audio_device.h"

namespace qm::game {

void add_game_buses(Mixer& mixer) {
    // Looked up first, so a repeated call adds no second bus.
    if (mixer.bus_index("Music") < 0) mixer.add_bus("Music", 0);
}

std::unique_ptr<AudioDevice> open_game_audio(bool headless) {
    if (headless) return std::make_unique<NullAudioDevice>();
    return open_audio_device();
}

}  // namespace qm::game
