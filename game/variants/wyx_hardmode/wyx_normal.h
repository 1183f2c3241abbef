#pragma once
#include <concepts>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/core/tween.h"
#include "game/attacks/attack_common.h"
#include "game/battle/wave_node.h"
#include "game/waves/wave_rules.h"

namespace qm {
class AudioPlayer;
class Node2D;
class Timer;
}  // namespace qm

namespace qm::game {

class Box;
class battle_wyx_hardmode;
class bone_scaling_wyx;
class bullet1_wyx;
class player_wyx_hardmode;
class UI_wyx_hardmode;
class vuld_blaster_wyx;
class wyx_kelvo;
class wyx_tolv;
class wyx_veyra;

// The colour an attack carries with its group: plain, cyan ("Cyan", hurts
// while a direction is held), orange ("Orange", while none is) or red ("Red").
enum class Hue { plain, cyan, orange, red };

// The WYX battle's wave, the same in both modes. Every frame it reads the
// song and tests its seven song windows in order; inside them a one-way
// chain of numbered steps (each sets `state` before it acts, one per group
// and update) and spawners on four counters that are set to exactly 0 when
// they fire. It moves the box directly. The moment go_anim fires, whatever
// it carries, the wave stops in that same frame (no step, spawn, wait or
// tween of it goes on) and is freed at the frame's end.
class wyx_normal : public WaveNode, public TimelineClocks {
public:
    wyx_normal();

    double timer = 0;  // frame time since the wave started
    double spawntimer3 = 0;
    double spawntimer4 = 0;
    double& clock(Clock c);

    // The battle's nodes, found under the battle node as the wave joins it.
    Node2D* AL = nullptr;   // drawn only inside the box
    Node2D* nib = nullptr;  // drawn everywhere
    Node2D* darkness = nullptr;
    Node2D* bbc = nullptr;  // the layer group: soul, box and both layers
    Node2D* enemies = nullptr;
    player_wyx_hardmode* player = nullptr;
    AudioPlayer* bgm = nullptr;
    UI_wyx_hardmode* ui = nullptr;
    Box* box = nullptr;
    battle_wyx_hardmode* battle = nullptr;
    wyx_kelvo* kelvo = nullptr;
    wyx_tolv* tolv = nullptr;
    wyx_veyra* veyra = nullptr;

    std::shared_ptr<Tween> e_tw1, e_tw2, e_tw3, e_tw4;
    int sp1 = 0;
    int sp2 = 0;
    Signal<> u_tws_end;
    Random rng{0x3e7a};  // every draw the timeline makes

    // --- the record of what the wave did (read by tests)
    struct Fired {
        int step;
        double mus;     // the song position it fired at
        double before;  // the one the update before read
    };
    std::vector<Fired> fired;
    struct Spawned {
        std::string scene;
        double mus;
    };
    std::vector<Spawned> spawned;
    int made(const std::string& scene) const;

    // Step n fires: `state` moves on first, then the step acts.
    void fire(int n);

    // --- what the tables' words mean
    Vec2 C() const;  // the box centre, at this moment
    Vec2 WH() const;  // the box width and height
    double floor_line() const;    // C.y + H/2 - 3
    double ceiling_line() const;  // C.y - H/2 + 3
    Vec2 soul_pos() const;
    Hue random_hue();  // 0 cyan, 1 orange, even odds
    static void dye(Node2D& n, Hue hue);

    // A scene from the table of kind T, given its members by `set` before it
    // joins `layer` (its start-up reads them); with `lt` >= 0 its lifetime
    // timer is started after it has joined. Null when it cannot be made.
    template <class T, class F>
    T* spawn(const char* scene, Node* layer, F set, double lt = -1);
    // A bone (scale 0.75): mode 2 stands on its point, 0 hangs from it, 1 is centred.
    bone_scaling_wyx* bone(const char* scene, Node* layer, Vec2 at, int mode, double siz, Vec2 speed, double lt = -1,
                           Hue hue = Hue::plain);
    // A knife ("bullet1").
    bullet1_wyx* knife(Node* layer, Vec2 at, double rotation, Vec2 speed, double lt = -1, Hue hue = Hue::plain,
                       Vec2 scale = {1, 1});

    // A tween of the wave: it stops where it is when the wave goes.
    std::shared_ptr<Tween> tween();
    // Steps of a wave tween on a field of `target`, which may go first:
    // once it has, the step writes nothing.
    template <class T>
    Tween::PropertyStep<T>* to(Tween& t, Node& target, T& field, T value, double seconds);
    // Stops the tween in `handle` (if any) and puts a new wave tween there.
    std::shared_ptr<Tween> restart(std::shared_ptr<Tween>& handle);

    // Every child of `layer` in `group` that is not on its way out.
    std::vector<Node*> in_group(Node* layer, const char* group) const;
    // The screen goes black and every attack in both layers is freed.
    void blackout();
    void lift_blackout();

    // --- the spawners the timeline calls (the routines that wait run on by themselves)
    vuld_blaster_wyx* VB(Vec2 pos, double rot, Vec2 cpos, double crot, Vec2 scale, double diff, double hold,
                         double to_pos, double speed, double boost, double gw, int mode, double lt, double wait);
    Task summon_knifes_6();
    Task special_p_node();
    void noshi_1();
    void noshi_2();
    Task deco();
    void summon_bones_rot(Vec2 pos, double rot, double speed, double rot_speed);

    void del_itself();
    bool gone() const { return gone_; }
    // The song's end does nothing.
    void end3() {}

protected:
    void enter_tree() override;
    void ready() override;
    void process(double dt) override;

private:
    Task start();
    bool gone_ = false;
    double last_mus_ = -1;  // the song position the update before read
};

// The WYX timeline: seven song windows, each built by the file of its stretch
// of the song. Steps are written with their own comparison (`from` for
// "at or past", `above` for "past").
using WyxTimeline = BasicTimeline<wyx_normal>;
using WyxLink = BasicLink<wyx_normal>;
const WyxTimeline& wyx_timeline();

// Step n of the chain as one member of a group: it fires when `state` is n
// and the song passes `when`.
template <class F>
WyxLink step(int n, std::string row, Window when, F f) {
    auto e = effect_for<wyx_normal>(std::move(f));
    return {std::move(row), when, [n](wyx_normal& w) { return w.state == n; },
            [n, e = std::move(e)](wyx_normal& w) {
                w.fire(n);
                return e(w);
            }};
}

template <class T, class F>
T* wyx_normal::spawn(const char* scene, Node* layer, F set, double lt) {
    if (!res_preloader || !layer) return nullptr;
    auto made = res_preloader->instantiate_as<T>(scene);
    if (!made) return nullptr;
    set(*made);
    spawned.push_back({scene, mus});
    T* t = layer->add(std::move(made));
    // Only a lifetime timer: some scenes keep another number under that name.
    if constexpr (requires { { t->lt } -> std::same_as<Timer*&>; })
        if (lt >= 0 && t->lt) start_timer(*t->lt, lt);
    return t;
}

template <class T>
Tween::PropertyStep<T>* wyx_normal::to(Tween& t, Node& target, T& field, T value, double seconds) {
    std::weak_ptr<void> life = target.life();
    T* p = &field;
    return t.tween_property<T>([life, p] { return life.expired() ? T{} : *p; },
                               [life, p](const T& v) {
                                   if (!life.expired()) *p = v;
                               },
                               value, seconds);
}

}  // namespace qm::game
