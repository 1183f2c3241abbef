#pragma once
#include <memory>
#include <vector>

#include "engine/core/scene_tree.h"

namespace qm {

// Data the scene module keeps for one tree (the default viewport, the list
// of cameras) without the tree owning it. The tree finds it again through
// its services; the entry lapses with the tree's root, so a later tree at
// the same address starts afresh.
template <class T>
T& tree_local(SceneTree& tree) {
    if (T* t = tree.service<T>()) return *t;
    struct Entry {
        std::weak_ptr<void> root_life;
        std::unique_ptr<T> data;
    };
    static std::vector<Entry> entries;
    std::erase_if(entries, [](const Entry& e) { return e.root_life.expired(); });
    entries.push_back({tree.root()->life(), std::make_unique<T>()});
    T* t = entries.back().data.get();
    tree.set_service<T>(t);
    return *t;
}

}  // namespace qm
