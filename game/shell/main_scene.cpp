#include "game/shell/main_scene.h"

#include "engine/core/resource_table.h"
#include "game/shell/global_script.h"
#include "game/shell/loading_screen.h"
#include "game/shell/scene_ids.h"

namespace qm::game {

MainScene::MainScene() : Node2D("MainScene") {
    target_ = make_child<Node2D>("SubViewport");
}

Node* MainScene::current_scene() const {
    return target_->child_count() ? target_->child(target_->child_count() - 1) : nullptr;
}

void MainScene::ready() {
    if (auto* g = GlobalScript::of(*this)) g->change_scene.connect(life(), [this](int a) { scn(a); });
    launch();
}

Task MainScene::launch() {
    co_await wait(*this, kLaunchWait);
    if (auto* g = GlobalScript::of(*this)) g->change_scene.emit(g->disclaimed ? 0 : 7);
}

void MainScene::scn(int a) {
    ++switch_serial_;
    for (auto& c : target_->children()) c->queue_free();
    auto ls = std::make_unique<loading_screen>();
    ls->modulate = Color(0, 0, 0, 1);
    ls->scn_id = a;
    if (const SceneEntry* e = scene_entry(a); e && e->file) ls->target_scene_path = e->file;
    target_->add_child(std::move(ls));
}

Task MainScene::the_scn(int a, std::string s) {
    for (auto& c : target_->children()) c->queue_free();
    int serial = switch_serial_;
    co_await wait(*this, kEmptyWait);
    if (serial != switch_serial_) co_return;
    if (auto scene = SceneRegistry::global().instantiate(s)) target_->add_child(std::move(scene));
    if (const SceneEntry* e = scene_entry(a))
        if (auto* gate = dynamic_cast<EditorGate*>(get_node("/root/MobileControls"))) gate->set_can_nastroyki(e->can_nastroyki);
}

}  // namespace qm::game
