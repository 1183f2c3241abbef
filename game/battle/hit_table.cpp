/*
 * Decides whether an attack hurts the soul and how much. A battle's table is an ordered list of
 * rows built by hit_rows, and judge_hit walks it until a row settles the matter, so row order is
 * priority. The result is written only when the answer is true.
 */
#include "game/battle/hit_table.h"

#include "engine/core/node.h"

namespace qm::game {

std::vector<HitRow> hit_rows(const HitDamages& d) {
    using W = HitRow::When;
    return {
        {"Red", W::Always, d.red, d.red_cooldown, true},
        {"Knife", d.knife_when, d.knife, 0, false},
        {"Knife2", d.knife_when, d.knife, 0, false},
        {"Orange", W::Still, d.colour, 0, false},
        {"Cyan", W::Moving, d.colour, 0, false},
        {"VB", d.beam_when, d.beam, 0, false},
    };
}

const HitTable& main_hit_table() {
    static const HitTable t{
        .rows = hit_rows({.red = 21, .knife = 4, .colour = 2, .beam = 3, .red_cooldown = 0.03}),
        .default_damage = 2,
    };
    return t;
}

bool judge_hit(const HitTable& table, const Node& root, bool moving, HitResult& out) {
    if (table.required && !root.is_in_group(table.required)) return false;
    bool in_any = false;
    for (const HitRow& r : table.rows) {
        if (!root.is_in_group(r.group)) continue;
        in_any = true;
        bool holds = r.when == HitRow::When::Always || (r.when == HitRow::When::Still && !moving) ||
                     (r.when == HitRow::When::Moving && moving);
        if (r.when == HitRow::When::ByColour) {
            // Orange is tested first, so an attack in both colour groups counts as orange.
            if (root.is_in_group("Orange")) holds = !moving;
            else if (root.is_in_group("Cyan")) holds = moving;
            else holds = true;
            if (!holds) return false;
        }
        if (r.when == HitRow::When::Uncoloured) {
            if (root.is_in_group("Orange") || root.is_in_group("Cyan")) return false;
            holds = true;
        }
        // A failed condition only passes the turn on: in the main table, an attack in both Orange
        // and VB misses the Orange row while moving, then hits for 3 through VB.
        if (!holds) continue;
        out = {r.damage, r.cooldown, r.red};
        return true;
    }
    // An orange attack while moving (or a cyan one standing still) does nothing.
    if (in_any) return false;
    out = {table.default_damage, table.default_cooldown, false};
    return true;
}

}  // namespace qm::game
