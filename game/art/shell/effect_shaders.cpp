/*
 * Holds the source text of the background effects as string literals and finds one by name. A
 * request walks a constant table of name and text pairs and gets back a pointer straight into the
 * matching literal, so nothing is built, copied or freed, and no state is kept between calls. Each
 * text stands alone: the ones that need the hash function carry their own copy, so a change to it
 * has to be repeated in each. They all sample the picture through SCREEN_TEXTURE and write it back
 * with alpha 1, and the moving ones take their motion from TIME.
 */
#include "game/art/shell/effect_shaders.h"

namespace qm::game {
namespace {

// One row of the lookup table. Both members point into string literals, so a row can be a
// compile-time constant and stays valid for the whole run.
struct Code {
    std::string_view name;
    // Zero-terminated, which a string_view would not promise, so it can be handed on as a plain C
    // string.
    const char* code;
};

// Grainy shimmer: every few hundredths of a second the picture is jittered by a
// little and sprinkled with grain.
constexpr const char* kNoise = R"(
uniform float power = 0.01;
uniform float speed = 1.0;
float fx_hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }
void fragment() {
    float t = floor(TIME * speed * 24.0);
    vec2 n = vec2(fx_hash(SCREEN_UV + t), fx_hash(SCREEN_UV.yx - t)) - 0.5;
    vec3 c = texture(SCREEN_TEXTURE, SCREEN_UV + n * power).rgb;
    float grain = fx_hash(SCREEN_UV * 311.0 + t * 0.37) - 0.5;
    COLOR = vec4(c + grain * 0.12, 1.0);
}
)";

// Blurs by reading a coarser mip level instead of averaging many samples. At the default lod of 2,
// one texel stands for a 4x4 block of the full picture; lod 0 is the sharp picture. This works
// only if the screen copy has mip levels, since textureLod cannot go past the last level there is.
constexpr const char* kBlur = R"(
uniform float lod = 2.0;
void fragment() {
    COLOR = vec4(textureLod(SCREEN_TEXTURE, SCREEN_UV, lod).rgb, 1.0);
}
)";

// Bends the picture with two crossed waves. The order matters: uv.y is shifted by a wave that
// reads the already shifted uv.x, so swapping the two lines changes the pattern. The amplitude is
// a fraction of the picture, so 0.006 moves a read by at most 6 pixels across a width of 1000.
// Near the edges a read can fall just outside 0..1.
constexpr const char* kWater = R"(
uniform float wave_freq = 12.0;
uniform float wave_amp = 0.006;
uniform float wave_speed = 2.0;
uniform vec4 tint = vec4(0.75, 0.9, 1.0, 1.0);
void fragment() {
    vec2 uv = SCREEN_UV;
    uv.x += sin(uv.y * wave_freq + TIME * wave_speed) * wave_amp;
    uv.y += cos(uv.x * wave_freq * 0.7 + TIME * wave_speed * 1.3) * wave_amp;
    COLOR = vec4(texture(SCREEN_TEXTURE, uv).rgb * tint.rgb, 1.0);
}
)";

// `amount` is the size of a block in screen pixels.
constexpr const char* kPixelate = R"(
uniform float amount = 8.0;
void fragment() {
    vec2 block = SCREEN_PIXEL_SIZE * max(amount, 1.0);
    vec2 uv = (floor(SCREEN_UV / block) + 0.5) * block;
    COLOR = vec4(texture(SCREEN_TEXTURE, uv).rgb, 1.0);
}
)";

// Folds the picture around its centre into mirrored wedges.
constexpr const char* kKaleidoscope = R"(
uniform int segments = 8;
uniform float polarAngle = 0.0;
uniform float sourceAngle = 0.0;
void fragment() {
    const float TAU = 6.28318530718;
    vec2 p = SCREEN_UV - 0.5;
    float r = length(p);
    float wedge = TAU / float(max(segments, 1));
    float a = mod(atan(p.y, p.x) + radians(polarAngle), wedge);
    a = abs(a - wedge * 0.5);
    a += radians(sourceAngle);
    vec2 uv = 0.5 + r * vec2(cos(a), sin(a));
    uv = abs(mod(uv + 1.0, 2.0) - 1.0);
    COLOR = vec4(texture(SCREEN_TEXTURE, uv).rgb, 1.0);
}
)";

// Rain on a pond: rings spread from random spots in a grid of cells and bend the picture.
constexpr const char* kRainierMood = R"(
uniform float cells = 10.0;
uniform float strength = 0.02;
float fx_hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }
void fragment() {
    vec2 aspect = vec2(SCREEN_PIXEL_SIZE.y / SCREEN_PIXEL_SIZE.x, 1.0);
    vec2 uv = SCREEN_UV * aspect * cells;
    vec2 bend = vec2(0.0);
    for (int j = -1; j <= 1; ++j) {
        for (int i = -1; i <= 1; ++i) {
            vec2 cell = floor(uv) + vec2(float(i), float(j));
            float seed = fx_hash(cell);
            vec2 centre = cell + vec2(fx_hash(cell + 1.7), fx_hash(cell + 4.1));
            float t = fract(TIME * 0.5 + seed);
            vec2 d = uv - centre;
            float dist = length(d);
            float ring = sin(clamp((dist - t * 1.5) * 12.0, -3.14159, 3.14159)) * (1.0 - t) * (1.0 - t);
            if (dist > 0.0001) bend += normalize(d) * ring;
        }
    }
    COLOR = vec4(texture(SCREEN_TEXTURE, SCREEN_UV + bend * strength / cells).rgb, 1.0);
}
)";

// An old tube: curved glass, split colours, scan lines; `overlay` adds rolling bands and grain.
constexpr const char* kVhsCrt = R"(
uniform bool overlay = false;
uniform float curvature = 0.08;
uniform float scanlines = 0.25;
float fx_hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }
void fragment() {
    vec2 p = SCREEN_UV * 2.0 - 1.0;
    p *= 1.0 + curvature * dot(p, p) * vec2(0.25, 0.35);
    vec2 uv = p * 0.5 + 0.5;
    float shift = SCREEN_PIXEL_SIZE.x * 1.5;
    vec3 c = vec3(texture(SCREEN_TEXTURE, uv + vec2(shift, 0.0)).r,
                  texture(SCREEN_TEXTURE, uv).g,
                  texture(SCREEN_TEXTURE, uv - vec2(shift, 0.0)).b);
    float line = 0.5 + 0.5 * sin(uv.y / SCREEN_PIXEL_SIZE.y * 3.14159);
    c *= 1.0 - scanlines * line;
    if (overlay) {
        float band = smoothstep(0.0, 0.02, abs(fract(uv.y * 0.5 - TIME * 0.1) - 0.5) - 0.46);
        c = mix(c * 1.15, c, band);
        c += (fx_hash(uv * 517.0 + TIME) - 0.5) * 0.08;
    }
    float vignette = 1.0 - smoothstep(0.6, 1.3, length(p));
    if (uv.x < 0.0 || uv.x > 1.0 || uv.y < 0.0 || uv.y > 1.0) c = vec3(0.0);
    COLOR = vec4(c * vignette, 1.0);
}
)";

// A cylindrical view: `zoom` is the field of view in degrees across the picture.
constexpr const char* kPanorama = R"(
uniform float zoom = 90.0;
void fragment() {
    float fov = radians(clamp(zoom, 1.0, 179.0));
    vec2 p = SCREEN_UV * 2.0 - 1.0;
    float ang = p.x * fov * 0.5;
    float x = tan(ang) / tan(fov * 0.5);
    float y = p.y / cos(ang) * mix(1.0, cos(fov * 0.5), 0.5);
    vec2 uv = vec2(x, y) * 0.5 + 0.5;
    COLOR = vec4(texture(SCREEN_TEXTURE, clamp(uv, 0.0, 1.0)).rgb, 1.0);
}
)";

// Tape trouble: bands of the picture jump sideways now and then, with split colours.
constexpr const char* kVhsGlitch = R"(
uniform float glitch_strength = 0.04;
float fx_hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }
void fragment() {
    float t = floor(TIME * 12.0);
    float band = floor(SCREEN_UV.y * 24.0);
    float on = step(0.85, fx_hash(vec2(band, t)));
    float jump = (fx_hash(vec2(t, band * 1.3)) - 0.5) * glitch_strength * on;
    vec2 uv = SCREEN_UV + vec2(jump, 0.0);
    float split = SCREEN_PIXEL_SIZE.x * (2.0 + 6.0 * on);
    vec3 c = vec3(texture(SCREEN_TEXTURE, uv + vec2(split, 0.0)).r,
                  texture(SCREEN_TEXTURE, uv).g,
                  texture(SCREEN_TEXTURE, uv - vec2(split, 0.0)).b);
    c += (fx_hash(SCREEN_UV * 431.0 + t) - 0.5) * 0.06;
    COLOR = vec4(c, 1.0);
}
)";

// Averages reads along the line from the pixel towards `centre`. With the defaults the last of 8
// reads lies 7 * 0.01 = 7% of the way in: for x = 1.0 that is 0.965. The smear grows with
// distance, and a pixel at the centre stays sharp because its `dir` is zero. Clamping the count to
// 1..64 bounds the loop and keeps the division away from zero.
constexpr const char* kRadialBlur = R"(
uniform int sampling_count = 8;
uniform float blur_power = 0.01;
uniform vec2 centre = vec2(0.5, 0.5);
void fragment() {
    vec2 dir = SCREEN_UV - centre;
    int n = clamp(sampling_count, 1, 64);
    vec3 sum = vec3(0.0);
    // The steps close in on the centre, so no read takes in more than one of
    // the copy's pixels to a screen pixel: its own level is all it reads.
    for (int i = 0; i < n; ++i) sum += textureLod(SCREEN_TEXTURE, SCREEN_UV - dir * blur_power * float(i), 0.0).rgb;
    COLOR = vec4(sum / float(n), 1.0);
}
)";

// The fallback effect: it copies the picture as it is, so the rectangle it covers looks untouched.
constexpr const char* kPassThrough = R"(
void fragment() { COLOR = vec4(texture(SCREEN_TEXTURE, SCREEN_UV).rgb, 1.0); }
)";

// A new effect can be asked for only once it has a row here. The order of the rows is free as long
// as the names differ; with a repeated name the earlier row would win.
constexpr Code kCodes[] = {
    {"screen_noise", kNoise},         {"blur_shader", kBlur},        {"water_2d", kWater},
    {"pixelate_shader", kPixelate},   {"kaleidoscope_shader", kKaleidoscope},
    {"rainier_mood", kRainierMood},   {"vhs_and_crt_shader", kVhsCrt}, {"zunt_panorama", kPanorama},
    {"vhs_glitch", kVhsGlitch},       {"radial_blur", kRadialBlur},
};

}  // namespace

// The match is exact and case-sensitive. The result is never null, belongs to the program's
// constant data and must not be freed.
const char* effect_shader_code(std::string_view name) {
    for (const Code& c : kCodes)
        if (c.name == name) return c.code;
    // Nothing is logged on this path, so a misspelled name shows up only as an effect that changes
    // nothing.
    return kPassThrough;
}

}  // namespace qm::game
