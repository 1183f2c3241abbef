/*
 * Fills a battle's resource table with factories, so that attack code can ask for an object by
 * name and get the kind that belongs to that battle. register_attack_scenes picks one list by
 * BattleKind, and that list hands its types and names to put, which stores a maker for each name.
 * Nothing is built at registration except the textures; a scene object comes into being when its
 * maker runs. The lists overlap in names on purpose, so a table should be filled for one battle
 * only.
 */
#include "game/attacks/attack_index.h"

#include <initializer_list>

#include "game/attacks/bomb_1.h"
#include "game/attacks/bone_1.h"
#include "game/attacks/bone_colliding_wyx.h"
#include "game/attacks/bone_floor_tollvek.h"
#include "game/attacks/bone_scaling.h"
#include "game/attacks/bone_scaling_wyx.h"
#include "game/attacks/bonefloor.h"
#include "game/attacks/bones_rot_wyx.h"
#include "game/attacks/bouncy_bullet.h"
#include "game/attacks/break_bones_1.h"
#include "game/attacks/bullet1_wyx.h"
#include "game/attacks/bullet1_wyx_warning.h"
#include "game/attacks/bullet_1_old.h"
#include "game/attacks/knife.h"
#include "game/attacks/knife2.h"
#include "game/attacks/knife_scaling.h"
#include "game/attacks/knifekrug.h"
#include "game/attacks/knifesspam.h"
#include "game/attacks/platform.h"
#include "game/attacks/platform_b.h"
#include "game/attacks/star_1.h"
#include "game/attacks/straight_bullet.h"
#include "game/attacks/vblaster.h"
#include "game/attacks/vuld_blaster.h"
#include "game/attacks/wyx_atk_pack.h"
#include "game/attacks/wyx_atk_pack_2.h"
#include "game/attacks/wyx_atk_pack_3.h"
#include "game/attacks/wyx_crystal.h"
#include "game/attacks/wyx_knifes_floor.h"
#include "game/attacks/wyx_warning.h"
#include "game/art/attacks/attack_art.h"
#include "game/art/variants/wyx_soul_art.h"
#include "game/battle/pglow.h"

namespace qm::game {

namespace {

// T needs a constructor without arguments. Two names given to one type make identical objects:
// "bone_scaling" and "bone_scaling2" both yield a BoneScaling with its default fields, and any
// difference between them has to be set on the instance.
template <class T>
void put(ResourceTable& table, std::initializer_list<const char*> names) {
    for (const char* n : names) table.set_scene(n, [] { return std::make_unique<T>(); });
}

void main_battle(ResourceTable& t) {
    put<BoneScaling>(t, {"bone_scaling", "bone_scaling2"});
    put<bonefloor>(t, {"bfloor", "bfloor2"});
    put<VBlaster>(t, {"vb1", "vb2"});
    put<knife>(t, {"knife1"});
    put<knife2>(t, {"knife2"});
    put<knifesspam>(t, {"knifesspam"});
    put<knifekrug>(t, {"knife_krug"});
    put<bullet1>(t, {"bullet1"});
    put<platform>(t, {"plat", "plat_2"});
}

// The names are close to the main battle's but not the same: "knife" here is "knife1" there, and
// "plat2" is not "plat_2". "bullet1" exists in both and makes a different type in each.
void old_version(ResourceTable& t) {
    put<bone_1>(t, {"bone_1"});
    put<vuld_blaster>(t, {"vuld_blaster", "vuld_blaster2"});
    put<knife>(t, {"knife"});
    put<bullet_1_old>(t, {"bullet1"});
    put<platform_old>(t, {"plat2"});
}

// "bone_scaling" makes a bone_scaling_wyx here, which has Vec2 speed and acc instead of xspeed and
// yspeed, so code that casts the instance must know which battle it runs in.
void wyx(ResourceTable& t) {
    put<bone_scaling_wyx>(t, {"bone_scaling", "bone_scaling2"});
    put<bone_colliding_wyx>(t, {"bone_colliding"});
    put<bones_rot_wyx>(t, {"bones_rot_wyx"});
    put<break_bones_1>(t, {"break_bones_1"});
    put<vuld_blaster_wyx>(t, {"vuld_blaster"});
    put<knife_scaling>(t, {"knife_scaling"});
    put<wyx_knifes_floor>(t, {"wyx_knifes_floor"});
    put<bullet1_wyx>(t, {"bullet1"});
    put<bullet1_wyx_warning>(t, {"w_bullet1"});
    put<platform_b>(t, {"plat"});
    put<wyx_atk_pack>(t, {"wyx_atk_pack"});
    put<wyx_atk_pack_2>(t, {"wyx_atk_pack_2"});
    put<wyx_atk_pack_3>(t, {"wyx_atk_pack_3"});
    put<wyx_crystal>(t, {"wyx_crystal"});
    put<wyx_warning>(t, {"wyx_warning"});
    // Pictures the wave draws without hit areas: the thrown knife and the winning slam's bone row.
    t.set<Texture>("decorative_knife", art::knife());
    t.set<Texture>("P_Spam_2", art::bone_row());
    // The bouncing soul's companions.
    t.set_scene("soulshadow_b_o", [] {
        // put cannot register this one, because soulshadow is built from a texture; the node's
        // name is set by hand as well.
        auto s = std::make_unique<soulshadow>(art::bounce_afterimage_texture());
        s->set_name("soulshadow_b_o");
        return s;
    });
    t.set<Texture>("heart_b_o", art::bounce_glow_texture());
}

void ostreva(ResourceTable& t) {
    put<BoneScaling>(t, {"bone_scaling", "bone_scaling2"});
    put<bone_floor_tollvek>(t, {"bfloor_p"});
    put<vuld_blaster>(t, {"vuld_blaster"});
    put<fireball1>(t, {"fireball1"});
    put<bouncy_bullet>(t, {"bouncy_bullet"});
    // A bomb_1 looks up "star1" in the table it is given when it bursts, so the star entry below
    // has to stay in the same list.
    put<bomb_1>(t, {"bomb_1"});
    put<star_1>(t, {"star1"});
}

}  // namespace

void register_attack_scenes(ResourceTable& table, BattleKind battle) {
    // There is no default case: a value outside the four battles leaves the table as it was.
    switch (battle) {
        case BattleKind::Main: main_battle(table); break;
        case BattleKind::OldVersion: old_version(table); break;
        case BattleKind::Wyx: wyx(table); break;
        case BattleKind::Ostreva: ostreva(table); break;
    }
}

}  // namespace qm::game
