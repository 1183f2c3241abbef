#pragma once
#include <memory>
#include <string_view>

#include "engine/render/texture.h"

namespace qm::game {

// The pictures of the start, game-over and congratulations screens, drawn by
// code once and shared: "gear" (the start screen's settings button).
std::shared_ptr<Texture> screen_texture(std::string_view name);

}  // namespace qm::game
