#pragma once

namespace qm {

enum class Trans { Linear, Sine, Quint, Quart, Quad, Expo, Elastic, Cubic, Circ, Bounce, Back, Spring };
enum class Ease { In, Out, InOut, OutIn };

// Eased fraction for elapsed fraction x in [0, 1].
double ease(Trans trans, Ease ease, double x);
// The "in" curve of a transition (the others are built from it).
double ease_in(Trans trans, double x);
double ease_out(Trans trans, double x);

}  // namespace qm
