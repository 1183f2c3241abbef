#include "game/waves/wave_spawns.h"

#include "engine/render/nodes/sprite_2d.h"
#include "engine/render/texture.h"
#include "game/attacks/bone_scaling.h"
#include "game/attacks/bonefloor.h"
#include "game/attacks/knife.h"
#include "game/attacks/knife2.h"
#include "game/attacks/platform.h"
#include "game/attacks/straight_bullet.h"
#include "game/attacks/vblaster.h"
#include "game/battle/pglow.h"
#include "game/waves/main_wave.h"

namespace qm::game {

namespace {
constexpr Color kOrange = Color::rgb8(255, 127, 0);
constexpr Color kCyan = Color::rgb8(0, 147, 255);
constexpr Color kRedTint{1, 0, 0};

// Makes the named scene of the expected kind into a layer; null when the
// table lacks it or it is of another kind.
template <class T>
T* make_as(main_wave& w, const char* scene, Node* layer) {
    if (!layer) return nullptr;
    auto n = w.instantiate(scene);
    auto* t = dynamic_cast<T*>(n.get());
    if (!t) return nullptr;
    n.release();
    w.count_spawn(scene);
    return static_cast<T*>(layer->add_child(std::unique_ptr<Node>(t)));
}

// Builds the object first and adds it last, so its own start-up sees its members.
template <class T, class F>
T* make_then_add(main_wave& w, const char* scene, Node* layer, F set) {
    if (!layer) return nullptr;
    auto n = w.instantiate(scene);
    auto* t = dynamic_cast<T*>(n.get());
    if (!t) return nullptr;
    set(*t);
    n.release();
    w.count_spawn(scene);
    return static_cast<T*>(layer->add_child(std::unique_ptr<Node>(t)));
}
}  // namespace

VBlaster* spawn_vb(main_wave& w, const char* scene, const VBArgs& a) {
    return make_then_add<VBlaster>(w, scene, w.nib, [&](VBlaster& b) {
        b.position = a.start;
        b.custompos = a.target;
        b.rotation_degrees = a.a0;
        b.rot = a.a1;
        b.scale = a.scale;
        if (a.lifetime != 0) b.lifetime = a.lifetime;
        if (a.speed != 0) b.speed = a.speed;
        if (a.speed2 != 0) b.speed2 = a.speed2;
        if (a.holdfire != 0) b.holdfire = a.holdfire;
        if (a.firespeed != 0) b.firespeed = a.firespeed;
        if (a.shake != Vec2{}) b.shak = a.shake;
    });
}

void make_red(knife& k) {
    if (k.sprite) k.sprite->modulate = kRedTint;
    k.add_to_group("Red");
}

void make_red(knife2& k) {
    if (k.sprite) k.sprite->modulate = kRedTint;
    k.add_to_group("Red");
}

knife* spawn_knife(main_wave& w, Node2D* layer, const KnifeArgs& a) {
    return make_then_add<knife>(w, "knife1", layer, [&](knife& k) {
        k.position = a.start;
        k.pos = a.target;
        k.rotation_degrees = a.a0;
        k.rot = a.a1;
        k.scale = a.scale;
        if (a.lifetime != 0) k.lifetime = a.lifetime;
        if (a.boost != 0) k.boost = a.boost;
        if (a.tboost != 0) k.tboost = a.tboost;
        if (a.speed != 0) k.speed = a.speed;
        if (a.red) make_red(k);
        k.warn = a.warning == Warning::shown;
        if (a.alpha != Vec2{}) {
            k.modulate.a = a.alpha.x;
            k.aspeed = a.alpha.y;
        }
    });
}

knife* direct_knife(main_wave& w, Node2D* layer, Vec2 start, Vec2 target, double a0, double a1) {
    return make_then_add<knife>(w, "knife1", layer, [&](knife& k) {
        k.position = start;
        k.pos = target;
        k.rotation_degrees = a0;
        k.rot = a1;
    });
}

void paint(Node2D& n, Paint p) {
    if (p == Paint::orange) {
        n.modulate = kOrange;
        n.add_to_group("Orange");
    } else if (p == Paint::cyan) {
        n.modulate = kCyan;
        n.add_to_group("Cyan");
    }
}

BoneScaling* bone(main_wave& w, const char* scene, Node2D* layer, const BoneArgs& a) {
    return make_then_add<BoneScaling>(w, scene, layer, [&](BoneScaling& b) {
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

bonefloor* bfloor(main_wave& w, const char* scene, Vec2 at, double rotation, double timer) {
    return make_then_add<bonefloor>(w, scene, w.AL, [&](bonefloor& f) {
        f.position = at;
        f.rotation_degrees = rotation;
        f.timer = timer;
    });
}

knife2* straight_knife(main_wave& w, Node2D* layer, const Knife2Args& a) {
    return make_then_add<knife2>(w, "knife2", layer, [&](knife2& k) {
        k.position = a.at;
        k.scale = a.scale;
        k.rotation_degrees = a.rotation;
        k.speed = a.speed;
        if (k.warning) k.warning->visible = a.warning == Warning::shown;
        if (a.lifetime != 0) k.lifetime = a.lifetime;
        if (a.alpha >= 0) k.modulate.a = a.alpha;
        k.aspeed = a.aspeed;
        k.VOSN = a.vosn;
        if (a.red) make_red(k);
    });
}

bullet1* bullet(main_wave& w, Vec2 at, Vec2 speed, Vec2 scale, double rotation) {
    return make_then_add<bullet1>(w, "bullet1", w.AL, [&](bullet1& b) {
        b.position = at;
        b.speed = speed;
        b.scale = scale;
        b.rotation_degrees = rotation;
    });
}

platform* plat(main_wave& w, Vec2 at, Vec2 speed, Vec2 scale) {
    return make_then_add<platform>(w, "plat", w.AL, [&](platform& p) {
        p.position = at;
        p.speed = speed;
        p.scale = scale;
    });
}

Node2D* plain_sprite(main_wave& w, const char* texture, Node* parent, Vec2 at) {
    if (!parent) return nullptr;
    auto s = std::make_unique<Sprite2D>("Sprite2D", w.res_preloader ? w.res_preloader->get<Texture>(texture) : nullptr);
    s->position = at;
    w.count_spawn(texture);
    return static_cast<Node2D*>(parent->add_child(std::move(s)));
}

Node2D* glow_sprite(main_wave& w, const char* texture, Node* parent, Vec2 at, double power, double speed) {
    if (!parent) return nullptr;
    auto s = std::make_unique<pglow>("pglow", w.res_preloader ? w.res_preloader->get<Texture>(texture) : nullptr);
    s->position = at;
    if (power >= 0) s->power = power;
    if (speed >= 0) s->speed = speed;
    w.count_spawn("pglow");
    return static_cast<Node2D*>(parent->add_child(std::move(s)));
}

}  // namespace qm::game
