#pragma once
#include "engine/math/vec2.h"

namespace qm {

class SceneTree;

// The size of the game picture in canvas pixels (854x480 or 960x540). The
// renderer and the screen notifiers read it; the shell changes it.
struct Viewport {
    Vec2 size{854, 480};
    static Viewport& of(SceneTree& tree);  // installs the default when missing
};

}  // namespace qm
