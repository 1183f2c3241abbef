#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/audio/mixer.h"
#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/cpu_particles_2d.h"
#include "engine/render/nodes/label.h"
#include "engine/render/nodes/rich_text_label.h"
#include "engine/render/nodes/sprite_2d.h"
#include "engine/scene/camera2d.h"
#include "game/menu/menu_widgets.h"
#include "engine/platform/platform.h"
#include "game/menu/main_menu.h"
#include "game/shell/global_script.h"
#include "tests/support/driver/game_driver.h"

namespace qm::test {

// The whole game booted headless straight into the main menu, with the
// settings a test asks for and the scene requests recorded.
class MenuFixture : public ::testing::Test {
protected:
    GameDriver d;
    std::vector<std::pair<int, std::uint64_t>> requests;  // scene id, frame

    game::GlobalScript* gs() { return d.get<game::GlobalScript>("GlobalScript"); }
    game::main_menu* menu() {
        Node* n = d.tree().root()->find_child("main_menu", true);
        return dynamic_cast<game::main_menu*>(n);
    }
    Mixer* mixer() { return d.tree().service<Mixer>(); }

    void write_file(const std::string& name, const std::string& text) {
        std::ofstream(d.data_dir() / name, std::ios::binary) << text;
    }
    std::string read(const std::string& name) { return platform::read_file(d.data_dir() / name).value_or(""); }
    // Every file of the data folder with its contents.
    std::map<std::string, std::string> files() {
        std::map<std::string, std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(d.data_dir()))
            out[e.path().filename().string()] = read(e.path().filename().string());
        return out;
    }

    // Boots into the menu; `settings` may change the settings record first.
    game::main_menu* open(const std::function<void(game::setting_save&)>& settings = {}) {
        d.boot();
        gs()->disclaimed = true;  // past the start screen, as after the warning
        if (settings) settings(gs()->s_save);
        gs()->change_scene.connect([this](int id) { requests.push_back({id, d.frame()}); });
        for (int i = 0; i < 120 && !menu(); ++i) d.step();
        requests.clear();
        return menu();
    }
    // Boots with this text as the progress file, on to the main list.
    game::main_menu* open_with_file(const std::string& save_1) {
        d.boot();
        write_file("save_1", save_1);
        gs()->disclaimed = true;
        gs()->change_scene.connect([this](int id) { requests.push_back({id, d.frame()}); });
        game::main_menu* m = nullptr;
        for (int i = 0; i < 400 && !(m && m->can_interact); ++i) {
            d.step();
            m = menu();
        }
        return m && m->can_interact ? m : nullptr;
    }
    game::main_menu* open_with(const game::savefile& s) { return open_with_file(game::record_to_json(s).dump()); }
    // Until the main list takes keys.
    game::main_menu* open_to_list(const std::function<void(game::setting_save&)>& settings = {}) {
        game::main_menu* m = open(settings);
        if (!m) return nullptr;
        for (int i = 0; i < 300 && !m->can_interact; ++i) d.step();
        return m;
    }
    // One press of an action: down on the next frame, up on the one after.
    void tap(const std::string& action) {
        d.press(action, d.frame() + 1);
        d.release(action, d.frame() + 2);
        d.step(2);
    }
    void taps(std::initializer_list<const char*> actions) {
        for (const char* a : actions) tap(a);
    }
};

}  // namespace qm::test
