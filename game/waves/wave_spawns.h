#pragma once
// The spawn methods' argument rows and the direct spawns the main timelines
// make, with their fields in the tables' column order. A field left out keeps
// what the table's "-" means.
#include "engine/math/vec2.h"

namespace qm {
class Node;
class Node2D;
}

namespace qm::game {

class main_wave;
class VBlaster;
class knife;
class knife2;
class BoneScaling;
class bonefloor;
class bullet1;
class platform;

// VB / VB2 (start, target, start angle, target angle, scale, lifetime, speed,
// speed2, holdfire, firespeed, shake); zero keeps the object's default.
struct VBArgs {
    Vec2 start;
    Vec2 target;
    double a0 = 0;
    double a1 = 0;
    Vec2 scale{1, 1};
    double lifetime = 0;
    double speed = 0;
    double speed2 = 0;
    double holdfire = 0;
    double firespeed = 0;
    Vec2 shake;
};

enum class Warning { shown, hidden };

// knife / knifeAL (start, target, start angle, target angle, scale, lifetime,
// boost, tboost, speed, red, warning, alpha); zero keeps the knife's default.
struct KnifeArgs {
    Vec2 start;
    Vec2 target;
    double a0 = 0;
    double a1 = 0;
    Vec2 scale{1, 1};
    double lifetime = 0;
    double boost = 0;
    double tboost = 0;
    double speed = 0;
    bool red = false;
    Warning warning = Warning::shown;
    Vec2 alpha;  // (opacity, change per second) unless zero
};

VBlaster* spawn_vb(main_wave& w, const char* scene, const VBArgs& a);
knife* spawn_knife(main_wave& w, Node2D* layer, const KnifeArgs& a);
// A thrown knife made directly (the knife wall, the knife rain): only its
// places and angles set; the row sets the rest.
knife* direct_knife(main_wave& w, Node2D* layer, Vec2 start, Vec2 target, double a0, double a1);
// The red look and group of a knife (main sprite tinted (1, 0, 0), "Red").
void make_red(knife& k);
void make_red(knife2& k);

// How a bone is painted: orange (hurts while still), cyan (hurts while moving).
enum class Paint { none, orange, cyan };
void paint(Node2D& n, Paint p);

// "bone_scaling" / "bone_scaling2" (position, mode, length, speeds, rotation, colour).
struct BoneArgs {
    Vec2 at;
    int mode = 1;
    double siz = 0;
    double xspeed = 0;
    double yspeed = 0;
    double rotation = 0;
    Paint paint = Paint::none;
};
BoneScaling* bone(main_wave& w, const char* scene, Node2D* layer, const BoneArgs& a);

// "bfloor" / "bfloor2" into AL.
bonefloor* bfloor(main_wave& w, const char* scene, Vec2 at, double rotation, double timer);

// "knife2": the straight knife (position, scale, rotation, speed in tens of px/s, warning).
struct Knife2Args {
    Vec2 at;
    Vec2 scale{1, 1};
    double rotation = 0;
    Vec2 speed;
    Warning warning = Warning::hidden;
    double lifetime = 0;  // zero keeps 4.0 s
    double alpha = -1;    // below zero keeps its opacity
    double aspeed = 0;    // opacity per second
    bool vosn = false;
    bool red = false;
};
knife2* straight_knife(main_wave& w, Node2D* layer, const Knife2Args& a);

// "bullet1" into AL (speed in the bullet's own units).
bullet1* bullet(main_wave& w, Vec2 at, Vec2 speed, Vec2 scale, double rotation = 0);

// "plat" into AL.
platform* plat(main_wave& w, Vec2 at, Vec2 speed, Vec2 scale = {1, 1});

// A plain sprite with a texture from the table.
Node2D* plain_sprite(main_wave& w, const char* texture, Node* parent, Vec2 at);
// A glow sprite ("pglow") with a texture from the table.
Node2D* glow_sprite(main_wave& w, const char* texture, Node* parent, Vec2 at, double power = -1,
                    double speed = -1);

}  // namespace qm::game
