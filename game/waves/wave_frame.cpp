#include "game/waves/wave_frame.h"

#include <cstdio>

#include "engine/audio/audio_player.h"
#include "engine/render/nodes/sprite_2d.h"
#include "game/attacks/knife.h"
#include "game/attacks/vblaster.h"
#include "game/battle/figure.h"
#include "game/battle/player.h"

namespace qm::game {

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

VBlaster* wave_frame::spawn_vb(const char* scene, const VBArgs& a) {
    if (!res_preloader || !nib) {
        std::fprintf(stderr, "wave: no resource table or layer for \"%s\"; nothing spawned\n", scene);
        return nullptr;
    }
    auto vb = res_preloader->instantiate_as<VBlaster>(scene);
    if (!vb) {
        std::fprintf(stderr, "wave: \"%s\" is not a beam skull in this battle\n", scene);
        return nullptr;
    }
    vb->position = a.start;
    vb->custompos = a.target;
    vb->rotation_degrees = a.a0;
    vb->rot = a.a1;
    vb->scale = a.scale;
    if (a.lifetime != 0) vb->lifetime = a.lifetime;
    if (a.speed != 0) vb->speed = a.speed;
    if (a.speed2 != 0) vb->speed2 = a.speed2;
    if (a.holdfire != 0) vb->holdfire = a.holdfire;
    if (a.firespeed != 0) vb->firespeed = a.firespeed;
    if (a.shake != Vec2{}) vb->shak = a.shake;
    return nib->add(std::move(vb));
}

game::knife* wave_frame::spawn_knife(Node2D* layer, const KnifeArgs& a) {
    if (!res_preloader || !layer) {
        std::fprintf(stderr, "wave: no resource table or layer for \"knife1\"; nothing spawned\n");
        return nullptr;
    }
    auto k = res_preloader->instantiate_as<game::knife>("knife1");
    if (!k) {
        std::fprintf(stderr, "wave: \"knife1\" is not a thrown knife in this battle\n");
        return nullptr;
    }
    k->position = a.start;
    k->pos = a.target;
    k->rotation_degrees = a.a0;
    k->rot = a.a1;
    k->scale = a.scale;
    if (a.lifetime != 0) k->lifetime = a.lifetime;
    if (a.boost != 0) k->boost = a.boost;
    if (a.tboost != 0) k->tboost = a.tboost;
    if (a.speed != 0) k->speed = a.speed;
    if (a.red) {
        k->sprite->modulate = Color{1, 0, 0, 1};
        k->add_to_group("Red");
    }
    k->warn = !a.warn;
    if (a.alpha != Vec2{}) {
        k->modulate.a = a.alpha.x;
        k->aspeed = a.alpha.y;
    }
    return layer->add(std::move(k));
}

}  // namespace qm::game
