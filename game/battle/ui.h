#pragma once
#include <array>
#include <vector>

#include "engine/core/node2d.h"
#include "engine/core/random.h"
#include "game/battle/battle_config.h"

namespace qm { class AudioPlayer; class RichTextLabel; class ColorRect; class AnimatedSprite2D; }

namespace qm::game {

// The battle HUD: the name, the song clock, the HP bar with its karma part
// and the HP or KR number. The four command buttons below it are decoration.
// The name flicker and the labels' places are the battle's.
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

    // Names the HUD cycles through once the song passes flicker.from.
    std::array<const char*, 3> names{"Veyra", "Domrel", "Glimora"};
    NameFlicker flicker{13.0, false, true, false};
    static constexpr double kNameCheck = 0.05;

    // Where the HP number and the KR caption sit under the HUD, and whether
    // the name and the number start with a blank.
    std::string statshp_path = "statshp";
    std::string kr_path = "kr";
    bool lead_blank = true;
    bool relayout = true;  // change_s_hp places them; else they stay where the scene put them
    bool upd_stats = false;  // change_s_hp every frame; the one-HP layout switches it off

    void change_s_hp();
    // The one-HP layout: the listed children hidden, the labels placed by hand
    // for good.
    void extreme_layout(const std::vector<const char*>& hidden = {"hp", "kr"});
    // The bar length for an LV.
    double bar_length(int lv) const;

protected:
    void ready() override;
    void process(double dt) override;

private:
    void name_step(double dt);
};

}  // namespace qm::game
