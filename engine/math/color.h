/*
 * Holds a colour as four doubles and converts it to and from hue, saturation and value, and to a
 * packed 32-bit integer. The operators treat each channel alone, alpha included, and clamp
 * nothing; to_rgba8() is where values are brought into range. Hue, saturation and value are not
 * stored: their setters work them out from r, g and b, replace one and rebuild the colour through
 * from_hsv(), keeping alpha.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qm {

// Linear RGBA in 0..1 (values above 1 are allowed for bright tints).
struct Color {
    double r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(double r_, double g_, double b_, double a_ = 1.0) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color rgb8(int r, int g, int b, int a = 255) { return {r / 255.0, g / 255.0, b / 255.0, a / 255.0}; }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color transparent() { return {0, 0, 0, 0}; }

    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(double s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr bool operator==(const Color&) const = default;
    constexpr Color lerp(const Color& to, double t) const {
        return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
    }

    // Hue in 0..1, saturation 0..1, value 0..1.
    double hue() const {
        double mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
        if (d <= 0) return 0;
        double h;
        // With red largest, g - b may be negative, and adding 6 keeps the hue from falling below
        // 0: (1, 0, 0.5) gives -0.5 + 6 = 5.5, then 5.5 / 6, about 0.917.
        if (mx == r) h = (g - b) / d + (g < b ? 6 : 0);
        else if (mx == g) h = (b - r) / d + 2;
        else h = (r - g) / d + 4;
        return h / 6.0;
    }
    double saturation() const {
        double mx = std::max({r, g, b}), mn = std::min({r, g, b});
        return mx > 0 ? (mx - mn) / mx : 0;
    }
    double value() const { return std::max({r, g, b}); }
    static Color from_hsv(double h, double s, double v, double a = 1.0) {
        // Wraps the hue into one turn, so 1.25 and -0.75 both act as 0.25: h * 6 is 1.5, sector 1
        // with f = 0.5, and full s and v give (0.5, 1, 0).
        h = h - std::floor(h);
        double i = std::floor(h * 6), f = h * 6 - i;
        double p = v * (1 - s), q = v * (1 - f * s), t = v * (1 - (1 - f) * s);
        // A tiny negative hue can round to exactly 1 in the wrap, which makes i 6; % 6 takes it
        // back to sector 0.
        switch (static_cast<int>(i) % 6) {
            case 0: return {v, t, p, a};
            case 1: return {q, v, p, a};
            case 2: return {p, v, t, a};
            case 3: return {p, q, v, a};
            case 4: return {t, p, v, a};
            default: return {v, p, q, a};
        }
    }
    void set_hue(double h) { *this = from_hsv(h, saturation(), value(), a); }
    void set_saturation(double s) { *this = from_hsv(hue(), s, value(), a); }
    void set_value(double v) { *this = from_hsv(hue(), saturation(), v, a); }
    uint32_t to_rgba8() const {
        // Clamping first keeps a bright tint from spilling into the next channel's byte: (1, 0.5,
        // 0, 1) packs to 0xFF8000FF.
        auto c = [](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
        return (c(r) << 24) | (c(g) << 16) | (c(b) << 8) | c(a);
    }
};

}  // namespace qm
