#pragma once
#include <algorithm>

namespace qm {

// "Toward v at rate k": x moves by (v - x) * dt * k each frame. The factor is
// clamped at 1 so a long frame lands on v instead of overshooting past it.
template <class T>
T toward(const T& x, const T& v, double dt, double k) {
    double f = std::clamp(dt * k, 0.0, 1.0);
    return x + (v - x) * f;
}

}  // namespace qm
