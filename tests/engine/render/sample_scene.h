#pragma once
#include "engine/core/node.h"

namespace qm::test {

// A small showcase of the drawing layer at 854x480: the game picture in an
// offscreen target shown twice (a darkened, enlarged copy behind), a box that
// clips its attacks, sprites from pixel grids, shapes, particles, and text in
// English and Russian with markup effects and a panel style.
void build_sample_scene(Node* root);

}  // namespace qm::test
