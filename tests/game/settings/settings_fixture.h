#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/audio/mixer.h"
#include "engine/platform/platform.h"
#include "engine/render/nodes/rich_text_label.h"
#include "game/screens/settings/settings.h"
#include "game/screens/settings/settings_widgets.h"
#include "game/shell/cl_for_border.h"
#include "game/shell/global_script.h"
#include "game/shell/main_scene.h"
#include "game/shell/mb_save.h"
#include "game/shell/mobile_controls.h"
#include "game/shell/services.h"
#include "game/shell/settings_save.h"
#include "tests/support/driver/game_driver.h"

namespace qm::game::testing {

// The whole game booted headless past the start screen and on into the
// settings screen, with the scene requests recorded.
class SettingsScreen : public ::testing::Test {
public:
    test::GameDriver d;
    std::vector<std::pair<int, std::uint64_t>> requests;  // scene id, frame

    GlobalScript& gs() { return *d.get<GlobalScript>("GlobalScript"); }
    MobileControls& mc() { return *d.get<MobileControls>("MobileControls"); }
    cl_for_border& border() { return *d.get<cl_for_border>("g_border"); }
    Mixer& mixer() { return *d.tree().service<Mixer>(); }
    settings* screen() { return dynamic_cast<settings*>(d.tree().root()->find_child("settings", true)); }

    // Boots and opens the screen; `booted` may change the game's state first.
    settings* open(const std::function<void()>& booted = {}) {
        d.boot();
        gs().disclaimed = true;
        d.step(2);  // the launch asks for the main menu; the screen replaces it
        if (booted) booted();
        gs().change_scene.connect([this](int id) { requests.push_back({id, d.frame()}); });
        gs().change_scene.emit(6);
        for (int i = 0; i < 30 && !screen(); ++i) d.step();
        requests.clear();
        return screen();
    }
    // One press of an action: down in the next frame, up in the one after.
    void tap(const std::string& action) {
        d.press_next(action);
        d.step();
        d.release_next(action);
        d.step();
    }
    void taps(const std::string& action, int n) {
        for (int i = 0; i < n; ++i) tap(action);
    }
    // Puts the cursor on a row by the keys.
    void go_to(int row) {
        while (screen()->pos.y != row) tap(screen()->pos.y < row ? "down" : "up");
    }

    std::string file(const char* name) { return platform::read_file(d.data_dir() / name).value_or(""); }
    setting_save saved_settings() { return load_data<setting_save>(setting_save::kFile); }
    mb_save saved_layout() { return load_data<mb_save>(mb_save::kFile); }
    std::string page() { return screen()->commands->text; }
};

}  // namespace qm::game::testing
