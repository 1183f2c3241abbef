#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/node.h"

namespace qm {

using SceneFactory = std::function<std::unique_ptr<Node>()>;

// A battle's named resources: scene factories, textures, sounds, fonts and
// shaders by name. It is a node, so scripts reach it by its path.
class ResourceTable : public Node {
public:
    explicit ResourceTable(std::string name = "res_preloader") : Node(std::move(name)) {}

    void set_scene(const std::string& name, SceneFactory f) { scenes_[name] = std::move(f); }
    bool has_scene(const std::string& name) const { return scenes_.count(name) > 0; }
    // A new instance of the named scene (its root marked as a scene root), or null.
    std::unique_ptr<Node> instantiate(const std::string& name) const;
    template <class T>
    std::unique_ptr<T> instantiate_as(const std::string& name) const {
        auto n = instantiate(name);
        if (auto* t = dynamic_cast<T*>(n.get())) { n.release(); return std::unique_ptr<T>(t); }
        return nullptr;
    }

    // Anything else by name (shared_ptr<Texture>, shared_ptr<AudioStream>, ...).
    template <class T>
    void set(const std::string& name, std::shared_ptr<T> v) { values_[name] = std::move(v); }
    template <class T>
    std::shared_ptr<T> get(const std::string& name) const {
        auto it = values_.find(name);
        if (it == values_.end()) return nullptr;
        if (auto* p = std::any_cast<std::shared_ptr<T>>(&it->second)) return *p;
        return nullptr;
    }
    bool has(const std::string& name) const { return values_.count(name) > 0 || has_scene(name); }

private:
    std::map<std::string, SceneFactory> scenes_;
    std::map<std::string, std::any> values_;
};

// The game's scene paths ("scenes/settings", "atks/knife1") mapped to factories.
class SceneRegistry {
public:
    static SceneRegistry& global();
    void add(const std::string& path, SceneFactory f) { scenes_[path] = std::move(f); }
    bool has(const std::string& path) const { return scenes_.count(path) > 0; }
    std::unique_ptr<Node> instantiate(const std::string& path) const;
    std::vector<std::string> paths() const;

private:
    std::map<std::string, SceneFactory> scenes_;
};

}  // namespace qm
