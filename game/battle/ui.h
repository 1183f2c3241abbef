#pragma once
#include <array>

#include "engine/core/node2d.h"
#include "engine/core/random.h"

namespace qm { class AudioPlayer; class RichTextLabel; class ColorRect; class AnimatedSprite2D; }

namespace qm::game {

// The battle HUD: the name, the song clock, the HP bar with its karma part
// and the HP or KR number. The four command buttons below it are decoration.
class UI : public Node2D {
public:
    UI() : Node2D("UI") {}

    AudioPlayer* bgm = nullptr;
    bool use_kr = true;
    double otchet = 0;
    double tim = 0;
    int minutes = 0, seconds1 = 0, seconds2 = 0;
    bool lengthbyLV = true;
    double HPlength = 19;
    Random rng{0x4e3a3e5};

    // Names the HUD cycles through once the song passes kNameFlickerAfter.
    std::array<const char*, 3> names{"Veyra", "Domrel", "Glimora"};
    static constexpr double kNameFlickerAfter = 13.0;
    static constexpr double kNameCheck = 0.05;

    void change_s_hp();
    // The extreme mode's layout: no captions, labels placed by hand.
    void extreme_layout();
    // The bar length for an LV.
    double bar_length(int lv) const;

protected:
    void ready() override;
    void process(double dt) override;
};

}  // namespace qm::game
