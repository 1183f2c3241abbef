#pragma once
#include "engine/render/nodes/sprite_2d.h"

namespace qm::game {

// A glow ring: grows and fades, then frees itself (0.5 s with the defaults).
class pglow : public Sprite2D {
public:
    explicit pglow(std::string name = "pglow", std::shared_ptr<Texture> tex = nullptr)
        : Sprite2D(std::move(name), std::move(tex)) {}

    double timer = 0;
    double power = 1;
    double speed = 2;

protected:
    void process(double dt) override;
};

// An afterimage of the orange soul: fades out over `sp` seconds, then frees itself.
class soulshadow : public Sprite2D {
public:
    explicit soulshadow(std::shared_ptr<Texture> tex = nullptr) : Sprite2D("soulshadow", std::move(tex)) {}

    double sp = 0.25;

protected:
    void ready() override;
};

}  // namespace qm::game
