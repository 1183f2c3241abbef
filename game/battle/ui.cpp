/*
 * Refreshes the battle HUD each frame from the song position and the player's stats in
 * GlobalScript. A frame first updates the name, then the song clock, the HP number and the bars,
 * and last, if asked, the label places. The bar length and the label places grow by the same step
 * per level, so the number stays beside the end of the bar.
 */
#include "game/battle/ui.h"

#include <cmath>
#include <string>

#include "engine/audio/audio_player.h"
#include "engine/render/nodes/animated_sprite_2d.h"
#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/rich_text_label.h"
#include "game/battle/battle_clock.h"
#include "game/shell/global_script.h"

namespace qm::game {

namespace {
constexpr Color kMagenta{1, 0, 1};
constexpr double kPerLv = 5.27;
}  // namespace

// At LV 19 this gives 20 + 5.27 * 19 = 120.13; with lengthbyLV off, HPlength stands in for the
// level.
double UI::bar_length(int lv) const { return 20 + kPerLv * (lengthbyLV ? lv : HPlength); }

void UI::ready() {
    GlobalScript* g = GlobalScript::of(*this);
    if (!g) return;
    use_kr = g->kr;
    if (flicker.reset_at_start) g->player.name = names[0];
}

void UI::change_s_hp() {
    GlobalScript* g = GlobalScript::of(*this);
    auto* statshp = get<Node2D>(statshp_path);
    if (!g || !statshp || !relayout) return;
    double lv = lengthbyLV ? g->player.lv : HPlength;
    if (use_kr) {
        // At LV 19 with lengthbyLV on, the number goes to x = 4 + 100.13 = 104.13 and the caption
        // to 85.13.
        statshp->position.x = (lengthbyLV ? 4 : 8) + kPerLv * lv;
        if (auto* kr = get<Node2D>(kr_path))
            kr->position = {statshp->position.x - (lengthbyLV ? 19 : 21), statshp->position.y + (lengthbyLV ? 10.5 : 1)};
    } else {
        statshp->position.x = (lengthbyLV ? -29 : -25) + kPerLv * lv;
    }
}

void UI::extreme_layout(const std::vector<const char*>& hidden) {
    // Without this, process would call change_s_hp and overwrite the places set below.
    upd_stats = false;
    for (const char* c : hidden)
        if (auto* n = get<Node2D>(c)) n->hide();
    if (auto* n = get<Node2D>("stats")) n->position.x = -140;
    if (auto* n = get<Node2D>(statshp_path)) n->position = {-36, 161};
    if (auto* n = get<Node2D>("totaltimer")) n->position.x = 62;
}

void UI::process(double dt) {
    GlobalScript* g = GlobalScript::of(*this);
    if (!g) return;
    tim = bgm ? bgm->get_playback_position() : 0;
    name_step(dt);

    // Rounded to the nearest second, with negative positions taken as 0: 75.6 becomes 76, split
    // into 1, 1 and 6.
    long s = std::lround(tim < 0 ? 0 : tim);
    minutes = static_cast<int>(s / 60);
    seconds1 = static_cast<int>((s % 60) / 10);
    seconds2 = static_cast<int>(s % 10);
    if (auto* t = get<RichTextLabel>("totaltimer")) t->text = clock_text(tim);

    auto* statshp = get<RichTextLabel>(statshp_path);
    auto* kr = get<Node2D>(kr_path);
    auto* hpbarkr = get<ColorRect>("hpbarkr");
    const PlayerStats& p = g->player;
    // Karma is shown only while krhp is above the real HP; the number then reads krhp and turns
    // magenta.
    bool karma_shows = use_kr && g->krhp > p.hp;
    Color tint = karma_shows ? kMagenta : Color::white();
    if (hpbarkr) hpbarkr->visible = use_kr;
    if (statshp) {
        statshp->modulate = tint;
        int shown = karma_shows ? static_cast<int>(g->krhp) : p.hp;
        statshp->text = (lead_blank ? " " : "") + std::to_string(shown) + " / " + std::to_string(p.max_hp);
    }
    if (kr) {
        kr->modulate = tint;
        if (!use_kr) kr->hide();
    }

    double len = bar_length(p.lv);
    auto width = [](ColorRect* r, double w) {
        if (r) r->size.x = std::max(0.0, w);
    };
    width(get<ColorRect>("hpbarmax"), len);
    // A zero maximum would divide by zero, so the bars keep their last widths. Multiplying by len
    // first keeps the division fractional: 46 of 92 HP fills half.
    if (p.max_hp != 0) {
        width(get<ColorRect>("hpbar"), len * p.hp / p.max_hp);
        width(hpbarkr, len * std::round(g->krhp) / p.max_hp);
    }
    if (upd_stats) change_s_hp();
}

// The main battle checks every 0.05 s from the start and draws a name once
// the song is past flicker.from; the variants start the countdown there.
void UI::name_step(double dt) {
    // Relies on process having checked that GlobalScript exists and set tim for this frame.
    GlobalScript* g = GlobalScript::of(*this);
    bool drawn = false;
    if (!flicker.gated || tim >= flicker.from) {
        // otchet starts at 0, so the first pass only counts down; a draw waits until it drops
        // below zero.
        if (otchet < 0) {
            if (flicker.gated || tim > flicker.from) {
                // The draw replaces the player's name itself, not just the label, and may pick the
                // same name twice running.
                g->player.name = names[rng.randi_range(0, 2)];
                drawn = true;
            }
            otchet = kNameCheck;
        } else {
            otchet -= dt;
        }
    }
    if (flicker.write_always || drawn)
        if (auto* stats = get<RichTextLabel>("stats"))
            stats->text = (lead_blank ? " " : "") + g->player.name + " ";
}

}  // namespace qm::game
