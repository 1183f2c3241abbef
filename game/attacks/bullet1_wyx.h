#pragma once
#include "engine/core/timer.h"
#include "game/attacks/straight_bullet.h"

namespace qm::game {

// The WYX battle's bullet, a knife pointing up its local y axis, hurting
// along its length and freed once wholly off screen: accelerates by `acc`;
// when its lifetime timer `lt` runs out it vanishes, or fades out over 0.5 s
// with `fade`.
class bullet1_wyx : public straight_bullet {
public:
    bullet1_wyx() : bullet1_wyx("bullet1_wyx") {}

    Vec2 acc;
    bool fade = false;
    double sp_1 = 0;  // never read by the bullet
    Timer* lt = nullptr;

protected:
    explicit bullet1_wyx(std::string name);
    void process(double dt) override;

private:
    void lifetime_over();
};

}  // namespace qm::game
