/*
 * Gives a wave its scene nodes and turns its argument rows into live attack objects. Entering the
 * tree fills the layer pointers; after that a spawn method passes a setter to make_into, which
 * checks the table and layer, applies the setter, counts the object and hands it to the layer. A
 * failed spawn prints to stderr and yields null, so the wave carries on without the object.
 */
#include "game/waves/wave_frame.h"

#include <cstdio>

#include "engine/audio/audio_player.h"
#include "game/attacks/knife.h"
#include "game/attacks/vblaster.h"
#include "game/battle/figure.h"
#include "game/battle/player.h"
#include "game/waves/wave_spawns.h"

namespace qm::game {

namespace {
// The spawn methods pass zero to keep an object's own value.
template <class T>
void unless_zero(T& field, const T& v) {
    // So a row cannot ask for a real zero: lifetime 0 leaves the lifetime the object came with.
    if (v != T{}) field = v;
}

// Arguments 1 to 5 of both spawn methods, always applied.
template <class O, class A>
void place(O& o, const A& a, Vec2& target, double& target_angle) {
    o.position = a.start;
    target = a.target;
    o.rotation_degrees = a.a0;
    target_angle = a.a1;
    o.scale = a.scale;
}
}  // namespace

void wave_frame::enter_tree() {
    Node* b = parent();
    if (!b) return;
    AL = b->get<Node2D>("BackBufferCopy/AttacksLayer");
    nib = b->get<Node2D>("BackBufferCopy/not_in_box");
    player = b->get<game::player>("BackBufferCopy/Player");
    darkness = b->get<Node2D>("darkness");
    kelvo = b->get<figure>("kelvo");
    veyra = b->get<figure>("veyra");
    tolv = b->get<figure>("tolv");
    bgm = b->get<AudioPlayer>("BGM1");
}

bool wave_frame::can_make(const char* scene, const Node* layer) const {
    // The layer pointers are null until enter_tree has found them, so spawning earlier ends here
    // too.
    if (res_preloader && layer) return true;
    std::fprintf(stderr, "wave: no resource table or layer for \"%s\"; nothing spawned\n", scene);
    return false;
}

void wave_frame::report_missing(const char* scene) const {
    std::fprintf(stderr, "wave: \"%s\" is missing from this battle's table or of another kind\n", scene);
}

void wave_frame::count_spawn(const std::string& name) {
    for (auto& [n, c] : spawned)
        if (n == name) {
            ++c;
            return;
        }
    spawned.emplace_back(name, 1);
}

VBlaster* wave_frame::spawn_vb(const char* scene, const VBArgs& a) {
    return make_into<VBlaster>(scene, nib, [&](VBlaster& vb) {
        place(vb, a, vb.custompos, vb.rot);
        unless_zero(vb.lifetime, a.lifetime);
        unless_zero(vb.speed, a.speed);
        unless_zero(vb.speed2, a.speed2);
        unless_zero(vb.holdfire, a.holdfire);
        unless_zero(vb.firespeed, a.firespeed);
        unless_zero(vb.shak, a.shake);
    });
}

game::knife* wave_frame::spawn_knife(Node2D* layer, const KnifeArgs& a) {
    return make_into<game::knife>("knife1", layer, [&](game::knife& k) {
        place(k, a, k.pos, k.rot);
        unless_zero(k.lifetime, a.lifetime);
        unless_zero(k.boost, a.boost);
        unless_zero(k.tboost, a.tboost);
        unless_zero(k.speed, a.speed);
        if (a.red) make_red(k);
        // The argument means hide and the field means show.
        k.warn = !a.warn;
        // One test guards both numbers: (0, 2) starts the knife invisible and gains 2 per second,
        // while (0, 0) touches neither.
        if (a.alpha != Vec2{}) {
            k.modulate.a = a.alpha.x;
            k.aspeed = a.alpha.y;
        }
    });
}

}  // namespace qm::game
