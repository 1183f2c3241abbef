#pragma once
#include <string_view>
#include <vector>

namespace qm { class Node; }

namespace qm::game {

// One row of the soul's hit table: the first row whose group the attack's
// scene root is in, and whose condition holds, decides the hit.
struct HitRow {
    enum class When { Always, Still, Moving };  // Still: no direction held; Moving: one held
    const char* group;
    When when;
    int damage;
    double cooldown;  // the invulnerability clock after the hit (the maximum means none)
    bool red;         // the red hit's effects: flash, shake, crack, hit shape off
};

// A battle's damage rules. Variants give their own numbers.
struct HitTable {
    const char* required = "Bullet";  // no hit without it
    std::vector<HitRow> rows;
    int default_damage = 2;           // an attack in none of the rows' groups
    double default_cooldown = 0;
};

const HitTable& main_hit_table();

// What a hit by an attack with this root does, or null for no hit.
struct HitResult {
    int damage;
    double cooldown;
    bool red;
};
bool judge_hit(const HitTable& table, const Node& attack_root, bool moving, HitResult& out);

}  // namespace qm::game
