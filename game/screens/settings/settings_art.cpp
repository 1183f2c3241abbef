/*
 * Draws the settings screen's two pictures pixel by pixel and holds the source of its colour-split
 * shader. Both pictures are made on the first request for either, the shader on its own first
 * request, and later calls share the same objects. The shader's offsets are set through a
 * material, as settings_preview.cpp does with kGlitchParams, whose names must match the uniforms.
 */
#include "game/screens/settings/settings_art.h"

#include <cmath>
#include <cstdio>

#include "engine/render/image.h"

namespace qm::game {
namespace {

// Dark blue with a lattice of faint diamonds; it tiles seamlessly.
std::shared_ptr<Texture> backdrop() {
    constexpr int kSize = 48;
    Image img(kSize, kSize, Color(0.03, 0.03, 0.07));
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Steps from the centre of a 24-pixel cell, so equal values form a diamond: 9 gives
            // its outline, 0 and 1 a five-pixel dot. kSize must stay a multiple of 24, or the
            // pattern breaks at the tile's edge.
            const int d = std::abs(x % 24 - 12) + std::abs(y % 24 - 12);
            if (d == 9) img.set_pixel(x, y, Color(0.09, 0.09, 0.18));
            else if (d < 2) img.set_pixel(x, y, Color(0.12, 0.12, 0.24));
        }
    return Texture::from_image(std::move(img));
}

// Three squares in red, green and blue that slip apart: the picture of the glitch.
std::shared_ptr<Texture> glitch_button() {
    constexpr int kSize = 20;
    Image img(kSize, kSize);
    const Color parts[] = {Color(1, 0.2, 0.2, 0.8), Color(0.2, 1, 0.2, 0.8), Color(0.3, 0.4, 1, 0.8)};
    for (int k = 0; k < 3; ++k)
        for (int y = 4 + k * 2; y < 14 + k * 2; ++y)
            for (int x = 2 + k * 3; x < 12 + k * 3; ++x) {
                const bool edge = y == 4 + k * 2 || y == 13 + k * 2 || x == 2 + k * 3 || x == 11 + k * 3;
                if (edge) img.set_pixel(x, y, parts[k]);
            }
    return Texture::from_image(std::move(img));
}

}  // namespace

std::shared_ptr<Texture> settings_texture(std::string_view name) {
    static const auto b = backdrop(), gl = glitch_button();
    if (name == "backdrop") return b;
    if (name == "glitch_button") return gl;
    // A string_view need not end in a null character, hence the explicit length. An unknown name
    // is logged and still gets a texture instead of null.
    std::fprintf(stderr, "settings art: no picture named \"%.*s\"\n", static_cast<int>(name.size()), name.data());
    return gl;
}

std::shared_ptr<Shader> colour_split_shader() {
    static const auto shader = std::make_shared<Shader>(R"(
uniform float offsetx1 = 0.0;
uniform float offsety1 = 0.0;
uniform float offsetx2 = 0.0;
uniform float offsety2 = 0.0;
uniform float offsetx3 = 0.0;
uniform float offsety3 = 0.0;

void fragment() {
    vec2 px = SCREEN_PIXEL_SIZE;
    float r = texture(SCREEN_TEXTURE, SCREEN_UV + vec2(offsetx1, offsety1) * px).r;
    float g = texture(SCREEN_TEXTURE, SCREEN_UV + vec2(offsetx2, offsety2) * px).g;
    float b = texture(SCREEN_TEXTURE, SCREEN_UV + vec2(offsetx3, offsety3) * px).b;
    COLOR = vec4(r, g, b, 1.0);
}
)",
                                                        "settings_colour_split");
    return shader;
}

}  // namespace qm::game
