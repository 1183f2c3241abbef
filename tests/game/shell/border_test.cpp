/*
 * Steps the border node through its modes, line themes and background effects, and checks what it
 * shows, what it passes on to GlobalScript and what it writes to the settings file. The fixture's
 * tests start from a booted game and act by input actions or by calling the border's step methods
 * directly, and both ways change the same node. Fades advance with the stepped frames, 60 to the
 * second, so a frame count picks a moment inside or after a fade. The launch tests boot a driver
 * of their own, because a saved record or a seed has to be in place before the boot.
 */
#include <set>
#include <string>

#include "engine/render/nodes/canvas_layer.h"
#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/texture_rect.h"
#include "engine/render/shader.h"
#include "engine/scene/viewport.h"
#include "game/shell/bg_effects.h"
#include "game/shell/border_modes.h"
#include "game/shell/border_ring.h"
#include "game/shell/scr_for_rainbow.h"
#include "game/shell/services.h"
#include "game/shell/touch_button.h"
#include "tests/game/shell/shell_fixture.h"

using namespace qm;
using namespace qm::game;
using qm::game::testing::ShellGame;

namespace {

// Does any uniform declaration carry an initialiser ("uniform ... =" before its ";")?
bool has_uniform_initialiser(const std::string& body) {
    // Each declaration is cut at its own semicolon, so an "=" in a later statement does not count:
    // "uniform float a; float b = 2.0;" gives false, "uniform float a = 1.0;" gives true. The
    // match is plain text, so the word "uniform" inside a comment or a longer name starts a check
    // too.
    for (std::size_t p = body.find("uniform"); p != std::string::npos; p = body.find("uniform", p + 1)) {
        std::size_t end = body.find(';', p);
        // Without a closing semicolon the rest of the body is examined, which avoids computing a
        // length from npos.
        if (body.substr(p, end == std::string::npos ? std::string::npos : end - p).find('=') != std::string::npos)
            return true;
    }
    return false;
}

// Boots in SetUp, so a test that needs a saved record before the launch cannot use this fixture.
class Border : public ShellGame {
protected:
    void SetUp() override { boot(); }
    // Name of the shader now on the effect's material. The null check lets a test ask after the
    // shader has been removed.
    std::string effect_shader() {
        auto& m = *border().effect->material;
        return m.shader() ? m.shader()->name() : "";
    }
};

}  // namespace

// Mode 0 hides every part, yet the line sprite already stands on frame 3, so the stored theme and
// the sprite agree before the line is first shown.
TEST_F(Border, FirstLaunchShowsNothingAndKeepsLineTheme3ForLater) {
    EXPECT_EQ(border().border, 0);
    EXPECT_EQ(border().bord_line, 3);
    EXPECT_EQ(gs().bord_line, 3);
    EXPECT_EQ(border().line->frame, 3);
    EXPECT_FALSE(border().Border->visible);
    EXPECT_FALSE(border().line->visible);
    EXPECT_FALSE(border().borders_spr->visible);
    EXPECT_FALSE(border().effect->visible);
    // The copy shows the root scene's picture.
    EXPECT_NE(border().Border->texture, nullptr);
}

TEST_F(Border, TheBorderCycleWrapsBothWaysAndIsSavedAtEveryStep) {
    for (int i = 1; i <= 20; ++i) {
        tap("border_change");
        // There are 20 modes, 0 to 19, so the twentieth press gives 20 % 20 = 0. The assertion is
        // fatal because every later step builds on this mode.
        ASSERT_EQ(border().border, i % 20);
        EXPECT_EQ(gs().border, i % 20);
        EXPECT_EQ(saved_settings().current_border, i % 20);
    }
    // Starts from mode 0, where the loop ended, so this press is the backward wrap.
    tap("border_change_back");
    EXPECT_EQ(border().border, 19);
    EXPECT_EQ(saved_settings().current_border, 19);
    tap("border_change_back");
    EXPECT_EQ(border().border, 18);
}

// There are 17 themes, 0 to 16. The cases take both wraps and both ends of the rainbow range,
// entering it from below at 13 and from above at 16.
TEST_F(Border, LineThemesWrapAndTheRainbowRunsOnlyOnThemes13To16) {
    auto& b = border();
    struct Case { bool forward; int from, to; bool rainbow; };
    const Case cases[] = {
        {true, 5, 6, false}, {true, 12, 13, true}, {false, 13, 12, false}, {true, 16, 0, false}, {false, 0, 16, true},
    };
    for (const Case& c : cases) {
        // A step counts from the sprite's frame, not from bord_line, so setting the frame alone is
        // enough to choose the starting theme. After the first case bord_line is 6, but the second
        // still goes from 12 to 13.
        b.line->frame = c.from;
        if (c.forward) tap("bord_line_change");
        else b.b_line_back();
        EXPECT_EQ(b.line->frame, c.to) << c.from;
        EXPECT_EQ(b.bord_line, c.to);
        EXPECT_EQ(gs().bord_line, c.to);
        EXPECT_EQ(saved_settings().current_bord_line, c.to);
        EXPECT_EQ(b.rainbow->running(), c.rainbow) << c.from;
        // Full saturation marks the cycling colour. Outside the rainbow themes the tint must fall
        // back to a colourless one, or the last hue would stain the next theme.
        EXPECT_NEAR(b.line->modulate.saturation(), c.rainbow ? 1.0 : 0.0, 1e-9) << c.from;
    }
}

TEST_F(Border, TheHueCyclerTurnsOnceEveryTwoSeconds) {
    auto& b = border();
    // One step forward from 12 enters theme 13, the first that runs the cycler.
    b.line->frame = 12;
    b.b_line_forward();
    double h0 = b.line->modulate.hue();
    d.step(60);
    // 60 frames are one second, half of a turn, so the hue gains 0.5. The fmod brings a sum past 1
    // back into range: 0.7 + 0.5 becomes 0.2.
    EXPECT_NEAR(b.line->modulate.hue(), std::fmod(h0 + 0.5, 1.0), 1e-6);
    EXPECT_NEAR(b.line->modulate.saturation(), 1.0, 1e-9);
    b.b_line_back();  // 13 -> 12 stops it where it stands
    double h1 = b.line->modulate.hue();
    d.step(10);
    // Compared exactly, since a stopped cycler must not touch the colour at all.
    EXPECT_EQ(b.line->modulate.hue(), h1);
}

TEST_F(Border, EffectsAreStoredInEveryModeAndShownOnlyOnTheCopy) {
    auto& b = border();
    // The border is still in mode 0 here, so the choice is stored and saved while nothing of it
    // can be seen.
    for (int i = 0; i < 3; ++i) b.b_effect_forward();
    EXPECT_EQ(b.bord_effect, 3);
    EXPECT_EQ(gs().bord_effect, 3);
    EXPECT_EQ(saved_settings().current_bord_effect, 3);
    EXPECT_FALSE(b.effect->visible);

    tap("border_change");  // 0 -> 1: the copy with the stored effect
    EXPECT_TRUE(b.Border->visible);
    EXPECT_TRUE(b.effect->visible);
    EXPECT_EQ(effect_shader(), "water_2d");
    EXPECT_EQ(b.effect->material->get_number("wave_freq"), 12.0);

    // Seven steps on from effect 3 reach 10, the last one, and the next step wraps to 0, which
    // means no effect.
    for (int i = 0; i < 7; ++i) b.b_effect_forward();
    EXPECT_EQ(effect_shader(), "radial_blur");
    EXPECT_EQ(b.effect->material->get_number("sampling_count"), 16);
    EXPECT_EQ(b.effect->material->get_number("blur_power"), 0.005);
    b.b_effect_forward();  // 10 -> 0 hides it
    EXPECT_EQ(b.bord_effect, 0);
    EXPECT_FALSE(b.effect->visible);
    b.b_effect_back();  // 0 -> 10 shows the radial blur again
    EXPECT_EQ(b.bord_effect, 10);
    EXPECT_TRUE(b.effect->visible);

    // Each effect sets the shader and the values of its table row.
    for (int e = 1; e < kBgEffectCount; ++e) {
        // A new material for each effect, so no shader or value left by the previous one can
        // satisfy the checks.
        ShaderMaterial m;
        apply_bg_effect(e, m, *b.rp, b.rng);
        ASSERT_NE(m.shader(), nullptr) << e;
        EXPECT_EQ(m.shader()->name(), kBgEffects[e].shader);
        for (int i = 0; i < kBgEffects[e].param_count; ++i) {
            const UniformDecl* u = m.shader()->uniform(kBgEffects[e].params[i].name);
            ASSERT_NE(u, nullptr) << kBgEffects[e].shader << " declares " << kBgEffects[e].params[i].name;
            // A monostate default would mean the declaration was parsed without a value. The
            // default has to be held here, because the compiled body checked below no longer
            // carries it.
            EXPECT_FALSE(std::holds_alternative<std::monostate>(u->default_value)) << u->name;
        }
        // What goes to the compiler keeps no initialisers on uniforms and reads the picture beneath.
        const std::string& body = m.shader()->compiled_body();
        EXPECT_FALSE(has_uniform_initialiser(body)) << kBgEffects[e].shader;
        EXPECT_NE(body.find("SCREEN_TEXTURE"), std::string::npos) << kBgEffects[e].shader;
        EXPECT_NE(body.find("void fragment()"), std::string::npos) << kBgEffects[e].shader;
    }
}

TEST_F(Border, TheKaleidoscopeDrawsNewValuesEachTimeItIsApplied) {
    auto& b = border();
    std::set<int> segments;
    for (int i = 0; i < 30; ++i) {
        // The material is new each time but b.rng goes on from draw to draw, and that is what
        // makes the values differ.
        ShaderMaterial m;
        apply_bg_effect(5, m, *b.rp, b.rng);
        double s = m.get_number("segments");
        EXPECT_GE(s, 6);
        EXPECT_LE(s, 12);
        // The count is stored as a double but has to be whole, which also makes the cast to int
        // below exact.
        EXPECT_EQ(s, std::floor(s));
        for (const char* a : {"polarAngle", "sourceAngle"}) {
            EXPECT_GE(m.get_number(a), 0.0);
            EXPECT_LE(m.get_number(a), 360.0);
        }
        segments.insert(static_cast<int>(s));
    }
    // At least three different counts among 30 draws, so neither a constant nor two alternating
    // values would pass.
    EXPECT_GT(segments.size(), 2u);
}

TEST_F(Border, LeavingTheCopyRemovesItsEffectOnlyOnceTheFadeEnds) {
    auto& b = border();
    b.b_effect_forward();  // noise
    b.b_change_forward();
    b.b_change_forward();  // mode 2
    // 20 frames, a third of a second, let the copy finish fading in before its grey is compared
    // exactly.
    d.step(20);
    EXPECT_EQ(b.Border->modulate, cl_for_border::kCopyGrey);

    // Two steps forward within 0.25 s: the copy's fade to black runs on and hides it.
    b.b_change_forward();
    // Three frames are 0.05 s, well inside the 0.25 s fade, so the next step comes while the copy
    // is still visible.
    d.step(3);
    b.b_change_forward();  // 3 -> 4 leaves the copy's fade alone
    EXPECT_TRUE(b.Border->visible);
    // Together with the three frames before, this makes 19 frames or about 0.32 s, past the end of
    // the fade. The effect and its shader go with the copy then, and not when the mode changes.
    d.step(16);
    EXPECT_FALSE(b.Border->visible);
    EXPECT_FALSE(b.effect->visible);
    EXPECT_EQ(effect_shader(), "");

    // A back step to 2 within the fade replaces it: the copy stays with its effect.
    b.border = 2;
    // Sets mode 2 up directly instead of stepping back from 4, which would pass through mode 3.
    b.startborder(2);
    b.b_change_forward();  // 2 -> 3
    d.step(5);
    b.b_change_back();  // 3 -> 2
    // Half a second, longer than the fade. If the replaced fade were still alive, its end would
    // have hidden the copy by now.
    d.step(30);
    EXPECT_TRUE(b.Border->visible);
    EXPECT_TRUE(b.effect->visible);
    EXPECT_EQ(effect_shader(), "screen_noise");
    EXPECT_EQ(b.Border->modulate, cl_for_border::kCopyGrey);
}

TEST_F(Border, FramesFadingOutComeBackFromWhereTheyStood) {
    auto& b = border();
    for (int i = 0; i < 4; ++i) b.b_change_forward();
    d.step(30);
    EXPECT_EQ(b.borders_spr->modulate, Color::white());
    // The frame modes begin at 4, so mode 4 takes entry 0 of the blend colours and mode 7 takes
    // entry 3.
    EXPECT_EQ(b.blend->modulate, kBlendColors[0]);
    b.b_change_back();  // 4 -> 3
    // Six frames are 0.1 s of the 0.4 s fade, so the alpha must lie strictly between its two ends.
    d.step(6);
    double a = b.borders_spr->modulate.a;
    EXPECT_LT(a, 1.0);
    EXPECT_GT(a, 0.0);
    b.b_change_forward();  // 3 -> 4 within 0.4 s
    d.step(1);
    // The fade in has to continue from the alpha reached. Starting again from zero would drop
    // below it and flash.
    EXPECT_GE(b.borders_spr->modulate.a, a);
    // Waits past the time at which the abandoned fade would have hidden the frames.
    d.step(30);
    EXPECT_TRUE(b.borders_spr->visible);
    EXPECT_TRUE(b.blend->visible);
    EXPECT_EQ(b.borders_spr->modulate, Color::white());
}

TEST_F(Border, TheQuitButtonBelongsToTheWindowFrame) {
    auto& b = border();
    b.b_change_back();  // 0 -> 19
    EXPECT_EQ(b.border, 19);
    EXPECT_TRUE(b.some_button1->is_visible_in_tree());
    // The outline shrinks to a single pixel in mode 19 and returns to its full size in mode 18.
    EXPECT_EQ(b.outline->size, Vec2(1, 1));
    b.b_change_back();  // 18 hides it at once
    EXPECT_FALSE(b.some_button1->visible);
    EXPECT_EQ(b.outline->size, Vec2(1935, 1095));
    b.b_change_forward();
    b.b_change_forward();  // 19 -> 0: it stays on the fading frames
    EXPECT_TRUE(b.some_button1->is_visible_in_tree());
    // 22 frames are about 0.37 s, just short of the 0.4 s fade, and the three that follow bring it
    // to about 0.42 s. The pair fixes the moment of hiding from both sides.
    d.step(22);
    EXPECT_TRUE(b.borders_spr->visible);
    d.step(3);  // 0.4 s
    EXPECT_FALSE(b.borders_spr->visible);
    EXPECT_FALSE(b.blend->visible);
    // Asks for visibility through the tree, so a hidden ancestor counts as well as the button's
    // own flag.
    EXPECT_FALSE(b.some_button1->is_visible_in_tree());
}

TEST_F(Border, TheBorderActionSwitchesTheResolutionAndNotTheBorder) {
    auto* back = d.get<CanvasLayer>("g_border/back_layer");
    EXPECT_FALSE(back->visible);  // the picture covers the whole screen: nothing behind it is drawn
    // This action is a different one from "border_change", which steps the mode.
    tap("Border");
    EXPECT_EQ(border().border, 0);
    EXPECT_TRUE(gs().scr_mode);
    EXPECT_EQ(saved_settings().current_resolution, 1);
    d.step(20);  // 0.33 s
    EXPECT_EQ(Viewport::of(d.tree()).size, Vec2(960, 540));
    // The controls grow with the height of the picture: 540 / 480 = 1.125.
    EXPECT_NEAR(mc().control->scale.x, 1.125, 1e-9);
    // The picture stays 854x480 in the middle; the border fills the rest.
    EXPECT_EQ(d.get<Node2D>("MainScene/SubViewportContainer")->position, Vec2(53, 30));
    // The smaller picture now leaves 53 px free at each side and 30 px above and below, so the
    // back layer is needed.
    EXPECT_TRUE(back->visible);
    // The effect's rectangle follows the copy, 20 px larger each way.
    EXPECT_EQ(border().effect->size, border().Border->size + Vec2(20, 20));
    EXPECT_EQ(border().effect->position, border().Border->position);
}

TEST(BorderAtLaunch, ASavedBorderReturnsWithoutAnimation) {
    test::GameDriver d;
    setting_save s;
    s.current_border = 7;
    s.current_bord_line = 14;
    s.current_bord_effect = 5;
    save_record(s, setting_save::kFile);
    d.boot();
    // A single frame is far too short for a 0.4 s fade, so full white here shows that the launch
    // skipped it.
    d.step(1);
    auto& b = *d.get<cl_for_border>("g_border");
    auto& gs = *d.get<GlobalScript>("GlobalScript");
    EXPECT_EQ(b.border, 7);
    EXPECT_EQ(gs.border, 7);
    // Mode 7 is the fourth frame mode: 7 - 4 = 3, for the sprite frame and the blend colour alike.
    EXPECT_EQ(b.borders_spr->frame, 3);
    EXPECT_EQ(b.borders_spr->modulate, Color::white());
    EXPECT_EQ(b.blend->modulate, kBlendColors[3]);
    EXPECT_TRUE(b.borders_spr->visible);
    EXPECT_EQ(b.line->frame, 14);
    EXPECT_TRUE(b.rainbow->running());
    EXPECT_EQ(gs.bord_effect, 5);
    EXPECT_EQ(b.bord_effect, 5);
    EXPECT_FALSE(b.effect->visible);  // no copy in a frame mode
}

TEST(BorderAtLaunch, ASavedCopyReturnsWithItsEffect) {
    test::GameDriver d;
    setting_save s;
    s.current_border = 2;
    s.current_bord_effect = 3;
    save_record(s, setting_save::kFile);
    d.boot();
    d.step(1);
    auto& b = *d.get<cl_for_border>("g_border");
    EXPECT_TRUE(b.Border->visible);
    EXPECT_EQ(b.Border->modulate, cl_for_border::kCopyGrey);
    EXPECT_TRUE(b.line->visible);
    EXPECT_EQ(b.line->modulate.a, 1.0);
    // The record leaves the line theme unset, so the default of 3 comes back.
    EXPECT_EQ(b.line->frame, 3);
    EXPECT_TRUE(b.effect->visible);
    ASSERT_NE(b.effect->material->shader(), nullptr);
    EXPECT_EQ(b.effect->material->shader()->name(), "water_2d");
}

// The app hands the border a seed drawn per launch; without one (headless
// tests) the draws keep their fixed seed.
TEST(BorderSeed, TheKaleidoscopeDrawsDifferFromLaunchToLaunch) {
    // Each call boots a separate game and returns 12 numbers, three from each of four draws. A
    // null seed leaves the service unset.
    auto draws = [](const LaunchSeed* seed) {
        test::GameDriver d;
        // Must come before the boot, so that the border can find the seed as it starts. Only the
        // pointer is handed over: the seed has to outlive the driver, and since the objects are
        // const nothing may write through it.
        if (seed) d.tree().set_service<LaunchSeed>(const_cast<LaunchSeed*>(seed));
        d.boot();
        d.step(2);
        auto& b = *d.get<cl_for_border>("g_border");
        std::vector<double> out;
        for (int i = 0; i < 4; ++i) {
            ShaderMaterial m;
            apply_bg_effect(5, m, *b.rp, b.rng);
            for (const char* p : {"segments", "polarAngle", "sourceAngle"}) out.push_back(m.get_number(p));
        }
        return out;
    };
    const LaunchSeed one{1}, two{2};
    EXPECT_EQ(draws(nullptr), draws(nullptr));
    EXPECT_EQ(draws(&one), draws(&one));
    EXPECT_NE(draws(&one), draws(&two));
    // Whole lists are compared, so one differing number is enough to tell two launches apart.
    EXPECT_NE(draws(&one), draws(nullptr));
}
