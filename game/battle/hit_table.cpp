#include "game/battle/hit_table.h"

#include "engine/core/node.h"

namespace qm::game {

const HitTable& main_hit_table() {
    using W = HitRow::When;
    static const HitTable t{
        "Bullet",
        {
            {"Red", W::Always, 21, 0.03, true},
            {"Knife", W::Always, 4, 0, false},
            {"Knife2", W::Always, 4, 0, false},
            {"Orange", W::Still, 2, 0, false},
            {"Cyan", W::Moving, 2, 0, false},
            {"VB", W::Always, 3, 0, false},
        },
        2,
        0,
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
            if (root.is_in_group("Orange")) holds = !moving;
            else if (root.is_in_group("Cyan")) holds = moving;
            else holds = true;
            if (!holds) return false;
        }
        if (r.when == HitRow::When::Uncoloured) {
            if (root.is_in_group("Orange") || root.is_in_group("Cyan")) return false;
            holds = true;
        }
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
