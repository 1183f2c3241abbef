#pragma once
#include "engine/math/vec2.h"

namespace qm {

// Affine 2D transform: columns x and y are the basis, origin the translation.
// A point p maps to x * p.x + y * p.y + origin.
struct Transform2D {
    Vec2 x{1, 0}, y{0, 1}, origin{0, 0};

    static Transform2D identity() { return {}; }
    static Transform2D translation(Vec2 t) { Transform2D r; r.origin = t; return r; }
    // Built like a 2D node: scale, then skew (radians, shears the y axis), then rotate, then translate.
    static Transform2D from_parts(Vec2 position, double rotation_rad, Vec2 scale, double skew_rad = 0.0) {
        // Unturned and unskewed nodes are the common case: skip the trigonometry (same values).
        Transform2D t;
        const double c = rotation_rad == 0 ? 1.0 : std::cos(rotation_rad);
        const double s = rotation_rad == 0 ? 0.0 : std::sin(rotation_rad);
        t.x = Vec2{c, s} * scale.x;
        if (skew_rad == 0) t.y = Vec2{-s, c} * scale.y;
        else t.y = Vec2{-std::sin(rotation_rad + skew_rad), std::cos(rotation_rad + skew_rad)} * scale.y;
        t.origin = position;
        return t;
    }

    Vec2 xform(Vec2 p) const { return x * p.x + y * p.y + origin; }
    Vec2 basis_xform(Vec2 v) const { return x * v.x + y * v.y; }
    Transform2D operator*(const Transform2D& o) const {
        Transform2D r;
        r.x = basis_xform(o.x);
        r.y = basis_xform(o.y);
        r.origin = xform(o.origin);
        return r;
    }
    double determinant() const { return x.x * y.y - x.y * y.x; }
    Transform2D affine_inverse() const {
        double det = determinant();
        double idet = det != 0 ? 1.0 / det : 0.0;
        Transform2D r;
        r.x = Vec2{y.y, -x.y} * idet;
        r.y = Vec2{-y.x, x.x} * idet;
        r.origin = -(r.x * origin.x + r.y * origin.y);
        return r;
    }
    Vec2 xform_inv(Vec2 p) const { return affine_inverse().xform(p); }
    double rotation() const { return std::atan2(x.y, x.x); }
    Vec2 scale() const {
        double det_sign = determinant() < 0 ? -1.0 : 1.0;
        return {x.length(), det_sign * y.length()};
    }
};

}  // namespace qm
