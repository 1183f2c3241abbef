/*
 * Turns small argument records into live attacks and at-once changes of the scene for the WYX
 * timeline. Bones and platforms go through `wyx_normal::spawn`, so their members are written
 * before the node joins its layer and the lifetime timer starts after. Colour and group are set
 * together, as one Paint. The stage and soul helpers write straight to the box, the figures and
 * the player with no tween, and skip one that is null.
 */
#include "game/variants/wyx_hardmode/wyx_pieces.h"

#include "engine/render/nodes/animated_sprite_2d.h"
#include "game/attacks/bone_scaling_wyx.h"
#include "game/attacks/platform_b.h"
#include "game/battle/box.h"
#include "game/variants/wyx_hardmode/figures.h"
#include "game/variants/wyx_hardmode/player_wyx_hardmode.h"

namespace qm::game {

void paint(Node2D& n, const Paint& p) {
    // A plain paint leaves the colour alone too, so repainting to kPlain takes the node out of its
    // old group but keeps its old tint.
    if (!p.group) return;
    n.modulate = p.colour;
    n.add_to_group(p.group);
}

void repaint(Node2D& n, const Paint& from, const Paint& to) {
    if (from.group) n.remove_from_group(from.group);
    paint(n, to);
}

bone_scaling_wyx* put_bone(wyx_normal& w, const BoneArgs& a) {
    return w.spawn<bone_scaling_wyx>(a.scene, a.layer ? a.layer : w.AL, [&](bone_scaling_wyx& b) {
        b.position = a.at;
        b.scale = {a.scale, a.scale};
        b.mode = a.mode;
        b.siz = a.siz;
        b.speed = a.speed;
        b.rotation_degrees = a.rotation;
        b.rspeed = a.rspeed;
        b.sp_1 = a.sp_1;
        if (a.group) b.add_to_group(a.group);
        paint(b, a.paint);
    }, a.lt);
}

platform_b* put_plat(wyx_normal& w, const PlatArgs& a) {
    return w.spawn<platform_b>("plat", w.AL, [&](platform_b& p) {
        p.position = a.at;
        // Only the width is replaced; the height stays the one the scene came with.
        if (a.width > 0) p.set_size({a.width, p.size.y});
        p.player = w.player;
        p.speed = a.speed;
        p.mode = a.mode;
        if (a.group) p.add_to_group(a.group);
    }, a.lt);
}

Node2D* holder(Node* layer, Vec2 at, const char* group) {
    if (!layer) return nullptr;
    auto made = std::make_unique<Node2D>(group ? group : "holder");
    made->position = at;
    if (group) made->add_to_group(group);
    return layer->add(std::move(made));
}

std::shared_ptr<Tween> together(wyx_normal& w) {
    auto t = w.tween();
    t->set_parallel(true);
    return t;
}

wyx_figure* figure_of(wyx_normal& w, Figure f) {
    switch (f) {
        case kelvo_fig: return w.kelvo;
        case tolv_fig: return w.tolv;
        case veyra_fig: return w.veyra;
    }
    // Reached only by a value outside the enum; callers get null, as for a figure that was not
    // found.
    return nullptr;
}

void head_frame(wyx_figure* f, int frame) {
    if (!f) return;
    if (AnimatedSprite2D* h = f->head()) h->set_frame(frame);
}

void set_stage(wyx_normal& w, const Stage& s) {
    if (w.box) {
        if (s.centre) w.box->position = *s.centre;
        if (s.size) w.box->size = *s.size;
    }
    for (Figure f : {kelvo_fig, tolv_fig, veyra_fig}) {
        wyx_figure* fig = figure_of(w, f);
        if (!fig) continue;
        // The Figure value is the index here, so the enum and both Stage arrays must keep the same
        // order.
        if (s.places[f]) fig->position = *s.places[f];
        if (s.heads[f]) head_frame(fig, *s.heads[f]);
    }
}

void blackout_to(wyx_normal& w, const Stage& s) {
    w.blackout();
    set_stage(w, s);
}

void put_soul(wyx_normal& w, Vec2 at) {
    if (w.player) w.player->position = at;
}

void soul_mode(wyx_normal& w, int mode) {
    if (w.player) w.player->changemode(mode, false, false);
}

void soul_speed(wyx_normal& w, double maxspeed) {
    if (!w.player) return;
    w.player->maxspeed = maxspeed;
    w.player->speed = maxspeed;
}

void soul_fall(wyx_normal& w, double fl_speed1, double fl_speed2) {
    if (!w.player) return;
    w.player->fl_speed1 = fl_speed1;
    w.player->fl_speed2 = fl_speed2;
}

}  // namespace qm::game
