#include "game/shell/shell_scenes.h"

#include "engine/core/node2d.h"
#include "engine/core/resource_table.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/nodes/sprite_2d.h"
#include "game/art/shell/shell_art.h"
#include "game/boot/game.h"
#include "game/shell/cl_for_border.h"
#include "game/shell/dummy_player.h"
#include "game/shell/global_script.h"
#include "game/shell/joystick.h"
#include "game/shell/main_scene.h"
#include "game/shell/mobile_controls.h"
#include "game/shell/scene_ids.h"
#include "game/shell/services.h"
#include "game/shell/stand_in_scene.h"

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

void register_shell_scenes(bool stand_ins_everywhere) {
    auto& r = SceneRegistry::global();
    // The preview soul and the game's own joystick; no scene of the game holds them yet.
    r.add("mobile_controls_sprites/dummy_player", [] {
        auto p = std::make_unique<dummy_player>();
        p->make_child<Sprite2D>("sprite", shell_texture("soul"))->modulate = Color(1, 0, 0);
        p->make_child<CollisionShape2D>("shape", Shape2D::rectangle({16, 16}));
        return p;
    });
    r.add("mobile_controls_sprites/joystick", [] { return std::make_unique<joystick>(); });
    // Stand-ins for screens the game does not have yet.
    for (const SceneEntry& e : kScenes)
        if (e.file && (stand_ins_everywhere || !r.has(e.file)))
            r.add(e.file, [id = e.id, f = std::string(e.file)] { return std::make_unique<stand_in_scene>(id, f); });
}

void add_singletons(Game& game) {
    SceneTree& t = game.tree();
    if (!t.service<RootSceneHost>()) {
        auto host = std::make_unique<RootHost>(t);
        t.set_service<RootSceneHost>(host.get());
        game.keep(std::move(host));
    }
    t.root()->add_child(std::make_unique<GlobalScript>());
    t.root()->add_child(std::make_unique<MobileControls>());
    t.root()->add_child(std::make_unique<cl_for_border>());
    t.root()->add_child(std::make_unique<MainScene>());
}

}  // namespace qm::game
