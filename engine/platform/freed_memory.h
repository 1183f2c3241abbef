#pragma once
#include "engine/core/scene_tree.h"

namespace qm {

namespace platform {
// Hands the whole pages lying free inside the allocator's heaps back to the
// system (they come back, zeroed, when used again). Nothing where the C
// library has no such call.
void return_freed_memory();
}  // namespace platform

// The allocator keeps memory freed in the middle of its heap for later use:
// a scene's nodes, the bursts of a GL driver building a shader. Handed back
// once a second of frames, the game holds what it uses, not its highest mark.
class FreedMemoryReturn : public FrameServer {
public:
    explicit FreedMemoryReturn(int every_frames = 60) : every_(every_frames) {}
    void end_frame(SceneTree&) override;

private:
    int every_;
    int count_ = 0;
};

}  // namespace qm
