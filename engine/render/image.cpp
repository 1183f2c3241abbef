/*
 * Converts between colours and RGBA bytes. Pixel reads and writes go through at(), which does no
 * bounds check, so each one tests contains() first.
 */
#include "engine/render/image.h"

namespace qm {

namespace {
// Clamping comes first, so values outside 0 to 1 cannot wrap in the byte; 0.5 gives 127.5, rounded
// to 128.
std::uint8_t to8(double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }
}  // namespace

// A negative size becomes 0, which leaves an empty buffer.
Image::Image(int w, int h, Color fill) : width(std::max(0, w)), height(std::max(0, h)) {
    rgba.resize(static_cast<std::size_t>(width) * height * 4);
    const std::uint8_t c[4] = {to8(fill.r), to8(fill.g), to8(fill.b), to8(fill.a)};
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        for (int k = 0; k < 4; ++k) rgba[i + k] = c[k];
}

Color Image::pixel(int x, int y) const {
    if (!contains(x, y)) return Color::transparent();
    const std::uint8_t* p = at(x, y);
    return Color::rgb8(p[0], p[1], p[2], p[3]);
}

void Image::set_pixel(int x, int y, Color c) {
    if (!contains(x, y)) return;
    std::uint8_t* p = at(x, y);
    p[0] = to8(c.r);
    p[1] = to8(c.g);
    p[2] = to8(c.b);
    p[3] = to8(c.a);
}

std::uint32_t Image::rgba8(int x, int y) const {
    if (!contains(x, y)) return 0;
    const std::uint8_t* p = at(x, y);
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

}  // namespace qm
