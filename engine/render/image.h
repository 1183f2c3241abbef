#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/color.h"

namespace qm {

// RGBA8 pixels in memory, top row first.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    Image() = default;
    Image(int w, int h, Color fill = Color::transparent());

    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    std::uint8_t* at(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* at(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    // Out-of-range reads give transparent black; out-of-range writes are ignored.
    Color pixel(int x, int y) const;
    void set_pixel(int x, int y, Color c);
    // 0xRRGGBBAA, handy for exact comparisons in tests.
    std::uint32_t rgba8(int x, int y) const;
};

}  // namespace qm
