#pragma once

namespace qm {

// One effect in a bus's chain. The mixer calls prepare() on the main thread
// when the effect joins a bus, and process() on the audio thread; parameters
// the game moves every frame are handed over through atomics inside the effect.
class AudioEffect {
public:
    virtual ~AudioEffect() = default;
    virtual void prepare(int /*sample_rate*/) {}
    // Processes interleaved stereo frames in place. No allocation, no locks.
    virtual void process(float* stereo, int frames) = 0;
};

}  // namespace qm
