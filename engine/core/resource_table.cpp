/*
 * Builds scenes from factories stored by name and marks each result as a scene root, where
 * Node::scene_owner stops climbing.
 */
#include "engine/core/resource_table.h"

namespace qm {

std::unique_ptr<Node> ResourceTable::instantiate(const std::string& name) const {
    auto it = scenes_.find(name);
    // Calling an empty std::function would throw, so it counts as missing.
    if (it == scenes_.end() || !it->second) return nullptr;
    auto n = it->second();
    if (n) n->mark_scene_root();
    return n;
}

SceneRegistry& SceneRegistry::global() {
    // Built on first use, so static initialisers elsewhere can already register scenes.
    static SceneRegistry r;
    return r;
}

std::unique_ptr<Node> SceneRegistry::instantiate(const std::string& path) const {
    auto it = scenes_.find(path);
    if (it == scenes_.end() || !it->second) return nullptr;
    auto n = it->second();
    if (n) n->mark_scene_root();
    return n;
}

std::vector<std::string> SceneRegistry::paths() const {
    std::vector<std::string> out;
    for (auto& [k, v] : scenes_) out.push_back(k);
    return out;
}

}  // namespace qm
