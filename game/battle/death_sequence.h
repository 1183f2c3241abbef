#pragma once
#include "engine/core/node.h"
#include "engine/core/resource_table.h"

namespace qm {
class AudioPlayer;
class Node2D;
}  // namespace qm

namespace qm::game {

class player;

// A death (or win) sequence that a battle node starts as a plain node of its
// own: what the node hands it before adding it (its start-up runs at once).
class DeathSequence : public Node {
public:
    explicit DeathSequence(std::string name) : Node(std::move(name)) {}

    ResourceTable* res_preloader = nullptr;
    Node2D* darkness = nullptr;  // the battle's black sprite: shown, transparent, a point at the soul in style 2
    game::player* player = nullptr;
    AudioPlayer* bgm = nullptr;
    int retry_scene = -1;        // the battle's own scene, for "try again"
};

}  // namespace qm::game
