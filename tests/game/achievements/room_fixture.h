/*
 * Boots the game to its main menu and opens the achievements room from there, for the tests that
 * derive from it. open_over() lays down the progress file, asks for the room and waits for it;
 * open_with() does the same from a savefile. Time moves only when the driver steps, so input is
 * scheduled for coming frames and then stepped through.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/audio/mixer.h"
#include "engine/render/nodes/sprite_2d.h"
#include "engine/platform/platform.h"
#include "game/menu/main_menu.h"
#include "game/screens/komnata_achivok/komnata_achivok.h"
#include "game/shell/global_script.h"
#include "game/shell/main_scene.h"
#include "tests/support/driver/game_driver.h"

namespace qm::test {

// The whole game booted headless to the main menu; the room is then opened
// with scene 8 over a progress file the test writes, as the menu's door does.
class RoomFixture : public ::testing::Test {
protected:
    explicit RoomFixture(game::GameOptions options = {}) : d(std::move(options)) {}
    GameDriver d;
    std::vector<std::pair<int, std::uint64_t>> requests;  // scene id, frame

    game::GlobalScript* gs() { return d.get<game::GlobalScript>("GlobalScript"); }
    Mixer* mixer() { return d.tree().service<Mixer>(); }
    // Null while there is no main scene.
    Node* scene() {
        auto* ms = d.get<game::MainScene>("MainScene");
        return ms ? ms->current_scene() : nullptr;
    }
    // A missing file and an empty one both read as "".
    std::string read(const std::string& name) { return platform::read_file(d.data_dir() / name).value_or(""); }
    void write_file(const std::string& name, const std::string& text) {
        // Binary, so the bytes on disk are exactly those given; the temporary stream closes at the
        // end of the statement.
        std::ofstream(d.data_dir() / name, std::ios::binary) << text;
    }
    std::vector<std::string> file_names() {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(d.data_dir())) out.push_back(e.path().filename().string());
        // Directory order is unspecified; sorting makes two lists comparable.
        std::sort(out.begin(), out.end());
        return out;
    }

    // Opens the room over `save_1` (as text; an empty string leaves no file).
    game::komnata_achivok* open_over(const std::string& save_1, int language = 0) {
        d.boot();
        gs()->disclaimed = true;
        gs()->s_save.language = language;
        // Waits at most 120 frames. If the menu does not come the result is null, so callers must
        // check it before using the room.
        for (int i = 0; i < 120 && !dynamic_cast<game::main_menu*>(scene()); ++i) d.step();
        if (!dynamic_cast<game::main_menu*>(scene())) return nullptr;
        // Replaced only once the menu is up, so it is the room that meets the new file.
        std::filesystem::remove(d.data_dir() / "save_1");
        if (!save_1.empty()) write_file("save_1", save_1);
        gs()->change_scene.connect([this](int id) { requests.push_back({id, d.frame()}); });
        gs()->change_scene.emit(8);
        // The listener above was already joined when the test asked for scene 8; clearing leaves
        // only later requests, such as the room's own.
        requests.clear();
        for (int i = 0; i < 120 && !dynamic_cast<game::komnata_achivok*>(scene()); ++i) d.step();
        return dynamic_cast<game::komnata_achivok*>(scene());
    }
    game::komnata_achivok* open_with(const game::savefile& s, int language = 0) {
        return open_over(game::record_to_json(s).dump(), language);
    }
    // Returns one frame after the press, with the key already released.
    void tap(const std::string& action) {
        d.press(action, d.frame() + 1);
        d.release(action, d.frame() + 2);
        d.step(2);
    }
    // Takes picture coordinates, origin in the top left corner, and steps the one frame in which
    // the motion arrives.
    void pointer_to(Vec2 content) {
        d.input().schedule(d.frame() + 1, InputEvent::mouse_motion(content, {}));
        d.step();
    }
};

}  // namespace qm::test
