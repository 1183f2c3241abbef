#pragma once
#include "engine/physics/area_2d.h"
#include "game/attacks/attack_common.h"

namespace qm { class NinePatchRect; }

namespace qm::game {

// The script `damage` of bone_1's hit area: a damage value that no soul reads.
// (The class cannot share its name with its only field.)
class damage_script : public Area2D {
public:
    damage_script() : Area2D("hitbox") {}
    double damage = 1.0;
};

// A plain bone of the old-version battle that fades out after `ltime` s.
class bone_1 : public Node2D {
public:
    bone_1();

    double size = 13;
    Vec2 speed;
    double damage = 1.0;
    int mode = 0;  // 0 hangs down from the position, 1 centred on it
    double ltime = 4.0;

    NinePatchRect* spr = nullptr;
    damage_script* hitbox = nullptr;

protected:
    void ready() override;
    void process(double dt) override;
};

}  // namespace qm::game
