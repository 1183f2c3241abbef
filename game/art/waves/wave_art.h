#pragma once
#include <memory>

#include "engine/render/nodes/sprite_frames.h"
#include "engine/render/texture.h"

namespace qm::game::art {

// The pictures of the main timelines' decor, drawn by code once and shared.
std::shared_ptr<Texture> eye_glint(int which);   // 0 kelvo, 1 veyra, 2 tolv
std::shared_ptr<Texture> move_hint();           // "mov_texture": the arrows shown at the release
std::shared_ptr<Texture> target_board();        // "spr_target_0"
std::shared_ptr<Texture> fake_skull();          // "spr_vuldblaster_0"
std::shared_ptr<Texture> heart_half(int which); // "h_1" (left), "h_2" (right)

// One-shot animations "default"; none has zero length, so a step that waits
// on its end always goes on.
std::shared_ptr<SpriteFrames> grin_frames();      // "smile": twelve frames, the grin opening
std::shared_ptr<SpriteFrames> cursor_frames();    // "fake_target": the aiming bar flashing
std::shared_ptr<SpriteFrames> turn_slash_frames();     // "slash"
std::shared_ptr<SpriteFrames> chainsaw_frames();  // "chainsaw"

}  // namespace qm::game::art
