// Shader materials: parameters by name, defaults from the code, replacing
// the shader at run time, broken code, and shaders that read the screen.
#include <gtest/gtest.h>

#include "engine/render/nodes/back_buffer_copy.h"
#include "engine/render/nodes/color_rect.h"
#include "engine/render/shader.h"
#include "tests/engine/render/render_fixture.h"

namespace qm::test {
namespace {

// Seven declarations count; the one inside the block comment must not. The defaults are read into
// values of the declared type, which the std::get calls below rely on, as a wrong type would
// throw.
TEST(ShaderCode, UniformDefaultsAreReadAndStripped) {
    Shader sh(R"(
        uniform float power = 0.01; // noise strength
        uniform int segments = 8;
        uniform bool overlay = true;
        uniform vec2 centre = vec2(0.5, 0.25);
        uniform vec4 tint = vec4(1.0, 0.5, 0.0, 1.0);
        uniform highp float speed;
        uniform sampler2D noise_tex;
        /* uniform float commented = 3.0; */
        void fragment() { COLOR.rgb *= power; }
    )");
    ASSERT_EQ(sh.uniforms().size(), 7u);
    // Built from the first shader's code(), so that text must still hold the defaults even though
    // the compiled body has lost them.
    ShaderMaterial m(std::make_shared<Shader>(sh.code()));
    EXPECT_DOUBLE_EQ(m.get_number("power"), 0.01);
    EXPECT_EQ(std::get<int>(m.get_shader_parameter("segments")), 8);
    EXPECT_TRUE(std::get<bool>(m.get_shader_parameter("overlay")));
    EXPECT_EQ(std::get<Vec2>(m.get_shader_parameter("centre")), Vec2(0.5, 0.25));
    EXPECT_EQ(std::get<Vec4>(m.get_shader_parameter("tint")), (Vec4{1, 0.5, 0, 1}));
    // Without a default the parameter is empty rather than zero, so a caller can tell "not set"
    // from 0.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(m.get_shader_parameter("speed")));
    EXPECT_EQ(sh.uniform("noise_tex")->type, UniformType::Sampler2D);
    EXPECT_EQ(sh.uniform("commented"), nullptr);
    // GLSL ES rejects an initialiser on a uniform, so the default has to leave the body while the
    // declaration itself stays.
    EXPECT_EQ(sh.compiled_body().find("= 0.01"), std::string::npos);
    EXPECT_NE(sh.compiled_body().find("uniform float power"), std::string::npos);

    m.set_shader_parameter("power", 0.5);
    EXPECT_DOUBLE_EQ(m.get_number("power"), 0.5);
    // The second argument is the answer for a name that is neither set nor declared.
    EXPECT_DOUBLE_EQ(m.get_number("missing", -1), -1);
    // A value set before a shader swap stays; the new shader's defaults fill the rest.
    m.set_shader(std::make_shared<Shader>("uniform float lod = 2.0; void fragment() {}"));
    // The new shader does not declare "power" at all, yet the value is kept.
    EXPECT_DOUBLE_EQ(m.get_number("power"), 0.5);
    EXPECT_DOUBLE_EQ(m.get_number("lod"), 2.0);
}

// A shader that reads the screen copy only at its own level needs none of its smaller ones made.
TEST(ShaderCode, ReadingTheScreenCopyAtItsOwnLevelOnlyIsTold) {
    // base_only is true only when the screen is read and each read is a textureLod with a literal
    // zero level. One other read is enough to make it false, since that read may need the smaller
    // levels.
    struct Case {
        const char* body;
        bool reads, base_only;
    };
    // The nested call puts commas inside the coordinate argument, so the level has to be found by
    // matching brackets and not by counting commas. "0.0", "0." and "0" are all accepted as zero.
    // A uniform level is refused because its value can change without the code changing.
    for (const Case& c : {
             Case{"void fragment() {}", false, false},
             Case{"void fragment() { COLOR = textureLod(SCREEN_TEXTURE, SCREEN_UV, 0.0); }", true, true},
             Case{"void fragment() { COLOR = textureLod( SCREEN_TEXTURE, vec2(f(SCREEN_UV.x, 1.0), 0.5) , 0. ); }", true, true},
             Case{"void fragment() { COLOR = textureLod(SCREEN_TEXTURE, SCREEN_UV, 0.0) + textureLod(SCREEN_TEXTURE, UV, 0); }", true, true},
             Case{"void fragment() { COLOR = texture(SCREEN_TEXTURE, SCREEN_UV); }", true, false},
             Case{"uniform float lod = 2.0; void fragment() { COLOR = textureLod(SCREEN_TEXTURE, SCREEN_UV, lod); }", true, false},
             Case{"void fragment() { COLOR = textureLod(SCREEN_TEXTURE, SCREEN_UV, 0.0) + texture(SCREEN_TEXTURE, UV); }", true, false},
             Case{"void fragment() { COLOR = textureLod(SCREEN_TEXTURE, SCREEN_UV, 0.5); }", true, false},
         }) {
        Shader sh(c.body);
        EXPECT_EQ(sh.reads_screen(), c.reads) << c.body;
        EXPECT_EQ(sh.reads_screen_base_only(), c.base_only) << c.body;
    }
}

using ShaderPixels = GlTest;

// Covers the whole default 64x48 scene, so any pixel shows the shader's output. The caller gets
// ownership and passes it on to the tree.
std::unique_ptr<ColorRect> full_rect(std::shared_ptr<ShaderMaterial> m) {
    auto r = std::make_unique<ColorRect>("fx", Vec2{64, 48});
    r->material = std::move(m);
    return r;
}

TEST_F(ShaderPixels, UniformSetByNameChangesTheOutput) {
    RenderScene s(gl_backend());
    // The test keeps its own pointer to the material the node uses, so each later change reaches
    // the node without touching the tree. The shader forces alpha to 1 because "amount" scales the
    // alpha along with the colour.
    auto mat = std::make_shared<ShaderMaterial>(std::make_shared<Shader>(
        "uniform vec4 tint = vec4(1.0, 0.0, 0.0, 1.0);\n"
        "uniform float amount = 1.0;\n"
        "uniform bool invert = false;\n"
        "void fragment() { COLOR = tint * amount; if (invert) COLOR.rgb = 1.0 - COLOR.rgb; COLOR.a = 1.0; }",
        "tint_test"));
    s.root()->add_child(full_rect(mat));
    EXPECT_TRUE(near(s.frame().pixel(5, 5), Color(1, 0, 0)));
    mat->set_shader_parameter("tint", Color(0, 1, 0));
    EXPECT_TRUE(near(s.frame().pixel(5, 5), Color(0, 1, 0)));
    mat->set_shader_parameter("amount", 0.5);
    EXPECT_TRUE(near(s.frame().pixel(5, 5), Color(0, 0.5, 0), 0.01));
    // The earlier settings still hold: green times 0.5 is (0, 0.5, 0), and inverting it gives (1,
    // 0.5, 1).
    mat->set_shader_parameter("invert", true);
    EXPECT_TRUE(near(s.frame().pixel(5, 5), Color(1, 0.5, 1), 0.01));

    // Replaced at run time: the new code draws from the next frame on.
    mat->set_shader(std::make_shared<Shader>("void fragment() { COLOR = vec4(0.0, 0.0, 1.0, 1.0); }"));
    EXPECT_TRUE(near(s.frame().pixel(5, 5), Color(0, 0, 1)));
    // Here the Shader object stays the same and only its code changes, so a renderer that compared
    // shader pointers alone would go on drawing blue. The expected 0.25 is the new code's default.
    mat->shader()->set_code("uniform float g = 0.25; void fragment() { COLOR = vec4(0.0, g, 0.0, 1.0); }");
    EXPECT_TRUE(near(s.frame().pixel(5, 5), Color(0, 0.25, 0), 0.01));
}

TEST_F(ShaderPixels, BrokenShaderIsReportedOnceAndDrawsPlain) {
    RenderScene s(gl_backend());
    // The second argument names the shader, and the error output is searched for that name.
    auto mat = std::make_shared<ShaderMaterial>(
        std::make_shared<Shader>("void fragment() { COLOR = undefined_thing; }", "broken_fx"));
    s.root()->add_child(full_rect(mat));
    // Capturing starts before the first frame, as that is when the shader is first drawn with and
    // its failure reported.
    testing::internal::CaptureStderr();
    Image a = s.frame();
    Image b = s.frame();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("broken_fx"), std::string::npos);
    // The first and last occurrence are the same place, so two frames gave one report. The check
    // above is needed too: with no report at all both searches would return npos and be equal.
    EXPECT_EQ(err.find("broken_fx"), err.rfind("broken_fx")) << err;
    EXPECT_TRUE(near(b.pixel(5, 5), Color(1, 1, 1)));
}

// Red fills x 0 to 15 and the effect covers x 32 to 63, reading the mirrored column. Pixel 61 has
// its centre at 61.5 and reads 64 - 61.5 = 2.5, which is red; pixel 40 reads 23.5, which is black.
// The red rect comes before the copy node, so it is already in the picture being copied.
TEST_F(ShaderPixels, ScreenReadingNodeGivesShadersThePictureBeneath) {
    RenderScene s(gl_backend());
    auto left = std::make_unique<ColorRect>("left", Vec2{16, 48}, Color(1, 0, 0));
    s.root()->add_child(std::move(left));
    auto* copy = s.root()->make_child<BackBufferCopy>("BackBufferCopy");
    // A mirror of the copy drawn over the right half, and a blurred read by lod.
    auto mirror = std::make_shared<ShaderMaterial>(std::make_shared<Shader>(
        "uniform float lod = 0.0;\n"
        "void fragment() { COLOR = textureLod(SCREEN_TEXTURE, vec2(1.0 - SCREEN_UV.x, SCREEN_UV.y), lod); }"));
    auto* fx = copy->add(std::make_unique<ColorRect>("effect", Vec2{32, 48}));
    fx->position = {32, 0};
    fx->material = mirror;
    Image img = s.frame();
    EXPECT_TRUE(near(img.pixel(2, 5), Color(1, 0, 0)));
    EXPECT_TRUE(near(img.pixel(61, 5), Color(1, 0, 0))) << img.rgba8(61, 5);
    EXPECT_TRUE(near(img.pixel(40, 5), Color(0, 0, 0)));
    // The edge at x 16 is mirrored to x 48. At level 0 pixel 47 would be black and pixel 49 pure
    // red; at level 3 one texel averages 8x8 pixels, so red leaks into 47 and 49 loses some.
    mirror->set_shader_parameter("lod", 3.0);  // mipmaps: the red edge spreads
    img = s.frame();
    EXPECT_GT(img.pixel(47, 20).r, 0.05);
    EXPECT_LT(img.pixel(49, 20).r, 0.95);

    // A read of the copy's own level first in the frame: the same pixels as a
    // plain read, and the smaller levels are still there for the read after it.
    auto own = [](const char* call) {
        // The name is compared as a std::string because == on two char pointers compares
        // addresses. textureLod needs a level argument and texture takes none here, so only the
        // former gets ", 0.0".
        return std::make_shared<ShaderMaterial>(std::make_shared<Shader>(
            std::string("void fragment() { COLOR = ") + call + "(SCREEN_TEXTURE, vec2(1.0 - SCREEN_UV.x, SCREEN_UV.y)" +
            (call == std::string("textureLod") ? ", 0.0" : "") + "); }"));
    };
    auto* first = copy->add(std::make_unique<ColorRect>("first", Vec2{32, 24}));
    first->position = {32, 24};
    first->material = own("texture");
    copy->move_child(first, 0);  // drawn before the lod read
    img = s.frame();
    const std::uint32_t plain = img.rgba8(52, 30);
    first->material = own("textureLod");
    // Stops the test if the shader is not recognised as reading its own level alone, since the
    // frame below would then not exercise that case.
    ASSERT_TRUE(first->material->shader()->reads_screen_base_only());
    img = s.frame();
    EXPECT_EQ(img.rgba8(52, 30), plain);
    // Row 20 lies above the first rect, which begins at y 24, so this pixel comes from the level 3
    // effect alone.
    EXPECT_GT(img.pixel(47, 20).r, 0.05) << "the lod 3 read still spreads the edge";
}

}  // namespace
}  // namespace qm::test
