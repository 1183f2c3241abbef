#pragma once
#include <memory>
#include <optional>
#include <span>

#include "engine/core/resource_table.h"
#include "engine/core/task.h"
#include "engine/core/tween.h"
#include "engine/render/nodes/animated_sprite_2d.h"
#include "game/battle/figure.h"

namespace qm::game {

// A WYX figure: a puppet whose idle bob runs only while `anim` picks one of
// its motions; in any other pose (0 at the start) it stands still and its
// `timer` stops, so the bob later goes on from where it was. Each frame the
// parts are placed for the current `timer`, then the timer advances.
class wyx_figure : public figure {
public:
    explicit wyx_figure(std::string name) : figure(std::move(name)) { anim = 0; }

    // The head, on which the timeline hangs eye sprites and sets frames.
    AnimatedSprite2D* head() const { return get<AnimatedSprite2D>("head"); }

protected:
    void process(double dt) override;
    virtual bool bobs() const = 0;
    // Shows a held part and fades it in over 2.0 s, stopping its earlier fade.
    void fade_in(const char* path, std::shared_ptr<Tween>& handle);
};

// The human: legs, torso with a hand, head (frames 0-6). anim 1 bobs.
class wyx_veyra : public wyx_figure {
public:
    wyx_veyra() : wyx_figure("veyra") {}

protected:
    bool bobs() const override { return anim == 1; }
    void pose(double t, double s) override;
};

// The tall skeleton with a spinning bone (`torso/bone`, hidden and
// transparent at rest). anim 1 bobs, 2 bobs and spins the bone.
class wyx_tolv : public wyx_figure {
public:
    wyx_tolv() : wyx_figure("tolv") {}
    // Takes up (true) or puts down (false) the spinning bone.
    void change(bool a = true);

protected:
    bool bobs() const override { return anim == 1 || anim == 2; }
    void pose(double t, double s) override;

private:
    std::shared_ptr<Tween> bone_tw_;
};

// The short skeleton: textured legs, torso (frames 0-8) with three bones
// (`torso/bone1` to `bone3`, hidden and transparent at rest), head (frames
// 0-4, animations "default" and "power"). anim 1 bobs with the bones, 2
// bobs without moving them.
class wyx_kelvo : public wyx_figure {
public:
    wyx_kelvo() : wyx_figure("kelvo") {}

    // The battle's table, set by the scene: it holds the leg textures
    // "kelvo_legs1" (rest) and "kelvo_legs2" (battle stance). Unset, or
    // without them, the figure's own pictures of those names are used.
    const ResourceTable* res_preloader = nullptr;

    // Battle stance with the three bones.
    void change_legs();
    // Rest pose without bones; `anim` and the legs' points stay as they are.
    void idle();

    // Gestures: timed steps of torso and head offsets and torso frames that
    // run on by themselves after the call; `t` is the step time and `a` the
    // hold, in seconds. A gesture started over a running one does not stop it.
    void t_right(double t);
    void to_def1(double t);
    void i_right(double t, double a);
    void i_left(double t);
    void i_up(double t, double a);
    void i_down(double t, double a);

    // One step of a gesture: the wait before it, then what it sets.
    enum class Wait { None, Step, Hold };
    struct GestureStep {
        Wait wait = Wait::None;
        std::optional<double> torso_x, torso_y, head_x, head_y;
        int frame = -1;  // torso frame; -1 leaves it
    };

protected:
    bool bobs() const override { return anim == 1 || anim == 2; }
    void pose(double t, double s) override;

private:
    Task gesture(std::span<const GestureStep> steps, double t, double a);
    void legs_texture(const char* name) const;
    std::shared_ptr<Tween> bone_tw_[3];
};

// The three figures as the WYX battle's scene holds them: a node "enemies"
// with "kelvo", "tolv" and "veyra", each built of its parts and standing at
// its start place, kelvo and veyra still dark (the intro fades them in and
// walks tolv in from the left). Kelvo's legs start with the art's rest
// texture; the scene sets kelvo's `res_preloader`.
std::unique_ptr<Node2D> make_wyx_enemies();
std::unique_ptr<wyx_kelvo> make_wyx_kelvo();
std::unique_ptr<wyx_tolv> make_wyx_tolv();
std::unique_ptr<wyx_veyra> make_wyx_veyra();
// Puts the figures' pictures the timeline and kelvo take by name into the
// battle's table: "kelvo_legs1", "kelvo_legs2", "eye1", "eye2", "eye3".
void add_wyx_figure_pictures(ResourceTable& table);

}  // namespace qm::game
