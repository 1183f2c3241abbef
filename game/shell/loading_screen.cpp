#include "game/shell/loading_screen.h"

#include <cstdio>

#include "engine/core/resource_table.h"
#include "engine/core/scene_tree.h"
#include "game/shell/main_scene.h"

namespace qm::game {

loading_screen::loading_screen() : Node2D("loading_screen") {
    progress_bar = make_child<Node2D>("progress_bar");
}

void loading_screen::ready() {
    loading_status = target_scene_path.empty() ? Status::Invalid : Status::InProgress;
}

void loading_screen::process(double) {
    // A newer request has already replaced this screen: its hand-over would bring back the older scene.
    if (handed_over_ || is_queued_for_deletion()) return;
    // Scenes are made by code, so a load is ready at the first poll after the request.
    if (loading_status == Status::InProgress) {
        ++polls_;
        progress[0] = polls_ >= 1 ? 1.0 : 0.0;
        loading_status = SceneRegistry::global().has(target_scene_path) ? Status::Loaded : Status::Failed;
    }
    progress_value = progress[0] * 100.0;
    switch (loading_status) {
        case Status::Loaded:
            if (auto* m = get<MainScene>("/root/MainScene")) {
                handed_over_ = true;
                m->the_scn(scn_id, target_scene_path);
            }
            break;
        case Status::Failed:
            // Said once: the screen stays black until F2 restarts the root scene.
            if (!reported_failure_) {
                reported_failure_ = true;
                std::fprintf(stderr, "Error. Could not load Resource\n");
            }
            break;
        default:
            break;
    }
}

}  // namespace qm::game
