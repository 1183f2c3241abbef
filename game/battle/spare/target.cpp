/*
 * Runs a timing bar: a cursor sweeps across, and the closer to the middle confirm is pressed, the
 * stronger the strike. start opens a round, process moves the cursor until attack or miss ends the
 * sweep, result_frame plays the outcome, and close clears the clocks for the next start. The flags
 * active and inactive select the phase. The field timer is shared: it is the cursor's position
 * during the sweep and drives the damage number afterwards.
 */
#include "game/battle/spare/target.h"

#include <cmath>

#include "engine/audio/audio_player.h"
#include "engine/core/toward.h"
#include "engine/input/input.h"
#include "engine/render/nodes/animated_sprite_2d.h"
#include "engine/render/nodes/rich_text_label.h"
#include "engine/render/nodes/sprite_2d.h"
#include "game/art/battle/battle_art.h"
#include "game/battle/attacks.h"
#include "game/shell/global_script.h"

namespace qm::game::spare {

namespace {
constexpr Color kGrey{0.8, 0.8, 0.8};
void play(Node* n) {
    if (auto* p = dynamic_cast<AudioPlayer*>(n)) p->play();
}
}  // namespace

void target::start() {
    auto* bar = get<Node2D>("target_0");
    auto* cursor = get<Node2D>("targetchoice");
    if (bar) {
        bar->scale.x = 0;
        bar->modulate.a = 0;
    }
    if (cursor) {
        cursor->scale.y = 1;
        cursor->modulate = Color::white();
    }
    if (auto* dmg = get<Node2D>("dmg")) dmg->rotation_degrees = 0;
    // Picks the side the cursor starts from; the strength depends on timer alone, so both
    // directions play alike.
    leftright = rng.chance(0.5);
    if (cursor) cursor->position.x = leftright ? -kHalfWidth : kHalfWidth;
    timer = 0;
    // Until this runs out process neither moves the cursor nor reads confirm, so a press in the
    // first 0.1 s does not strike.
    wait = 0.1;
    active = true;
    if (GlobalScript* g = GlobalScript::of(*this)) position = {g->boxx, g->boxy};
    show();
}

void target::count_turn() {
    Node* up = get_node("../../..");
    if (auto* a = up ? up->get<attacks>("attacks") : nullptr) a->progress += 1;
}

void target::attack() {
    active = false;
    missed = false;
    auto* cursor = get<AnimatedSprite2D>("targetchoice");
    double t = timer;
    if (t > 5.4 && t <= 5.6) {
        play(get_node("goldhit"));
        if (cursor) cursor->modulate = Color(1, 1, 0);
        maxsilaudara *= 2;
    }
    if (cursor) cursor->play("default", 2.0);
    // Strength rises in a straight line to the middle at 5.5 and falls the same way to 11. At 2.75
    // and at 8.25 it is half of maxsilaudara plus minsilaudara; at the middle it is the full sum.
    double s = t > 5.5 ? maxsilaudara * (11 - t) / 5.5 + minsilaudara : maxsilaudara * t / 5.5 + minsilaudara;
    silaudara = std::round(s);
    if (auto* dmg = get<RichTextLabel>("dmg")) {
        if (silaudara > 0) {
            dmg->text = "[center]" + std::to_string(static_cast<long>(silaudara));
            dmg->modulate = Color(1, 0, 0);
        } else {
            dmg->text = "[center]MISS";
            dmg->modulate = kGrey;
            attack_0 = true;
        }
    }
    play(get_node("slice/sound"));
    timer = 0;
    tspeed = 100;
    count_turn();
    inactive = true;
}

void target::miss() {
    active = false;
    timer = 0;
    tspeed = 0;
    silaudara = 0;
    if (auto* dmg = get<RichTextLabel>("dmg")) {
        dmg->text = "[center]MISS";
        dmg->modulate = kGrey;
    }
    missed = true;
    inactive = true;
}

void target::close() {
    inactive = false;
    timer = timer2 = tspeed = 0;
    missed = false;
    if (auto* dmg = get<Node2D>("dmg")) dmg->hide();
    if (auto* c = get<AnimatedSprite2D>("targetchoice")) c->stop();
    sndplayed = false;
}

void target::process(double dt) {
    auto* bar = get<Node2D>("target_0");
    auto* cursor = get<Node2D>("targetchoice");
    if (active && wait <= 0) {
        timer += dt * tspeed;
        if (GlobalScript* g = GlobalScript::of(*this)) position = {g->boxx, g->boxy};
        if (bar) {
            bar->scale.x = toward(bar->scale.x, 1.0, dt, 6);
            bar->modulate.a = toward(bar->modulate.a, 1.0, dt, 6);
        }
        // Braking is slightly weaker than the speed-up so that the cursor gets across. From rest,
        // tspeed is about 10.5 at the middle and still about 2.3 at 11; with equal rates it would
        // come to rest just there.
        if (timer <= 5.5) tspeed += 10 * dt;
        else tspeed -= 9.5 * dt;
        // Each unit of timer is 50 units of travel, so the middle lies 275 from the start and the
        // end 550.
        if (cursor) cursor->position.x = leftright ? -kHalfWidth + 50 * timer : kHalfWidth - 50 * timer;
        auto* in = tree()->service<Input>();
        // The end of the sweep is tested first, so a confirm pressed in that same frame still
        // counts as a miss.
        if (timer > 11.0) miss();
        else if (in && in->is_action_just_pressed("confirm")) attack();
    }
    if (wait > 0) wait -= dt;
    // Follows the sweep block, so the first result frame plays in the same frame as the strike or
    // miss.
    if (inactive) result_frame(dt);
}

void target::result_frame(double dt) {
    auto* bar = get<Node2D>("target_0");
    auto* cursor = get<Node2D>("targetchoice");
    auto* slice = get<AnimatedSprite2D>("slice");
    auto* dmg = get<Node2D>("dmg");
    // The bar goes on opening until 0.6 s into the result, then closes at a slightly lower rate.
    double goal = timer2 > 0.6 ? 0.0 : 1.0, rate = timer2 > 0.6 ? 5 : 6;
    if (bar) {
        bar->scale.x = toward(bar->scale.x, goal, dt, rate);
        bar->modulate.a = toward(bar->modulate.a, goal, dt, rate);
    }
    if (cursor) {
        cursor->scale.y = toward(cursor->scale.y, 2.5, dt, 3);
        cursor->modulate.a = toward(cursor->modulate.a, 0.0, dt, 5);
    }
    if (!missed) {
        timer2 += dt;
        timer += dt * tspeed;
        if (slice && timer2 < 0.6) {
            slice->show();
            slice->position.y = -160;
            // Each slash frame lasts 0.1 s: 0.35 s shows frame 3. The cap keeps the index at 5 or
            // below.
            slice->set_frame(std::min(5, static_cast<int>(timer2 / 0.1)));
        }
        // Holds the clock at zero through this window, so the number's flight starts from the same
        // state in every round.
        if (timer2 >= 0.5 && timer2 < 0.6) {
            timer = 0;
            tspeed = 100;
        }
        // The flag lets the sound and startwave fire once a round, though several frames fall
        // inside this window.
        if (timer2 >= 0.6 && timer2 < 0.7 && !sndplayed) {
            sndplayed = true;
            if (!attack_0) play(get_node("dmg/hitsound"));
            startwave = true;
        }
        if (timer2 >= 0.6 && timer2 < 1.6) {
            if (slice) slice->hide();
            if (dmg) {
                dmg->show();
                // With tspeed falling from 100 by 200 a second, timer climbs to about 25 after
                // half a second and is back near 0 after a full one. The number thus rises from
                // -150 to about -250 and drops back, fading out below a timer of 20.
                dmg->modulate.a = timer / 20;
                dmg->position.y = -150 - 4 * timer;
            }
            tspeed -= 200 * dt;
        }
        // The flight ends here as its opacity nears 0; close then hides the number and stops this
        // method from being called.
        if (timer2 >= 1.6) close();
    } else {
        timer2 += dt;
        if (timer2 > 0.6 && timer2 < 0.7 && !sndplayed) {
            sndplayed = true;
            startwave = true;
        }
        // A miss has no flight: its text stands still at full opacity, and remains shown until
        // close hides it after 1.4 s.
        if (timer2 < 1.0 && dmg) {
            dmg->show();
            dmg->modulate.a = 1;
            dmg->position.y = -265;
        }
        if (timer2 > 1.4) close();
    }
}

std::unique_ptr<target> make_target() {
    auto t = std::make_unique<target>();
    t->hide();
    auto bar = std::make_unique<Sprite2D>("target_0", art::pixel_texture());
    bar->scale = {0, 1};
    t->add_child(std::move(bar));
    auto cursor = std::make_unique<AnimatedSprite2D>("targetchoice");
    cursor->set_sprite_frames(art::heart_frames());
    t->add_child(std::move(cursor));
    auto slice = std::make_unique<AnimatedSprite2D>("slice");
    slice->set_sprite_frames(art::slash_frames());
    slice->hide();
    t->add_child(std::move(slice));
    auto dmg = std::make_unique<RichTextLabel>("dmg");
    dmg->hide();
    dmg->add_child(std::make_unique<AudioPlayer>("hitsound"));
    t->add_child(std::move(dmg));
    t->add_child(std::make_unique<AudioPlayer>("goldhit"));
    // The slice pointer was moved into the tree above, so the node has to be fetched by name to
    // receive its sound. attack looks it up as "slice/sound".
    t->get_node("slice")->add_child(std::make_unique<AudioPlayer>("sound"));
    return t;
}

}  // namespace qm::game::spare
