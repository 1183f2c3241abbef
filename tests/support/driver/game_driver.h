#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/resource_table.h"
#include "engine/input/input.h"
#include "game/boot/game.h"
#include "tests/support/common/temp_dir.h"

namespace qm::test {

// One scripted change of an action: pressed (down) or released on a frame.
struct ScriptedAction {
    std::uint64_t frame;
    std::string action;
    bool down;
};

// Runs the game headless, frame by frame, for tests. While a driver lives the
// data folder is a fresh temporary folder and links are recorded, not opened;
// drivers nest (the innermost has the platform), destroyed in reverse order.
// Frames are the tree's numbers: the first step() runs frame 1.
class GameDriver {
public:
    explicit GameDriver(game::GameOptions options = {});
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    // The whole game as a player starts it.
    void boot();
    // One registered scene (or what a factory makes) under the root; null when
    // the path is not registered.
    Node* open_scene(const std::string& path);
    Node* open_scene(const SceneFactory& factory);

    void step(int frames = 1);
    // Steps until the tree has run `frame` (nothing when it already has).
    void step_to(std::uint64_t frame);
    std::uint64_t frame() const { return game_->tree().frame_index(); }

    // Input on a given frame: it reaches the nodes in that frame's input step.
    void press(const std::string& action, std::uint64_t frame);
    void release(const std::string& action, std::uint64_t frame);
    void script(const std::vector<ScriptedAction>& steps);
    void key(Key k, bool down, std::uint64_t frame);
    // Input for the next frame.
    void press_next(const std::string& action) { press(action, frame() + 1); }
    void release_next(const std::string& action) { release(action, frame() + 1); }

    // Nodes by path from the root ("Boot", "battle/BackBufferCopy/Player" or "/root/...").
    Node* node(std::string_view path) const;
    template <class T>
    T* get(std::string_view path) const { return dynamic_cast<T*>(node(path)); }

    game::Game& game() { return *game_; }
    SceneTree& tree() { return game_->tree(); }
    Input& input() { return *game_->tree().service<Input>(); }
    const std::filesystem::path& data_dir() const { return data_.path(); }
    const std::vector<std::string>& opened_links() const { return links_; }

    // Writes the last presented frame as PNG (the null renderer's is blank);
    // false when the file cannot be written.
    bool capture_frame_png(const std::filesystem::path& file);

private:
    void take_platform();

    TempDir data_;
    GameDriver* outer_;  // a driver made before this one gets the platform back
    std::vector<std::string> links_;
    std::unique_ptr<game::Game> game_;
};

}  // namespace qm::test
