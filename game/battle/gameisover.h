#pragma once
#include <memory>

#include "engine/core/random.h"
#include "engine/core/resource_table.h"
#include "engine/core/tween.h"
#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/sprite_2d.h"

namespace qm { class AudioPlayer; }

namespace qm::game {

class player;

// The game-over animation: a black rectangle that darkens the screen in the
// chosen style while the soul cracks and shatters; "menu" twice leaves for
// the main menu, "confirm" twice retries, and after 4.5 s the game-over menu
// follows.
class gameisover : public ColorRect {
public:
    gameisover() : ColorRect("gameisover") {}

    player* soul = nullptr;
    AudioPlayer* bgm1 = nullptr;
    ResourceTable* res_preloader = nullptr;

    double timer = 0;
    bool breaked = false;
    bool breaked2 = false;
    Vec2 deadpos;
    int old_maxhp = 0;
    std::shared_ptr<Tween> tw_1;
    int act_1 = 0;
    int act_2 = 0;
    Random rng{0x6a3e0e5};

    // Requests the battle scene of the mode code in force.
    void chang();

    static constexpr Vec2 kFullSize{700, 540};
    static constexpr Vec2 kFullCorner{-350, -270};
    static constexpr double kCrackAt = 1.0, kShatterAt = 2.0, kMenuAt = 4.5;
    static constexpr int kShards = 6;

protected:
    void ready() override;
    void process(double dt) override;

private:
    void restore_run();
    void request(int scene);
    bool requested_ = false;
};

// One shard of the broken soul: thrown out, falls, fades, frees itself.
class SoulParticle : public Sprite2D {
public:
    explicit SoulParticle(std::shared_ptr<Texture> tex = nullptr);

    double timer = 0;
    double speedx = 0;
    double speedy = 0;

protected:
    void process(double dt) override;
};

// The scene id that retries a mode code, or -1 when none does.
int retry_scene_for(int difficulty);

}  // namespace qm::game
