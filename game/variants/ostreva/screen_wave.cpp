/*
 * Builds a back-buffer copy with a rectangle under it whose shader redraws the copied picture,
 * shifting each row sideways. The material's wave_width switches both nodes, so setting that
 * parameter starts and ends the effect.
 */
#include "game/variants/ostreva/screen_wave.h"

#include "engine/render/nodes/back_buffer_copy.h"
#include "engine/render/shader.h"

namespace qm::game {

namespace {
std::shared_ptr<Shader> screen_wave_shader() {
    // One shader object serves all overlays, while width and frequency live in each overlay's own
    // material. The shift is in screen fractions: wave_width 5 moves a row by at most 0.05 of the
    // screen's width.
    static const auto shader = std::make_shared<Shader>(R"(
uniform float wave_width = 0.0;
uniform float wave_freq = 30.0;

void fragment() {
    vec2 uv = SCREEN_UV;
    uv.x += sin(uv.y * wave_freq + TIME * 12.0) * wave_width * 0.01;
    COLOR = texture(SCREEN_TEXTURE, uv);
}
)",
                                                        "screen_wave");
    return shader;
}
}  // namespace

screen_wave::screen_wave() : ColorRect("ColorRect", {1000, 600}) {
    position = {-500, -300};
    material = std::make_shared<ShaderMaterial>(screen_wave_shader());
    material->set_shader_parameter("wave_width", kRestWidth);
    material->set_shader_parameter("wave_freq", kRestFreq);
}

void screen_wave::process(double) {
    // The comparison is exact, so a fade-out has to land on exactly 0 before the two nodes stop
    // drawing.
    visible = material->get_number("wave_width") != kRestWidth;
    if (auto* copy = dynamic_cast<Node2D*>(parent())) copy->visible = visible;
}

std::unique_ptr<Node2D> make_screen_wave() {
    // Above everything the battle draws, so the copy holds the whole picture;
    // the overlay, its child, draws right after the copy.
    auto copy = std::make_unique<BackBufferCopy>("shader1");
    copy->z_index = 600;
    copy->add_child(std::make_unique<screen_wave>());
    return copy;
}

}  // namespace qm::game
