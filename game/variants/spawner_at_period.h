#pragma once
#include <string>
#include <utility>

#include "game/waves/wave_rules.h"

namespace qm::game {

// A spawner that fires once its clock has reached its period (the runtime's
// own spawners wait until the clock is past it), then starts the clock again.
template <class W, class F>
void spawner_at_period(BasicTimeline<W>& t, std::string row, Window w, Clock c, double period, F f) {
    t.rule(std::move(row), [w, c, period, f](W& wave) {
        double& clock = wave.clock(c);
        if (!w.holds(wave.mus) || !at_least(clock, period)) return;
        clock = 0;
        f(wave);
    });
}

}  // namespace qm::game
