#include "engine/scene/viewport.h"

#include "engine/scene/tree_local.h"

namespace qm {

// The shell may install its own Viewport as a service; otherwise the tree
// gets the default 854x480 one here.
Viewport& Viewport::of(SceneTree& tree) { return tree_local<Viewport>(tree); }

}  // namespace qm
