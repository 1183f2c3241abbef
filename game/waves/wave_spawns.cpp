/*
 * Makes attacks and sprites beyond the wave's own spawn methods. Attacks go through make_into, so
 * their members are set before they join a layer; sprites are built directly, counted and added to
 * the given parent. Either way the parent owns the result and the maker returns a plain pointer,
 * null when nothing was made. The colour helpers put an object in a named group along with its
 * tint.
 */
#include "game/waves/wave_spawns.h"

#include <cmath>

#include "engine/render/nodes/sprite_2d.h"
#include "engine/render/texture.h"
#include "game/attacks/bone_scaling.h"
#include "game/attacks/bonefloor.h"
#include "game/attacks/knife.h"
#include "game/attacks/knife2.h"
#include "game/attacks/platform.h"
#include "game/attacks/straight_bullet.h"
#include "game/battle/pglow.h"

namespace qm::game {

namespace {
constexpr Color kOrange = Color::rgb8(255, 127, 0);
constexpr Color kCyan = Color::rgb8(0, 147, 255);
constexpr Color kRedTint{1, 0, 0};

template <class S>
S* add_sprite(wave_frame& w, std::unique_ptr<S> s, const char* counted_as, Node* parent, Vec2 at) {
    s->position = at;
    w.count_spawn(counted_as);
    return parent->add(std::move(s));
}

std::shared_ptr<Texture> texture(wave_frame& w, const char* name) {
    // A null texture does not stop the sprite: it is still made, counted and added.
    return w.res_preloader ? w.res_preloader->get<Texture>(name) : nullptr;
}
}  // namespace

// Degrees from the x axis towards positive y: from (0, 0) to (10, 10) is 45, and two equal points
// give 0.
double aim(Vec2 from, Vec2 to) { return kDeg * std::atan2(to.y - from.y, to.x - from.x); }

void make_red(knife& k) {
    // Only the inner sprite is tinted, leaving the knife's own modulate free for its opacity.
    if (k.sprite) k.sprite->modulate = kRedTint;
    k.add_to_group("Red");
}

void make_red(knife2& k) {
    if (k.sprite) k.sprite->modulate = kRedTint;
    k.add_to_group("Red");
}

void whole_red(Node2D& n, double opacity) {
    // Replaces the node's whole colour, so the opacity has to be passed in again.
    n.modulate = Color(1, 0, 0, opacity);
    n.add_to_group("Red");
}

knife* direct_knife(wave_frame& w, Node2D* layer, const DirectKnife& a) {
    return w.make_into<knife>("knife1", layer, [&](knife& k) {
        k.position = a.start;
        k.pos = a.target;
        k.rotation_degrees = a.a0;
        k.rot = a.a1;
        k.scale = a.scale;
        // Copied as they stand, so zero is a real value here, unlike in spawn_knife.
        k.lifetime = a.lifetime;
        k.boost = a.boost;
        k.speed = a.speed;
        // Starts fully transparent; aspeed is then the opacity gained per second.
        k.modulate.a = 0;
        k.aspeed = a.aspeed;
        if (a.red) make_red(k);
        if (a.group) k.add_to_group(a.group);
        k.tboost = a.tboost;
        k.timer = a.timer;
        // Not negated: true shows the warning here, the reverse of KnifeArgs.
        k.warn = a.warning;
    });
}

void paint(Node2D& n, Paint p) {
    // Any other value leaves the node's colour and groups untouched.
    if (p == Paint::orange) {
        n.modulate = kOrange;
        n.add_to_group("Orange");
    } else if (p == Paint::cyan) {
        n.modulate = kCyan;
        n.add_to_group("Cyan");
    }
}

BoneScaling* bone(wave_frame& w, const char* scene, Node2D* layer, const BoneArgs& a) {
    return w.make_into<BoneScaling>(scene, layer, [&](BoneScaling& b) {
        b.position = a.at;
        b.mode = a.mode;
        b.siz = a.siz;
        b.xspeed = a.xspeed;
        b.yspeed = a.yspeed;
        b.rotation_degrees = a.rotation;
        paint(b, a.paint);
        b.layout();
    });
}

bonefloor* bfloor(wave_frame& w, const char* scene, Vec2 at, double rotation, double timer) {
    return w.make_into<bonefloor>(scene, w.AL, [&](bonefloor& f) {
        f.position = at;
        f.rotation_degrees = rotation;
        f.timer = timer;
    });
}

knife2* straight_knife(wave_frame& w, Node2D* layer, const Knife2Args& a) {
    return w.make_into<knife2>("knife2", layer, [&](knife2& k) {
        k.position = a.at;
        k.scale = a.scale;
        k.rotation_degrees = a.rotation;
        k.speed = a.speed;
        if (k.warning) k.warning->visible = !a.warn;
        if (a.lifetime != 0) k.lifetime = a.lifetime;
        // Zero is a real opacity here; a negative alpha keeps the knife's own.
        if (a.alpha >= 0) k.modulate.a = a.alpha;
        k.aspeed = a.aspeed;
        k.VOSN = a.vosn;
        if (a.red) make_red(k);
        // Reads the opacity back so that turning the whole knife red keeps it.
        if (a.all_red) whole_red(k, k.modulate.a);
    });
}

bullet1* bullet(wave_frame& w, Vec2 at, Vec2 speed, Vec2 scale, double rotation) {
    return w.make_into<bullet1>("bullet1", w.AL, [&](bullet1& b) {
        b.position = at;
        b.speed = speed;
        b.scale = scale;
        b.rotation_degrees = rotation;
    });
}

platform* plat(wave_frame& w, Vec2 at, Vec2 speed, Vec2 scale, const char* scene) {
    return w.make_into<platform>(scene, w.AL, [&](platform& p) {
        p.position = at;
        p.speed = speed;
        p.scale = scale;
    });
}

Node2D* plain_sprite(wave_frame& w, const char* name, Node* parent, Vec2 at) {
    if (!parent) return nullptr;
    return add_sprite(w, std::make_unique<Sprite2D>("Sprite2D", texture(w, name)), name, parent, at);
}

Node2D* glow_sprite(wave_frame& w, const char* name, Node* parent, Vec2 at, double power, double speed) {
    if (!parent) return nullptr;
    auto s = std::make_unique<pglow>("pglow", texture(w, name));
    // Negative means keep the glow's own value; zero is applied.
    if (power >= 0) s->power = power;
    if (speed >= 0) s->speed = speed;
    // Counted under pglow whatever its texture, while plain_sprite counts under the texture's
    // name.
    return add_sprite(w, std::move(s), "pglow", parent, at);
}

void eye_glint(wave_frame& w, Node* battle, Vec2 at) {
    if (Node2D* s = glow_sprite(w, "veyra_effect", battle, at)) {
        s->scale = {2.5, 1};
        s->z_index = 5;
    }
}

}  // namespace qm::game
