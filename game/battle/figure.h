#pragma once
#include <string>

#include "engine/core/node2d.h"

namespace qm::game {

// An enemy figure: a puppet of separate parts whose script only adds an idle
// bob chosen by the pose code `anim`. The timelines do everything else to it.
class figure : public Node2D {
public:
    explicit figure(std::string name) : Node2D(std::move(name)) {}

    int anim = -1;
    double timer = 0;  // never reset: the bob follows the battle's running time
    double speed = 1;

    Node2D* part(const char* path) const { return get<Node2D>(path); }

protected:
    void process(double dt) override {
        timer += dt;
        pose(timer, speed);
    }
    // Places the parts for the current pose; a code without a row leaves them be.
    virtual void pose(double t, double s) = 0;
    void place(const char* path, Vec2 at) const {
        if (Node2D* n = part(path)) n->position = at;
    }
    void turn(const char* path, double degrees) const {
        if (Node2D* n = part(path)) n->rotation_degrees = degrees;
    }
    // Moves the top edge (the first two points) of the polygon `legs`, so the
    // legs stay joined to a swaying body while the feet stand still.
    void set_legs_top(Vec2 left, Vec2 right) const;
};

// The short skeleton.
class kelvoanim : public figure {
public:
    kelvoanim() : figure("kelvo") {}
    // The end of the torso's animation: nothing to do.
    void _on_torso_animation_finished() {}

protected:
    void ready() override;
    void pose(double t, double s) override;
};

// The human.
class veyra : public figure {
public:
    veyra() : figure("veyra") {}

protected:
    void pose(double t, double s) override;
};

// The tall skeleton; its bob ignores `speed`.
class tolv : public figure {
public:
    tolv() : figure("tolv") {}

protected:
    void pose(double t, double s) override;
};

}  // namespace qm::game
