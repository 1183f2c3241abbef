#include "game/shell/shell_scenes.h"

#include "engine/core/node2d.h"
#include "engine/core/resource_table.h"
#include "game/boot/game.h"
#include "game/shell/global_script.h"
#include "game/shell/main_scene.h"
#include "game/shell/scene_ids.h"
#include "game/shell/services.h"

namespace qm::game {
namespace {

// F2: the root scene goes with everything in it and a fresh one starts.
class RootHost : public RootSceneHost {
public:
    explicit RootHost(SceneTree& t) : tree_(t) {}
    void restart_root_scene() override {
        if (Node* old = tree_.root()->get_node("MainScene")) {
            old->set_name("MainScene_old");  // the new one takes the name at once
            old->queue_free();
        }
        tree_.call_deferred([this] { tree_.root()->add_child(std::make_unique<MainScene>()); });
    }

private:
    SceneTree& tree_;
};

}  // namespace

void register_shell_scenes() {
    auto& r = SceneRegistry::global();
    // Stand-ins for screens the game does not have yet: an empty scene named after its file.
    for (const SceneEntry& e : kScenes)
        if (e.file && !r.has(e.file)) r.add(e.file, [f = std::string(e.file)] { return std::make_unique<Node2D>(f); });
}

void add_singletons(Game& game) {
    SceneTree& t = game.tree();
    if (!t.service<RootSceneHost>()) {
        auto host = std::make_unique<RootHost>(t);
        t.set_service<RootSceneHost>(host.get());
        game.keep(std::move(host));
    }
    t.root()->add_child(std::make_unique<GlobalScript>());
    t.root()->add_child(std::make_unique<MainScene>());
}

}  // namespace qm::game
