#pragma once
#include "engine/core/node.h"
#include "engine/core/resource_table.h"
#include "engine/scene/camera2d.h"

namespace qm::game {

// What the dispatcher hands every wave before adding it to the battle node:
// the battle's resource table and its camera. A wave behaviour registered in
// res_preloader makes a node of this kind (or of a kind derived from it).
class WaveNode : public Node {
public:
    explicit WaveNode(std::string name = "wave") : Node(std::move(name)) {}

    ResourceTable* res_preloader = nullptr;
    Camera2D* camera = nullptr;
};

}  // namespace qm::game
