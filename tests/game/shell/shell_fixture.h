#pragma once
#include <gtest/gtest.h>

#include "game/shell/cl_for_border.h"
#include "game/shell/global_script.h"
#include "game/shell/main_scene.h"
#include "game/shell/mobile_controls.h"
#include "game/shell/settings_save.h"
#include "game/shell/shell_scenes.h"
#include "tests/support/driver/game_driver.h"

namespace qm::game::testing {

// The whole game booted headless, with the shell's singletons at hand.
class ShellGame : public ::testing::Test {
protected:
    void boot(int frames = 2) {
        d.boot();
        register_shell_scenes(true);  // the shell's own stand-ins, whatever else is registered
        d.step(frames);
    }
    GlobalScript& gs() { return *d.get<GlobalScript>("GlobalScript"); }
    cl_for_border& border() { return *d.get<cl_for_border>("g_border"); }
    MobileControls& mc() { return *d.get<MobileControls>("MobileControls"); }
    MainScene* main_scene() { return d.get<MainScene>("MainScene"); }
    std::string current_scene() {
        Node* c = main_scene() ? main_scene()->current_scene() : nullptr;
        return c ? c->name() : "";
    }
    // Steps until the named scene is running; false after `limit` frames.
    bool run_until_scene(const std::string& name, int limit = 200) {
        for (int i = 0; i < limit; ++i) {
            if (current_scene() == name) return true;
            d.step();
        }
        return current_scene() == name;
    }
    // The settings as they are on disk now.
    setting_save saved_settings() { return load_data<setting_save>(setting_save::kFile); }
    void tap(const std::string& action) {
        d.press_next(action);
        d.step();
        d.release_next(action);
        d.step();
    }
    // A finger in content pixels, delivered in the next frame.
    void touch(Vec2 p, bool down, int finger = 0) {
        d.input().schedule(d.frame() + 1, InputEvent::touch(finger, p, down));
        d.step();
    }
    void drag(Vec2 p, int finger = 0) {
        d.input().schedule(d.frame() + 1, InputEvent::drag(finger, p, {}));
        d.step();
    }
    // The middle of a node's picture in content pixels.
    static Vec2 centre_of(const Node2D& n, Vec2 local_size) { return n.to_global(local_size * 0.5); }
    test::GameDriver d;
};

}  // namespace qm::game::testing
