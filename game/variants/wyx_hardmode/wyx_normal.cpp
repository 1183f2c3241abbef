/*
 * Runs the WYX wave: on each update it takes the song's position as the time and lets one shared
 * timeline fire the steps and spawners that are due. The nodes are looked up once on entering the
 * tree, and the timeline's functions work through those pointers, so a missing node is tested for
 * where it is used. Everything that changes during a run lives in the wave, while the timeline
 * stays constant. The rest are helpers for the windows: box geometry, making dyed bones and
 * knives, replacing tweens and clearing the field. The wave ends itself when go_anim is emitted.
 */
#include "game/variants/wyx_hardmode/wyx_normal.h"

#include <algorithm>

#include "engine/audio/audio_player.h"
#include "game/attacks/bone_scaling_wyx.h"
#include "game/attacks/bullet1_wyx.h"
#include "game/battle/box.h"
#include "game/shell/global_script.h"
#include "game/variants/wyx_hardmode/UI_wyx_hardmode.h"
#include "game/variants/wyx_hardmode/battle_wyx_hardmode.h"
#include "game/variants/wyx_hardmode/figures.h"
#include "game/variants/wyx_hardmode/player_wyx_hardmode.h"
#include "game/variants/wyx_hardmode/wyx_windows.h"

namespace qm::game {

namespace {
constexpr Color kCyan = Color::rgb8(0, 179, 255);
constexpr Color kOrange = Color::rgb8(255, 139, 0);
constexpr Color kRed{1, 0, 0};
constexpr double kBoneScale = 0.75;
}  // namespace

const WyxTimeline& wyx_timeline() {
    // Built once and shared by every wave made afterwards, so the steps must keep their progress
    // in the wave they are given, not in the timeline.
    static const WyxTimeline t = [] {
        WyxTimeline tl;
        // In this order, every update; windows that overlap run one after another.
        window_intro_to_31(tl);
        window_25_to_66_5(tl);
        window_66_5_to_80(tl);
        window_72_to_120_steps(tl);
        window_after_120_steps(tl);
        window_79_to_118_spawners(tl);
        window_after_117(tl);
        return tl;
    }();
    return t;
}

wyx_normal::wyx_normal() : WaveNode("wyx_normal") {}

// Returns a reference, so the caller can change the timer as well as read it. The return after the
// switch covers a value outside the enum, which would otherwise run off the end of the function.
double& wyx_normal::clock(Clock c) {
    switch (c) {
        case Clock::spawntimer: return spawntimer;
        case Clock::spawntimer2: return spawntimer2;
        case Clock::spawntimer3: return spawntimer3;
        case Clock::spawntimer4: return spawntimer4;
    }
    return spawntimer;
}

void wyx_normal::enter_tree() {
    Node* b = parent();
    if (b) {
        // A parent of another type leaves battle null, yet the lookups by path below still go
        // ahead.
        battle = dynamic_cast<battle_wyx_hardmode*>(b);
        AL = b->get<Node2D>("BackBufferCopy/AttacksLayer");
        nib = b->get<Node2D>("BackBufferCopy/not_in_box");
        bbc = b->get<Node2D>("BackBufferCopy");
        box = b->get<Box>("BackBufferCopy/Box");
        player = b->get<player_wyx_hardmode>("BackBufferCopy/Player");
        darkness = b->get<Node2D>("darkness");
        bgm = b->get<AudioPlayer>("BGM1");
        ui = b->get<UI_wyx_hardmode>("UI");
        enemies = b->get<Node2D>("enemies");
        kelvo = b->get<wyx_kelvo>("enemies/kelvo");
        tolv = b->get<wyx_tolv>("enemies/tolv");
        veyra = b->get<wyx_veyra>("enemies/veyra");
    }
    // last_slam emits go_anim when the winning slam has landed, and that removes this wave.
    if (GlobalScript* g = GlobalScript::of(*this)) g->go_anim.connect(life(), [this] { del_itself(); });
}

void wyx_normal::ready() {
    // The soul is held from the start; step 6 of the timeline lets it go after its pause.
    if (GlobalScript* g = GlobalScript::of(*this)) g->canMove = false;
    if (bgm) bgm->finished.connect(life(), [this] { end3(); });
    start();
}

Task wyx_normal::start() {
    // ready() does not wait for this task, so the mode is set a moment after ready() has returned.
    co_await wait(*this, 0.01);
    if (player) player->mode = 0;
}

// Inert at once: its own update, waits and tweens stop in this very frame.
void wyx_normal::del_itself() {
    gone_ = true;
    process_mode = ProcessMode::Disabled;
    queue_free();
}

void wyx_normal::process(double frame_dt) {
    // A queued free leaves the node in place for a while, so the flag stops an update that still
    // arrives.
    if (gone_) return;
    // Seeking the song therefore moves the whole timeline. Without a player the time stays at 0.
    mus = bgm ? bgm->get_playback_position() : 0.0;
    // The spawn clocks add up frame time, not song time, so a seek does not make them jump.
    for (double* c : {&timer, &spawntimer, &spawntimer2, &spawntimer3, &spawntimer4}) *c += frame_dt;
    run_timeline(*this, wyx_timeline(), frame_dt);
    // Stored after the timeline has run, so that fire() can log both ends of the interval in which
    // a step came due, say 17.99 and 18.01 for step 6.
    last_mus_ = mus;
}

void wyx_normal::fire(int n) {
    state = n + 1;
    fired.push_back({n, mus, last_mus_});
}

int wyx_normal::made(const std::string& scene) const {
    return static_cast<int>(std::count_if(spawned.begin(), spawned.end(), [&](const Spawned& s) { return s.scene == scene; }));
}

Vec2 wyx_normal::C() const { return box ? box->position : Vec2{0, 75}; }
Vec2 wyx_normal::WH() const { return box ? box->size : Vec2{155, 155}; }
double wyx_normal::floor_line() const { return C().y + WH().y / 2 - 3; }
double wyx_normal::ceiling_line() const { return C().y - WH().y / 2 + 3; }

Vec2 wyx_normal::soul_pos() const {
    // Once the soul is gone, the place of death stands in for it, and the origin if there is no
    // GlobalScript either.
    if (player) return player->position;
    GlobalScript* g = GlobalScript::of(*this);
    return g ? g->death.position : Vec2{};
}

Hue wyx_normal::random_hue() { return rng.randi_range(0, 1) == 0 ? Hue::cyan : Hue::orange; }

// Tint and group are set together so that the look and the group agree; plain gets neither.
void wyx_normal::dye(Node2D& n, Hue hue) {
    switch (hue) {
        case Hue::plain: return;
        case Hue::cyan: n.modulate = kCyan; n.add_to_group("Cyan"); return;
        case Hue::orange: n.modulate = kOrange; n.add_to_group("Orange"); return;
        case Hue::red: n.modulate = kRed; n.add_to_group("Red"); return;
    }
}

// Callers must test the result, as the ceiling bones do before they tween the size.
bone_scaling_wyx* wyx_normal::bone(const char* scene, Node* layer, Vec2 at, int mode, double siz, Vec2 speed,
                                   double lt, Hue hue) {
    return spawn<bone_scaling_wyx>(scene, layer, [&](bone_scaling_wyx& b) {
        b.position = at;
        b.scale = {kBoneScale, kBoneScale};
        b.mode = mode;
        b.siz = siz;
        b.speed = speed;
        dye(b, hue);
    }, lt);
}

bullet1_wyx* wyx_normal::knife(Node* layer, Vec2 at, double rotation, Vec2 speed, double lt, Hue hue, Vec2 scale) {
    return spawn<bullet1_wyx>("bullet1", layer, [&](bullet1_wyx& k) {
        k.position = at;
        k.rotation_degrees = rotation;
        k.speed = speed;
        k.scale = scale;
        dye(k, hue);
    }, lt);
}

std::shared_ptr<Tween> wyx_normal::tween() { return create_tween(); }

std::shared_ptr<Tween> wyx_normal::restart(std::shared_ptr<Tween>& handle) {
    // Killing the old tween first keeps two tweens from pulling at the same value. The caller gets
    // the same tween that the handle keeps.
    if (handle) handle->kill();
    handle = tween();
    return handle;
}

// Returns a separate list of borrowed pointers, so wheel_deleter can queue frees while it walks
// the list. Nodes already queued are left out.
std::vector<Node*> wyx_normal::in_group(Node* layer, const char* group) const {
    std::vector<Node*> out;
    if (!layer) return out;
    for (const auto& c : layer->children())
        if (c->is_in_group(group) && !c->is_queued_for_deletion()) out.push_back(c.get());
    return out;
}

void wyx_normal::blackout() {
    if (darkness) {
        darkness->modulate = Color::black();
        darkness->show();
    }
    // The frees are queued, so the child lists do not change under these loops. The box and the
    // soul are in neither layer and stay.
    for (Node* layer : {static_cast<Node*>(AL), static_cast<Node*>(nib)})
        if (layer)
            for (const auto& c : layer->children()) c->queue_free();
}

void wyx_normal::lift_blackout() {
    if (darkness) darkness->hide();
}

}  // namespace qm::game
