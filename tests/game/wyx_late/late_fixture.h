#pragma once
#include <vector>

#include "tests/support/driver/wyx_fixture.h"

namespace qm::test {

// The WYX battle after 72 s: the timeline runs, the soul cannot be hurt.
class WyxLate : public WyxBattle {
protected:
    void start(int code = 13) {
        open(code);
        harmless();
        step();
    }
    // One update that reads the song at exactly `t`, the song held still for it.
    void hold_at(double t) {
        bgm()->set_stream_paused(true);
        seek(t);
        step();
        bgm()->set_stream_paused(false);
    }
    const game::wyx_normal::Fired* fired(int n) const {
        for (const auto& f : wave()->fired)
            if (f.step == n) return &f;
        return nullptr;
    }
};

}  // namespace qm::test
