#pragma once
#include "engine/core/node.h"
#include "engine/core/resource_table.h"
#include "engine/math/vec2.h"
#include "engine/scene/camera2d.h"
#include "game/battle/battle_config.h"

namespace qm::game {

// The wave dispatcher: makes the one wave that drives the battle, the wave
// its battle's mode table names for the mode code.
class attacks : public Node {
public:
    attacks() : Node("attacks") {}

    // Set by the scene factory before the scene enters the tree.
    const BattleConfig* config = &main_battle_config();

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
    // The variant battles' name for dialog().
    void to_battle() { dialog(); }

protected:
    void enter_tree() override;

private:
    const BattleMode* mode() const;
};

}  // namespace qm::game
