#pragma once
#include <memory>
#include <string>

#include "engine/render/nodes/sprite_frames.h"
#include "engine/render/texture.h"

namespace qm::game::art {

// The Ostreva battle's four figures, drawn by code. Animated parts:
//   "tollvek/sprite"       the whole figure: "default" frames 0 (normal) and 1
//                          (glitched); "down", "up", "left", "right": one swing
//                          of the arms toward that wall, stopping on its last frame
//   "obrelle_kelvo/head"   frames 0 (normal) and 1 (glitched)
//   "starvel_orvane/body"  frames 0 (normal) and 1 (glitched)
//   "starvel_veyra/body"   frames 0 (calm) and 1 (eyes lit, arms out)
//   "<figure>/glitch"      the looping glitch overlay of tollvek, obrelle_kelvo
//                          and starvel_orvane
// The figures' feet are at the bottom edge of their legs' (tollvek: its
// sprite's) pictures, except starvel_veyra, who floats.
std::shared_ptr<SpriteFrames> ostreva_figure_frames(const std::string& part);

// Single pictures: "obrelle_kelvo/legs", "obrelle_kelvo/torso",
// "starvel_orvane/legs", and "starvel_veyra/laser" (a beam one pixel long,
// stretched by its vertical scale).
std::shared_ptr<Texture> ostreva_figure_picture(const std::string& name);

}  // namespace qm::game::art
