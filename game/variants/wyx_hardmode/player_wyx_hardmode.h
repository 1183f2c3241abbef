#pragma once
#include "engine/core/signal.h"
#include "game/battle/player.h"

namespace qm::game {

// The WYX soul: the old-version soul with eleven modes. Mode 5 flies on in
// its last direction (a diagonal no faster than a straight line), mode 6
// moves freely while blue, and modes 7 to 10 are the white bouncing soul,
// which hops on its floor by itself until the key toward the floor cuts the
// bounce. Its hits are heavier, a red attack costs a life once, and a
// crystal hurts once, at its first touch.
class player_wyx_hardmode : public player {
public:
    player_wyx_hardmode();

    bool fall = false;  // the bouncing soul's current bounce was cut
    Signal<> slammed;   // a slam has landed on the floor

    // The invulnerability after a hit, by mode code.
    static constexpr double kInvulnerable = 0.02;
    static constexpr double kInvulnerableNoob = 0.03;
    static constexpr double kRedCrack = 0.25;
    static constexpr int kCrystalDamage = 49;

protected:
    void ready() override;
    void apply_mode(int a, bool tint) override;
    void mode_glow() override;
    void crack_step(double dt) override;
    void afterimage_step(double dt) override;
    void move_step(double dt) override;
    void hit_test() override;

private:
    void orange_step();
    bool bounce_step(double dt);
    bool cut_held_ = false;  // the key toward the floor, as the last tick read it
};

// The WYX damage table: a red attack takes a life, a knife obeys its colour,
// orange and cyan cost 3, a plain beam skull 4, anything else 3.
const HitTable& wyx_hit_table();

// Modes 7 to 10: the white heart bouncing on the floor, ceiling, left or right wall.
inline bool bouncing_mode(int m) { return m >= 7 && m <= 10; }

}  // namespace qm::game
