#pragma once
#include <array>
#include <memory>

#include "engine/core/node2d.h"
#include "engine/core/tween.h"

namespace qm {
class AudioPlayer;
class Camera2D;
class LayeredStream;
class Sprite2D;
}  // namespace qm

namespace qm::game {

// The extras screen no scene id leads to: one song in three layers that play
// sample-locked; each fresh "menu" press crossfades to the next layer
// (0 -> 1 -> 2 -> 0). It has no way out.
class extras_menu : public Node2D {
public:
    extras_menu();

    static constexpr int kLayers = 3;
    static constexpr double kSlideTime = 1.0, kSwitchTime = 0.66;
    static constexpr double kQuiet = -60.0;        // a layer not heard
    static constexpr double kCameraStart = 854.0;  // the slide-in comes from the right
    static constexpr double kStartVolume = -40.0;

    int c_stream = 0;  // the audible layer

    Camera2D* camera = nullptr;
    AudioPlayer* bgm = nullptr;
    std::shared_ptr<LayeredStream> layers;
    std::array<Sprite2D*, kLayers> layer_bars{};

protected:
    void ready() override;
    void process(double dt) override;
    void input(const InputEvent& ev) override;

private:
    void next_layer();
    std::shared_ptr<Tween> slide_tw_, switch_tw_;
};

void register_extras_menu();

}  // namespace qm::game
