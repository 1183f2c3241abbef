#pragma once
#include <string_view>
#include <vector>

namespace qm { class Node; }

namespace qm::game {

// One row of the soul's hit table: the first row whose group the attack's
// scene root is in, and whose condition holds, decides the hit.
struct HitRow {
    enum class When {
        Always,
        Still,     // no direction held
        Moving,    // a direction held
        ByColour,  // still if also "Orange", moving if also "Cyan", else always; the row decides either way
        Uncoloured,  // only when in neither "Orange" nor "Cyan"; the row decides either way
    };
    const char* group;
    When when;
    int damage;
    double cooldown;  // the invulnerability clock after the hit (the maximum means none)
    bool red;         // the red hit's effects (the table's RedHit)
};

// What a red hit does besides its damage, on every step of the overlap.
struct RedHit {
    bool flash = true;        // a tall flash under the heart
    bool crack = true;        // the cracked heart frame
    double crack_time = 2;    // seconds on the crack clock
    bool shape_off = true;    // the attack's hit shape is switched off
    bool lethal = false;      // HP 0 and karma 1 before the damage: outside the invulnerability it kills
};

// How a hit's damage comes off HP and karma.
enum class HurtRule {
    halves_karma,    // HP loses it all, karma half of it, and drains again after 0.03 s
    karma_after_hp,  // HP loses it while above 1, then karma does; the drain goes on at once
    hp_only,         // HP loses it; karma is not touched
};

// A battle's damage rules. Variants give their own numbers.
struct HitTable {
    const char* required = "Bullet";  // no hit without it
    std::vector<HitRow> rows;
    int default_damage = 2;           // an attack in none of the rows' groups
    double default_cooldown = 0;
    RedHit red{};
};

// The six rows every battle's table has, in this order: "Red" (red, no
// invulnerability unless `red_cooldown`), "Knife" and "Knife2", "Orange"
// (still) and "Cyan" (moving) with the `colour` damage, and the beam skulls "VB".
struct HitDamages {
    int red, knife, colour, beam;
    HitRow::When knife_when = HitRow::When::Always;
    HitRow::When beam_when = HitRow::When::Always;
    double red_cooldown = 0;
};
std::vector<HitRow> hit_rows(const HitDamages& d);

const HitTable& main_hit_table();

// What a hit by an attack with this root does, or null for no hit.
struct HitResult {
    int damage;
    double cooldown;
    bool red;
};
bool judge_hit(const HitTable& table, const Node& attack_root, bool moving, HitResult& out);

}  // namespace qm::game
