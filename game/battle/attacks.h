#pragma once
#include "engine/core/node.h"
#include "engine/core/resource_table.h"
#include "engine/math/vec2.h"
#include "engine/scene/camera2d.h"

namespace qm::game {

// The wave dispatcher: makes the one wave that drives the battle.
class attacks : public Node {
public:
    attacks() : Node("attacks") {}

    Camera2D* camera = nullptr;
    ResourceTable* res_preloader = nullptr;
    bool waitwave = false;
    int progress = 0;
    int textprogress = 0;
    double speed = 1;
    Vec2 prewave{155, 140};
    Node* dialog_layer = nullptr;
    Node* soul = nullptr;
    Node* ui = nullptr;

    void dialog();

protected:
    void enter_tree() override;

    // The wave behaviour for the mode code in force (the variants have their own).
    virtual const char* wave_name() const;
    virtual bool mirrored() const;
};

}  // namespace qm::game
