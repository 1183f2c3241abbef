/*
 * Computes easing curves as pure functions of the elapsed fraction. ease picks the direction and
 * calls ease_in and ease_out, squeezing them into half the range for the joined forms. The two
 * mirror each other through 1 - f(1 - x): polynomial curves are written as "in", while elastic,
 * bounce and spring are written as "out" and flipped.
 */
#include "engine/core/easing.h"

#include <cmath>

#include "engine/math/vec2.h"

namespace qm {
namespace {

// Four parabolas that meet at height 1, with their low points at 0.75, 0.9375 and 0.984375 after
// the first. At x = 1/d the first gives n / (d * d) = 1 and the second gives 0.25 + 0.75 = 1.
double bounce_out(double x) {
    const double n = 7.5625, d = 2.75;
    if (x < 1 / d) return n * x * x;
    if (x < 2 / d) { x -= 1.5 / d; return n * x * x + 0.75; }
    if (x < 2.5 / d) { x -= 2.25 / d; return n * x * x + 0.9375; }
    x -= 2.625 / d;
    return n * x * x + 0.984375;
}

double elastic_out(double x) {
    if (x <= 0) return 0;
    // Without this the decaying wave would end slightly off, at about 1.0005.
    if (x >= 1) return 1;
    const double p = 0.3, s = p / 4;
    return std::pow(2.0, -10 * x) * std::sin((x - s) * (2 * kPi) / p) + 1;
}

// Back and elastic ease in and out by their own equations, not by joining
// their in and out halves: a deeper overshoot and a longer period.
double back_in_out(double x) {
    const double s = 1.70158 * 1.525;
    // Both halves give 0.5 at x = 0.5, so the curve has no jump there.
    if (x < 0.5) return (2 * x) * (2 * x) * ((s + 1) * 2 * x - s) / 2;
    const double y = 2 * x - 2;
    return (y * y * ((s + 1) * y + s) + 2) / 2;
}

double elastic_in_out(double x) {
    if (x <= 0) return 0;
    if (x >= 1) return 1;
    const double c = 2 * kPi / 4.5;
    if (x < 0.5) return -(std::pow(2.0, 20 * x - 10) * std::sin((20 * x - 11.125) * c)) / 2;
    return std::pow(2.0, -20 * x + 10) * std::sin((20 * x - 11.125) * c) / 2 + 1;
}

// x must not exceed 1: s would turn negative and its power 2.2 would be NaN.
double spring_out(double x) {
    double s = 1.0 - x;
    return (std::sin(x * kPi * (0.2 + 2.5 * x * x * x)) * std::pow(s, 2.2) + x) * (1.0 + 1.2 * s);
}

}  // namespace

double ease_in(Trans t, double x) {
    switch (t) {
        case Trans::Linear: return x;
        case Trans::Sine: return 1 - std::cos(x * kPi / 2);
        case Trans::Quad: return x * x;
        case Trans::Cubic: return x * x * x;
        case Trans::Quart: return x * x * x * x;
        case Trans::Quint: return x * x * x * x * x;
        case Trans::Expo: return x <= 0 ? 0 : std::pow(2.0, 10 * (x - 1));
        case Trans::Circ: return 1 - std::sqrt(std::max(0.0, 1 - x * x));
        case Trans::Back: { const double s = 1.70158; return x * x * ((s + 1) * x - s); }
        case Trans::Elastic: return 1 - elastic_out(1 - x);
        case Trans::Bounce: return 1 - bounce_out(1 - x);
        case Trans::Spring: return 1 - spring_out(1 - x);
    }
    return x;
}

double ease_out(Trans t, double x) {
    switch (t) {
        case Trans::Elastic: return elastic_out(x);
        case Trans::Bounce: return bounce_out(x);
        case Trans::Spring: return spring_out(x);
        case Trans::Expo: return x >= 1 ? 1 : 1 - std::pow(2.0, -10 * x);
        // Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
        default: return 1 - ease_in(t, 1 - x);
    }
}

double ease(Trans t, Ease e, double x) {
    if (t == Trans::Linear) return x;
    switch (e) {
        case Ease::In: return ease_in(t, x);
        case Ease::Out: return ease_out(t, x);
        case Ease::InOut:
            if (t == Trans::Back) return back_in_out(x);
            if (t == Trans::Elastic) return elastic_in_out(x);
            // Quad at 0.75 takes the second half: 0.5 + ease_out(0.5) / 2 = 0.5 + 0.75 / 2 =
            // 0.875.
            return x < 0.5 ? ease_in(t, 2 * x) / 2 : 0.5 + ease_out(t, 2 * x - 1) / 2;
        case Ease::OutIn:
            return x < 0.5 ? ease_out(t, 2 * x) / 2 : 0.5 + ease_in(t, 2 * x - 1) / 2;
    }
    return x;
}

}  // namespace qm
