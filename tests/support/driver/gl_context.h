#pragma once
#include <memory>
#include <string>

#include "engine/render/renderer.h"

namespace qm::test {

// The hidden offscreen GL ES 3 renderer for a test program, made on first use
// and kept until the process ends: closing the context would unload the
// driver, and what the driver keeps for itself could no longer be told from a
// leak. Null where no context can be made; gl_failure() then says why.
std::shared_ptr<Renderer> shared_gl_renderer();
const std::string& gl_failure();

}  // namespace qm::test
