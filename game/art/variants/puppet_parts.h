#pragma once
#include <cstdint>
#include <memory>

#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "game/art/battle/painter.h"

namespace qm::game::art {

// Drawing pieces the variant battles' figures are made of: skulls, faces,
// bodies with arms at given angles, legs, held bones, glows, and a glitch
// that breaks any picture into shifted, colour-split bands.

// How a pair of eyes looks.
enum class Gaze { Open, Closed, Glow, LeftGlow, Empty, Wink, Sad, Wide, Side, Angry };

// A skull of w x h with its top-left corner at (x, y); `glow` colours glowing eyes.
void paint_skull(Painter& p, int x, int y, int w, int h, Gaze g, Color glow);
// A face with hair of w x h at (x, y).
void paint_face(Painter& p, int x, int y, int w, int h, Gaze g, Color skin, Color hair, Color glow);
// A body of w x h at (x, y) with two arms hanging from its shoulders at the
// given angles (degrees: 0 down, 90 straight out to its side, 180 up),
// ending in bone-white hands.
void paint_body(Painter& p, int x, int y, int w, int h, Color cloth, Color trim, double left_arm, double right_arm);
// A bone of length `len` standing upright at (x, y) (top-left), `thick` wide.
void paint_bone(Painter& p, int x, int y, int thick, int len, Color c);
// Two legs of w x h at (x, y), apart by `spread` pixels at the feet.
void paint_legs(Painter& p, int x, int y, int w, int h, Color cloth, int spread);

// Legs of w x h alone in a picture `margin` px wider on each side, room for the feet.
std::shared_ptr<Texture> legs_texture(int w, int h, int margin, Color cloth, int spread);

// A soft round glow, brightest in the middle.
std::shared_ptr<Texture> glow_texture(int size, Color c);
// The picture broken into bands shifted sideways, with its colours split;
// the same seed breaks it the same way.
Image glitched(const Image& img, std::uint32_t seed);
// A frame of loose coloured blocks over a w x h area: a glitch overlay.
Image glitch_blocks(int w, int h, std::uint32_t seed);

}  // namespace qm::game::art
