#pragma once
#include <memory>
#include <string>

#include "engine/render/nodes/sprite_frames.h"
#include "engine/render/texture.h"

namespace qm::game::art {

// The main battle's pictures, drawn by code once and shared.
std::shared_ptr<Texture> pixel_texture();          // 1 by 1 white: boxes, bars, overlays, flashes
std::shared_ptr<Texture> heart_texture(bool cracked);
std::shared_ptr<SpriteFrames> heart_frames();      // "default": 0 whole, 1 cracked
std::shared_ptr<Texture> shard_texture();
std::shared_ptr<Texture> dust_texture();
// "hp" or "kr": frame 0 English, frame 1 Russian.
std::shared_ptr<SpriteFrames> caption_frames(const std::string& which);
// "Fight", "Act", "Item", "Mercy": animations "default" and "rus", frame 0 idle, 1 lit.
std::shared_ptr<SpriteFrames> button_frames(const std::string& which);
// The aiming bar's slash: "default", frames 0 to 5.
std::shared_ptr<SpriteFrames> slash_frames();

}  // namespace qm::game::art
