/*
 * Builds the menus' screen glitch shader on the first call and returns that one object to later
 * callers.
 */
#include "game/art/menu/glitch_shader.h"

namespace qm::game {

std::shared_ptr<Shader> glitch_shader() {
    // Time is cut into steps, five a second by default, and a hash of the step switches the effect
    // on or off. While off, the screen is copied unchanged. Defaults shift a band by at most 0.5 *
    // 0.03 * 0.1 = 0.0015 of the width.
    static const auto shader = std::make_shared<Shader>(R"(
uniform float shake_power = 0.03;
uniform float shake_rate = 0.2;
uniform float shake_speed = 5.0;
uniform float shake_block_size = 30.5;
uniform float shake_color_rate = 0.01;

float hash(float n) { return fract(sin(n) * 43758.5453); }

void fragment() {
    float tick = floor(TIME * shake_speed);
    float on = step(hash(tick), shake_rate);
    vec2 uv = SCREEN_UV;
    uv.x += (hash(floor(SCREEN_UV.y * shake_block_size) + tick) - 0.5) * shake_power * 0.1 * on;
    vec4 c = texture(SCREEN_TEXTURE, uv);
    c.r = mix(c.r, texture(SCREEN_TEXTURE, uv + vec2(shake_color_rate, 0.0)).r, on);
    c.b = mix(c.b, texture(SCREEN_TEXTURE, uv - vec2(shake_color_rate, 0.0)).b, on);
    COLOR = c;
}
)",
                                                        "menu_glitch");
    return shader;
}

}  // namespace qm::game
