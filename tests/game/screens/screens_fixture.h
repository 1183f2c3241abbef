/*
 * Boots the whole game in a driver and gives the screen tests their common tools: finding the
 * current scene, playing keys and pointer input, and reading or writing files in the game's data
 * folder. Input is scheduled for coming frames and the helpers then step the driver, so its effect
 * is there when they return. Scene changes are recorded with their frame from the moment a test
 * connects the recorder. `d.boot()` has to come before any node is looked up.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "game/shell/global_script.h"
#include "game/shell/main_scene.h"
#include "game/shell/mobile_controls.h"
#include "tests/support/driver/game_driver.h"

namespace qm::test {

// The whole game booted headless, with the scene requests written down.
class ScreensFixture : public ::testing::Test {
protected:
    GameDriver d;
    std::vector<std::pair<int, std::uint64_t>> requests;  // scene id, frame

    game::GlobalScript* gs() { return d.get<game::GlobalScript>("GlobalScript"); }
    game::MobileControls* mc() { return d.get<game::MobileControls>("MobileControls"); }
    Node* scene() {
        auto* ms = d.get<game::MainScene>("MainScene");
        return ms ? ms->current_scene() : nullptr;
    }
    // Steps the game until the current scene is a T. It looks before stepping, so a scene already
    // there costs no frame, and it returns null once `max_frames` have passed. The pointer is good
    // only until the next scene change.
    template <class T>
    T* wait_for(int max_frames = 120) {
        for (int i = 0; i < max_frames && !dynamic_cast<T*>(scene()); ++i) d.step();
        return dynamic_cast<T*>(scene());
    }

    void write_file(const std::string& name, const std::string& text) {
        std::ofstream(d.data_dir() / name, std::ios::binary) << text;
    }
    // A missing file reads as an empty string, the same as an empty one. Use `exists` to tell them
    // apart.
    std::string read(const std::string& name) { return platform::read_file(d.data_dir() / name).value_or(""); }
    bool exists(const std::string& name) { return std::filesystem::exists(d.data_dir() / name); }

    void boot() {
        d.boot();
        // Connected before the first step, so requests made by the launch itself are recorded too.
        gs()->change_scene.connect([this](int id) { requests.push_back({id, d.frame()}); });
    }
    // Boots past the start screen and opens scene `id` as a battle would.
    template <class T>
    T* open_scene(int id) {
        d.boot();
        gs()->disclaimed = true;
        d.step(2);
        gs()->change_scene.emit(id);
        T* s = wait_for<T>();
        // Unlike `boot`, this connects after the scene has come, so `requests` holds only what
        // happens on the opened screen.
        gs()->change_scene.connect([this](int a) { requests.push_back({a, d.frame()}); });
        return s;
    }
    // Called at frame 10, it presses in frame 11, releases in frame 12 and returns at 12. The next
    // tap is therefore a fresh press, not a held key.
    void tap(const std::string& action) {
        d.press(action, d.frame() + 1);
        d.release(action, d.frame() + 2);
        d.step(2);
    }
    // A left click at a point of the centred screen (0, 0 is the picture's middle).
    void click(Vec2 world) {
        // Half of the 854 by 480 picture turns centred coordinates into window ones: (0, 198)
        // becomes (427, 438).
        const Vec2 p = world + Vec2{427, 240};
        // The motion is queued ahead of the button in the same frame, so the pointer is already
        // over the target when the press arrives.
        d.input().schedule(d.frame() + 1, InputEvent::mouse_motion(p, {0, 0}));
        d.input().schedule(d.frame() + 1, InputEvent::mouse_button(MouseButton::Left, p, true));
        d.input().schedule(d.frame() + 2, InputEvent::mouse_button(MouseButton::Left, p, false));
        d.step(2);
    }
    void hover(Vec2 world) {
        d.input().schedule(d.frame() + 1, InputEvent::mouse_motion(world + Vec2{427, 240}, {0, 0}));
        d.step();
    }
};

}  // namespace qm::test
