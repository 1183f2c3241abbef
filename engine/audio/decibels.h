#pragma once
#include <cmath>

namespace qm {

// Anything at or below this many dB is silence.
inline constexpr double kSilenceDb = -80.0;

inline double db_to_linear(double db) {
    if (!(db > kSilenceDb)) return 0.0;  // also catches NaN
    return std::pow(10.0, db / 20.0);
}

inline double linear_to_db(double gain) {
    if (!(gain > 0.0)) return kSilenceDb;
    double db = 20.0 * std::log10(gain);
    return db < kSilenceDb ? kSilenceDb : db;
}

}  // namespace qm
