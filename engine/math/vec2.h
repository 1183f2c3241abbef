/*
 * Supplies the 2D vector of doubles and the angle helpers that the other maths types build on.
 * Vec2 is a plain value: apart from the compound assignments, its operations return a new vector
 * and leave the operands alone. Angles are in radians throughout, so degrees go through
 * deg_to_rad() first.
 */
#pragma once
#include <cmath>

namespace qm {

constexpr double kPi = 3.14159265358979323846;
inline double deg_to_rad(double d) { return d * kPi / 180.0; }
inline double rad_to_deg(double r) { return r * 180.0 / kPi; }

struct Vec2 {
    double x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(double x_, double y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(double s) const { return {x / s, y / s}; }
    // Multiplies component by component, as for a scale per axis; dot() is the one that gives a
    // single number.
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2& operator*=(double s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    constexpr double dot(Vec2 o) const { return x * o.x + y * o.y; }
    // Positive when o lies on the side that rotated() turns toward: (1, 0) cross (0, 1) is 1, and
    // swapping the two gives -1.
    constexpr double cross(Vec2 o) const { return x * o.y - y * o.x; }
    double length() const { return std::sqrt(x * x + y * y); }
    constexpr double length_squared() const { return x * x + y * y; }
    // A zero vector stays zero instead of dividing by 0, so callers can compare the result with
    // Vec2{} to detect a missing direction.
    Vec2 normalized() const { double l = length(); return l > 0 ? Vec2{x / l, y / l} : Vec2{}; }
    double angle() const { return std::atan2(y, x); }
    double distance_to(Vec2 o) const { return (o - *this).length(); }
    Vec2 rotated(double radians) const {
        double c = std::cos(radians), s = std::sin(radians);
        return {x * c - y * s, x * s + y * c};
    }
    // t is not clamped, so values outside 0..1 run past the ends.
    constexpr Vec2 lerp(Vec2 to, double t) const { return {x + (to.x - x) * t, y + (to.y - y) * t}; }
    static Vec2 from_angle(double radians) { return {std::cos(radians), std::sin(radians)}; }
};
constexpr Vec2 operator*(double s, Vec2 v) { return v * s; }

inline double lerp(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace qm
