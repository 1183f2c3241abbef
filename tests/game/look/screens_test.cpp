// The game's screens drawn on the real renderer in both languages. Set
// QM_SCREENSHOTS to a folder to keep the pictures (the docs' screenshots
// come from here).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/render/png_writer.h"
#include "engine/render/render_server.h"
#include "game/shell/global_script.h"
#include "game/shell/main_scene.h"
#include "tests/support/driver/game_driver.h"
#include "tests/support/driver/gl_context.h"

using namespace qm;
using namespace qm::game;

namespace {

class Screens : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        options = test::gl_game_options();
        if (!options) GTEST_SKIP() << test::gl_failure();
        d = std::make_unique<test::GameDriver>(*options);
        // The language is chosen, as after a first launch; no touch controls over the picture.
        std::ofstream(d->data_dir() / "s_save") << R"({"record":"setting_save","is_lang_chosen":true,"language":)"
                                               << GetParam() << "}";
        std::ofstream(d->data_dir() / "mbsave") << R"({"record":"mb_save","current_mode":0})";
        d->boot();
        d->step(3);
    }
    GlobalScript& gs() { return *d->get<GlobalScript>("GlobalScript"); }
    std::string current() {
        Node* c = d->get<MainScene>("MainScene")->current_scene();
        return c ? c->name() : "";
    }
    bool go_to(int scene, const std::string& name) {
        gs().change_scene.emit(scene);
        for (int i = 0; i < 300 && current() != name; ++i) d->step();
        return current() == name;
    }
    // Pixels brighter than dark grey in a part of the picture.
    static int lit(const Image& img, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += img.at(x, y)[0] > 100 || img.at(x, y)[1] > 100 || img.at(x, y)[2] > 100;
        return n;
    }
    Image shot(const std::string& file) {
        Image img = d->tree().service<RenderServer>()->screenshot();
        if (const char* dir = std::getenv("QM_SCREENSHOTS")) {
            EXPECT_TRUE(write_png(std::filesystem::path(dir) / file, img));
        }
        return img;
    }
    std::string lang() const { return GetParam() == 0 ? "en" : "ru"; }
    std::optional<GameOptions> options;
    std::unique_ptr<test::GameDriver> d;
};

}  // namespace

TEST_P(Screens, TheMainMenu) {
    ASSERT_TRUE(go_to(0, "main_menu")) << current();
    d->step(120);
    Image img = shot("menu_" + lang() + ".png");
    EXPECT_GT(lit(img, 330, 200, 530, 370), 400) << "the main list is drawn";
}

TEST_P(Screens, APracticeBattle) {
    gs().difficulty = 0;
    gs().player.hp = gs().player.max_hp = 150;
    ASSERT_TRUE(go_to(1, "in_battle")) << current();
    d->step(30);
    d->press_next("menu");  // skips the intro
    d->step();
    d->release_next("menu");
    d->step(150);
    Image img = shot("battle_" + lang() + ".png");
    EXPECT_GT(lit(img, 170, 395, 700, 425), 400) << "the HUD is drawn";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, Screens, ::testing::Values(0, 1));
