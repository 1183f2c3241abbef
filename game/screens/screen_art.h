#pragma once
#include <memory>
#include <string_view>

#include "engine/render/texture.h"

namespace qm::game {

// The pictures of the start, game-over and congratulations screens, drawn by
// code once and shared: "gear" (the start screen's settings button).
std::shared_ptr<Texture> screen_texture(std::string_view name);
// A picture blown up by a whole factor, its pixels kept square.
std::shared_ptr<Texture> enlarged(const Texture& picture, int factor);

}  // namespace qm::game
