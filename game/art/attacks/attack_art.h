#pragma once
// Pictures of the attack objects, drawn by code once and shared.
#include <memory>

#include "engine/render/nodes/sprite_frames.h"
#include "engine/render/texture.h"

namespace qm::game::art {

// A bone standing upright, 10 px wide: knobs in the top and bottom 4 rows, a
// shaft between them that a nine-patch stretches to any length.
std::shared_ptr<Texture> bone();
inline constexpr int kBoneWidth = 10;
inline constexpr int kBoneKnob = 4;
// One column of the bone floor (10 x 100), tiled sideways.
std::shared_ptr<Texture> bone_floor_tile();
// A row of 32 upright bones, 400 x 64: the WYX battle's winning slam ("P_Spam_2").
std::shared_ptr<Texture> bone_row();
// A hollow warning frame (a nine-patch with 2 px margins).
std::shared_ptr<Texture> warning_frame();
inline constexpr int kWarningMargin = 2;
// The same frame in white, for warnings that flash by their colour multiplier
// (a red picture would keep a yellow multiplier red).
std::shared_ptr<Texture> flash_frame();

// The beam skull: "default"/"spawn" open the mouth frame by frame, "onBlast"
// and "blast_loop" are the firing flicker.
std::shared_ptr<SpriteFrames> vblaster_frames();
std::shared_ptr<SpriteFrames> vuld_blaster_frames();
// The beam: 64 px long (along x) and 32 px across, soft at the edges.
std::shared_ptr<Texture> beam();

// A knife pointing down its local y axis, 12 x 40, the tip at the bottom.
std::shared_ptr<Texture> knife();
// A plain white pixel strip the knives stretch into their path warning.
std::shared_ptr<Texture> white_pixel();
// A row tile of knives pointing up, 10 x 16.
std::shared_ptr<Texture> knife_strip_tile();

std::shared_ptr<Texture> bullet();
std::shared_ptr<Texture> fireball();
std::shared_ptr<Texture> star();
std::shared_ptr<Texture> bomb();
// A platform bar, a nine-patch with 2 px margins.
std::shared_ptr<Texture> platform();
// The crystal's marker (a cross hair), its growth ("default") and "broken".
std::shared_ptr<Texture> crystal_marker();
std::shared_ptr<SpriteFrames> crystal_frames();
std::shared_ptr<Texture> explosion();

}  // namespace qm::game::art
