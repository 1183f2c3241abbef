#pragma once
#include "engine/core/node2d.h"

namespace qm {
class Area2D;
class Sprite2D;
}

namespace qm::game {

// The thrown knife: glides into its throwing place until its approach clock
// reaches 1, snaps there, recoils and flies ever faster along its local y
// axis. `speed` and `boost` count tens of px/s (and per second).
class knife : public Node2D {
public:
    knife();

    Vec2 pos;
    double rot = 0;
    double timer = 0;
    double tboost = 1;
    double speed = -25;
    double boost = 150;
    double lifetime = 5.0;
    bool warn = true;
    bool ignore = false;
    double aspeed = 0;  // opacity per second
    double ochered = 0;
    bool end = false;

    Sprite2D* sprite = nullptr;
    Sprite2D* warning = nullptr;
    Area2D* Hitbox = nullptr;

protected:
    void process(double dt) override;
};

// The red and yellow flash of a knife's warning, every 0.04 s.
void flash_warning(Sprite2D& warning, double& ochered, double dt);

}  // namespace qm::game
