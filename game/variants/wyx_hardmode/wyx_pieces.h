#pragma once
// What the WYX timeline after 72 s builds its scenes from: bones and
// platforms with every member a table gives, the colours of the later
// attacks, the figures' places and faces, and the blackouts that set a new
// scene at once.
#include <array>
#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "game/variants/wyx_hardmode/wyx_normal.h"

namespace qm::game {

class platform_b;
class wyx_figure;

// A colour with the group that goes with it.
struct Paint {
    Color colour;
    const char* group = nullptr;  // null: plain
};
inline constexpr Paint kPlain{};
inline constexpr Paint kTimelineCyan{Color::rgb8(0, 179, 255), "Cyan"};
inline constexpr Paint kTimelineOrange{Color::rgb8(255, 139, 0), "Orange"};
inline constexpr Paint kRed{Color{1, 0, 0}, "Red"};
// Takes the colour and joins the group.
void paint(Node2D& n, const Paint& p);
// Leaves `from`'s group and takes `to`.
void repaint(Node2D& n, const Paint& from, const Paint& to);

// Bone forms (`mode`): hanging from its point, centred on it, standing on it.
inline constexpr int kHanging = 0, kCentred = 1, kStanding = 2;
// What the scene itself gives a bone left without a form.
inline constexpr int kSceneForm = kCentred;

struct BoneArgs {
    const char* scene = "bone_scaling";
    Vec2 at;
    int mode = kSceneForm;
    double siz = 0;
    Vec2 speed;
    double lt = -1;  // no lifetime
    double rotation = 0;
    double rspeed = 0;
    const char* group = nullptr;
    double sp_1 = 0;
    Paint paint = kPlain;
    double scale = 0.75;
    Node* layer = nullptr;  // AL
};
bone_scaling_wyx* put_bone(wyx_normal& w, const BoneArgs& a);

struct PlatArgs {
    Vec2 at;  // the left end of its surface
    Vec2 speed;
    double width = 0;  // 0: the scene's own
    double lt = -1;
    int mode = 0;
    const char* group = nullptr;
};
platform_b* put_plat(wyx_normal& w, const PlatArgs& a);

// A plain holder node in `layer`, at `at`, in `group`.
Node2D* holder(Node* layer, Vec2 at, const char* group = nullptr);

// Every child of `layer` in `group`, cast; the ones of another kind are skipped.
template <class T>
std::vector<T*> all_in(wyx_normal& w, Node* layer, const char* group) {
    std::vector<T*> out;
    for (Node* n : w.in_group(layer, group))
        if (auto* t = dynamic_cast<T*>(n)) out.push_back(t);
    return out;
}

// A wave tween whose steps run side by side.
std::shared_ptr<Tween> together(wyx_normal& w);

// The three figures, in the order the tables name them.
enum Figure { kelvo_fig, tolv_fig, veyra_fig };
wyx_figure* figure_of(wyx_normal& w, Figure f);
void head_frame(wyx_figure* f, int frame);

// A scene set at once, as a blackout or a step sets it: the box, the
// figures' places and their head frames.
struct Stage {
    std::optional<Vec2> centre;
    std::optional<Vec2> size;
    std::array<std::optional<Vec2>, 3> places{};  // kelvo, tolv, veyra
    std::array<std::optional<int>, 3> heads{};
};
void set_stage(wyx_normal& w, const Stage& s);
// The screen goes black, every attack goes, and the stage is set.
void blackout_to(wyx_normal& w, const Stage& s);

// The soul: put at a place at once; its speed that lasts; its rise and fall.
void put_soul(wyx_normal& w, Vec2 at);
void soul_mode(wyx_normal& w, int mode);
void soul_speed(wyx_normal& w, double maxspeed);
void soul_fall(wyx_normal& w, double fl_speed1, double fl_speed2);

}  // namespace qm::game
