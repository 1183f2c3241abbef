/*
 * Draws the running scene into an off-screen picture and swaps scenes in two stages. A change
 * request clears the picture and puts a loading screen there; that screen later calls back with
 * the scene's id and path, and the scene is created after a short wait. A serial number ties the
 * stages together.
 */
#include "game/shell/main_scene.h"

#include "engine/core/resource_table.h"
#include "engine/render/nodes/sub_viewport.h"
#include "engine/render/nodes/texture_rect.h"
#include "engine/scene/viewport.h"
#include "game/shell/cl_for_border.h"
#include "game/shell/global_script.h"
#include "game/shell/loading_screen.h"
#include "game/shell/scene_ids.h"

namespace qm::game {

MainScene::MainScene() : Node2D("MainScene") {
    container_ = make_child<TextureRect>("SubViewportContainer");
    target_ = container_->make_child<SubViewport>("SubViewport");
    target_->size = kPictureSize;
    container_->texture = target_->texture();
    container_->size = kPictureSize;
}

// Half the spare space on each side: a 960x540 view gives (53, 30), an 854x480 view gives (0, 0).
Vec2 MainScene::picture_origin(SceneTree& tree) { return (Viewport::of(tree).size - kPictureSize) * 0.5; }

void MainScene::place_picture() {
    if (tree()) container_->position = picture_origin(*tree());
}

// Repeated each frame because the view size is animated during a resolution switch.
void MainScene::process(double) { place_picture(); }

Node* MainScene::render_target() const { return target_; }

Node* MainScene::current_scene() const {
    // Freed children may still be in the list until their deletion runs, so the last one added is
    // the current one.
    return target_->child_count() ? target_->child(target_->child_count() - 1) : nullptr;
}

void MainScene::ready() {
    place_picture();
    // After an F2 restart the border's copy must show the new picture.
    if (auto* b = get<cl_for_border>("/root/g_border"); b && b->Border) {
        b->Border->texture = nullptr;
        b->Border->texture = target_->texture();
    }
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
    // An id without an entry or file leaves the loading screen's own default path in place.
    if (const SceneEntry* e = scene_entry(a); e && e->file) ls->target_scene_path = e->file;
    target_->add_child(std::move(ls));
}

Task MainScene::the_scn(int a, std::string s) {
    for (auto& c : target_->children()) c->queue_free();
    // Taken before the wait: if scn raises the serial from 4 to 5 meanwhile, the check below sees
    // 4 against 5 and drops this scene.
    int serial = switch_serial_;
    co_await wait(*this, kEmptyWait);
    if (serial != switch_serial_) co_return;
    if (auto scene = SceneRegistry::global().instantiate(s)) target_->add_child(std::move(scene));
    if (const SceneEntry* e = scene_entry(a))
        if (auto* gate = dynamic_cast<EditorGate*>(get_node("/root/MobileControls"))) gate->set_can_nastroyki(e->can_nastroyki);
}

}  // namespace qm::game
