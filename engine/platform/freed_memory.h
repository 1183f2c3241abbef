#pragma once
#include "engine/core/scene_tree.h"

namespace qm {

namespace platform {
// Hands the whole pages lying free inside the allocator's heaps back to the
// system (they come back, zeroed, when used again). Nothing where the C
// library has no such call.
void return_freed_memory();

// Fixes the allocator's sizes (the C library's own rule raises them to the
// largest block ever freed: after a song's buffer, 25 MB of freed heap kept
// at its top; and left alone from the start, the driver's blocks of each
// frame are mapped and unmapped anew, which slows frames): blocks of 1 MB and
// more are mapped on their own, and up to 4 MB may lie free at the heap's
// top, room for a busy frame's bursts.
void settle_allocator();
}  // namespace platform

// The allocator keeps memory freed in the middle of its heap for later use:
// a scene's nodes, the bursts of a GL driver building a shader. Handed back
// once a second of frames, the game holds what it uses, not its highest mark.
class FreedMemoryReturn : public FrameServer {
public:
    explicit FreedMemoryReturn(int every_frames = 60) : every_(every_frames) { platform::settle_allocator(); }
    void end_frame(SceneTree&) override;

private:
    int every_;
    int count_ = 0;
};

}  // namespace qm
