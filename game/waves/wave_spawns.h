#pragma once
// The direct spawns the main timelines make, with their fields in the tables'
// column order. A field left out keeps what the table's "-" means.
#include "engine/math/vec2.h"
#include "game/waves/wave_frame.h"

namespace qm {
class Node;
class Node2D;
}

namespace qm::game {

class knife;
class knife2;
class BoneScaling;
class bonefloor;
class bullet1;
class platform;

using VBArgs = wave_frame::VBArgs;
using KnifeArgs = wave_frame::KnifeArgs;

// Degrees per radian as the timelines round it.
inline constexpr double kDeg = 57.2958;
// The aiming angle from `from` toward `to`, in degrees.
double aim(Vec2 from, Vec2 to);

// A thrown knife made directly, not by the spawn methods (the knife wall, the
// knife rain): it fades in from opacity 0 at `aspeed` per second.
struct DirectKnife {
    Vec2 start, target;
    double a0 = 0, a1 = 0;
    Vec2 scale{-2, 2};
    double lifetime = 5.0, boost = 0, speed = -50, aspeed = 0;
    bool red = false;
    const char* group = nullptr;
    double tboost = 1;
    double timer = 0;      // below zero delays the launch
    bool warning = true;   // the knife's own warn: its flashing warning once it flies
};
knife* direct_knife(wave_frame& w, Node2D* layer, const DirectKnife& a);
// The red look and group of a knife (main sprite tinted (1, 0, 0), "Red").
void make_red(knife& k);
void make_red(knife2& k);

// An attack tinted pure red as a whole (its children too), at an opacity, in "Red".
void whole_red(Node2D& n, double opacity = 1);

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
BoneScaling* bone(wave_frame& w, const char* scene, Node2D* layer, const BoneArgs& a);

// "bfloor" / "bfloor2" into AL.
bonefloor* bfloor(wave_frame& w, const char* scene, Vec2 at, double rotation, double timer);

// "knife2": the straight knife (position, scale, rotation, speed in tens of px/s, warning).
struct Knife2Args {
    Vec2 at;
    Vec2 scale{1, 1};
    double rotation = 0;
    Vec2 speed;
    bool warn = warning_hidden;
    double lifetime = 0;  // zero keeps 4.0 s
    double alpha = -1;    // below zero keeps its opacity
    double aspeed = 0;    // opacity per second
    bool vosn = false;
    bool red = false;      // its picture tinted red, in "Red"
    bool all_red = false;  // the whole knife tinted red at its opacity, in "Red"
};
knife2* straight_knife(wave_frame& w, Node2D* layer, const Knife2Args& a);

// "bullet1" into AL (speed in the bullet's own units).
bullet1* bullet(wave_frame& w, Vec2 at, Vec2 speed, Vec2 scale, double rotation = 0);

// "plat" (or the second platform scene "plat_2") into AL.
platform* plat(wave_frame& w, Vec2 at, Vec2 speed, Vec2 scale = {1, 1}, const char* scene = "plat");

// A plain sprite with a texture from the table.
Node2D* plain_sprite(wave_frame& w, const char* texture, Node* parent, Vec2 at);
// A glow sprite ("pglow") with a texture from the table.
Node2D* glow_sprite(wave_frame& w, const char* texture, Node* parent, Vec2 at, double power = -1,
                    double speed = -1);
// The eye glint over `veyra`: "veyra_effect" glowing at its defaults, scale (2.5, 1), z index 5.
void eye_glint(wave_frame& w, Node* battle, Vec2 at);

}  // namespace qm::game
