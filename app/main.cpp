#include <SDL.h>

#include <cstdio>

#include "engine/core/scene_tree.h"
#include "game/boot/boot_scene.h"

int main(int, char**) {
    qm::SceneTree tree;
    tree.root()->add_child(qm::game::make_boot_scene());
    for (int i = 0; i < 60 && !tree.quit_requested(); ++i) tree.step_lockstep();
    std::puts("quellmark: boot scene ran");
    return 0;
}
