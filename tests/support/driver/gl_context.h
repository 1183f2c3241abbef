#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "game/boot/game.h"

namespace qm::test {

// The hidden offscreen GL ES 3 renderer for a test program, made on first use
// and kept until the process ends: closing the context would unload the
// driver, and what the driver keeps for itself could no longer be told from a
// leak. Null where no context can be made; gl_failure() then says why.
std::shared_ptr<Renderer> shared_gl_renderer();
const std::string& gl_failure();

// Options for a whole game drawn through that renderer; none without it.
std::optional<game::GameOptions> gl_game_options();

// Pixels of a screenshot (every fourth in each direction) that are not plain black.
int lit_pixels(const Image& img);
// The same within x0 <= x < x1, y0 <= y < y1, every `step`-th pixel each way.
int lit_pixels(const Image& img, int x0, int y0, int x1, int y1, int step = 2);

}  // namespace qm::test
