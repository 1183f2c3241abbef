#pragma once
#include <memory>

#include "engine/core/random.h"
#include "engine/core/task.h"
#include "engine/core/tween.h"
#include "engine/math/vec2.h"
#include "game/battle/death_sequence.h"

namespace qm::game {

// The old-version death: the song slows to a stop (style 0 "smooth 1" and 2
// "smooth 2") or stops at once with a black screen (style 1 "instant"); the
// soul trembles, turns red and upright, cracks at 1.0 s and breaks into six
// shards at 2.0 s; at 4.5 s the game-over menu. A second "confirm" retries
// this battle, a second "menu" goes to the main menu.
class game_over_script2 : public DeathSequence {
public:
    game_over_script2() : DeathSequence("game_over_script2") {}

    std::shared_ptr<Tween> intro1, intro2, intro3, intro4;  // song or wait, darkness, colour, rotation
    Vec2 c_pos;
    int old_maxhp = 0;
    int act_1 = 0;  // "menu" presses
    int act_2 = 0;  // "confirm" presses
    Random rng{0x09e2};

    // The pitch fall stops here and the song is paused: a rate of zero is no rate.
    static constexpr double kPitchFloor = 0.02;
    static constexpr double kPitchFall = 1.6;

protected:
    explicit game_over_script2(std::string name) : DeathSequence(std::move(name)) {}
    void ready() override;
    void process(double dt) override;

    // How the screen and the song go dark; `intro1` is what the soul trembles through.
    virtual void darken(int game_over_type);
    // The keys for a retry or the menu are read.
    virtual bool reads_keys() const { return true; }
    // Where the sequence leaves at 4.5 s.
    virtual int last_scene() const { return 3; }

private:
    Task run();
    void leave(int scene);
    bool left_ = false;
};

}  // namespace qm::game
