/*
 * Ties the wave to its battle: it looks up the nodes on entering the tree, locks movement until
 * the intro is over, and then reads the song's position each frame and runs one shared rule table
 * against it. The rules steer the wave through its public fields, chiefly `state`, which each step
 * tests and advances. `anim1` is a coroutine beside that table and moves on only when a beat emits
 * `turn`. The small accessors fall back to fixed values when the box or the screen overlay is
 * missing, so rules can call them without tests of their own.
 */
#include "game/variants/ostreva/ovs_normal.h"

#include "engine/audio/audio_player.h"
#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/sprite_2d.h"
#include "engine/render/shader.h"
#include "game/battle/box.h"
#include "game/battle/in_battle.h"
#include "game/battle/player.h"
#include "game/shell/global_script.h"
#include "game/variants/ostreva/figures.h"
#include "game/variants/ostreva/screen_wave.h"
#include "game/waves/wave_handle.h"
#include "game/waves/wave_spawns.h"

namespace qm::game {

ovs_normal::ovs_normal() : wave_frame("ovs_normal") {}

const OvsTimeline& ovs_timeline() {
    // Built on the first call and then shared by every wave. That works because the rules receive
    // the wave as an argument and hold nothing that belongs to one run.
    static const OvsTimeline t = [] {
        OvsTimeline t(Passed::at_or_above);
        // The two spans overlap from 50 to 53 s, so the handover near 51 s falls inside both:
        // bones spawn until 51.2 s in the first block, and the 51.3 s step sits in the second.
        t.span("below 53 s", win("below 53.0"));
        add_intro(t);
        add_one_at_a_time(t);
        add_trio_first_block(t);
        t.span("above 50 s", win("above 50.0"));
        add_trio_second_block(t);
        return t;
    }();
    return t;
}

void ovs_normal::enter_tree() {
    wave_frame::enter_tree();
    g_ = GlobalScript::of(*this);
    if (g_) g_->go_anim.connect(life(), [this] { del_itself(); });
    Node* b = parent();
    if (!b) return;
    UI = b->get<Node2D>("UI");
    box = b->get<Box>("BackBufferCopy/Box");
    tollvek = b->get<game::tollvek>("enemies/tollvek");
    obrelle_kelvo = b->get<game::obrelle_kelvo>("enemies/obrelle_kelvo");
    starvel_orvane = b->get<game::starvel_orvane>("enemies/starvel_orvane");
    starvel_veyra = b->get<game::starvel_veyra>("enemies/starvel_veyra");
    // If the grandparent is not an `in_battle`, `root` and `screen` stay null: the screen then
    // never bends and a win leads to scene 0.
    root = dynamic_cast<in_battle*>(b->parent());
    if (auto* overlay = root ? root->get<ColorRect>("shader1/ColorRect") : nullptr) screen = overlay->material.get();
}

void ovs_normal::ready() {
    if (g_) g_->canMove = false;
    if (bgm) bgm->finished.connect(life(), [this] { end3(); });
    start();
}

Task ovs_normal::start() {
    co_await wait(*this, 0.01);
    if (player) player->mode = 0;  // a plain write: the colour stays
    if (g_) g_->player.name = "Veyra";
}

void ovs_normal::process(double dt) {
    // A wave queued for deletion can still be processed in that frame, and this return keeps it
    // from spawning more. The `g_` test is what lets the rules dereference `G()` freely.
    if (is_queued_for_deletion() || !g_) return;
    // Rule times follow the song and not a sum of frame times, so the intro's skip moves the whole
    // timeline just by playing from another position.
    mus = bgm ? bgm->get_playback_position() : 0.0;
    spawntimer += dt;
    spawntimer2 += dt;
    run_timeline(*this, ovs_timeline(), dt);
}

void ovs_normal::del_itself() { queue_free(); }

Task ovs_normal::end3() {
    if (g_) g_->battle_beaten.emit();
    co_await wait(*this, 1.0);  // the screen is black since 89.2 s
    if (g_) g_->change_scene.emit(scene_after_win());
}

int ovs_normal::scene_after_win() const {
    return g_ && g_->difficulty == 6 && root && !root->cheat ? 10 : 0;
}

// The outline of the 155 x 155 box at (0, 75), four strokes that grow from
// their anchors and turn on the intro's beats; on the twelfth the box takes
// their place and the soul appears.
Task ovs_normal::anim1() {
    // The routine waits for exactly the twelve beats: two turns for the first stroke, three for
    // each of the other three (one to appear, two to turn) and one for the end, 2 + 9 + 1 = 12.
    // Another stroke or angle needs more beats in `add_intro`.
    struct Stroke {
        double length;
        Vec2 anchor;
        double offset;     // texture pixels along its length, so it grows from the anchor
        double angles[3];  // degrees: 0 up, 90 right; each later one after a beat
    };
    static constexpr Stroke kStrokes[] = {
        {156, {-77, -2}, -0.49, {0, 90, 180}},
        {156, {77, -2}, -0.49, {0, 90, 180}},
        {155, {-77, -2}, -0.5, {-90, 0, 90}},
        {158, {-79, 152}, -0.5, {-90, 0, 90}},
    };
    std::vector<Handle<Node2D>> strokes;
    for (const Stroke& k : kStrokes) {
        // True for all but the first element, so the first stroke appears at once and each later
        // one waits for a beat.
        if (&k != kStrokes) co_await until(*this, turn);
        Handle<Node2D> h;
        if (auto* s = dynamic_cast<Sprite2D*>(plain_sprite(*this, "pixel_sprite", nib, k.anchor))) {
            s->scale = {4, k.length};
            // The scale stretches this offset too: -0.5 x 158 shifts the stroke by 79 px, half its
            // length, which puts the anchor at its end.
            s->offset = {0, k.offset};
            s->rotation_degrees = k.angles[0];
            s->modulate.a = 0;
            s->create_tween()->tween_ref(s->modulate.a, 1.0, 0.6);
            h.set(s);
        }
        strokes.push_back(h);
        for (int i = 1; i < 3; ++i) {
            co_await until(*this, turn);
            // `skip` may have freed the strokes during the wait, so the handle is asked again each
            // time instead of keeping a raw pointer.
            if (Node2D* n = h.get())
                n->create_tween()
                    ->tween_ref(n->rotation_degrees, k.angles[i], 0.65)
                    ->set_trans(Trans::Expo)
                    ->set_ease(Ease::Out);
        }
    }
    co_await until(*this, turn);
    if (box) box->show();
    for (auto& h : strokes)
        if (Node2D* n = h.get()) n->queue_free();
    if (player) {
        auto t = expo();
        t->tween_ref(player->modulate.a, 1.0, 1.0);
        // Beat 12 comes at 5.95 s and the skip works until 6.4 s, so this fade must be killable as
        // well.
        intro_fades.push_back(t);
    }
    if (g_) g_->canMove = true;
}

Vec2 ovs_normal::B() const { return box ? box->position : Vec2{0, 75}; }
Vec2 ovs_normal::size() const { return box ? box->size : Vec2{155, 155}; }
// y grows downwards, so the floor is the larger value: centre 75 and height 155 give a floor at
// 152.5 and a ceiling at -2.5.
double ovs_normal::F() const { return B().y + size().y / 2; }
double ovs_normal::C() const { return B().y - size().y / 2; }
Vec2 ovs_normal::soul_pos() const { return player ? player->position : Vec2{}; }

void ovs_normal::soul_to(Vec2 at) {
    if (player) player->position = at;
}

std::shared_ptr<Tween> ovs_normal::tween() { return create_tween(); }

std::shared_ptr<Tween> ovs_normal::expo() {
    auto t = create_tween();
    t->set_parallel(true)->set_trans(Trans::Expo)->set_ease(Ease::Out);
    return t;
}

void ovs_normal::clear(Node* layer) {
    if (!layer) return;
    for (const auto& c : layer->children()) c->queue_free();
}

void ovs_normal::wave_params(double width, double freq) {
    if (!screen) return;
    screen->set_shader_parameter("wave_width", width);
    screen->set_shader_parameter("wave_freq", freq);
}

double ovs_normal::wave_width() const { return screen ? screen->get_number("wave_width") : screen_wave::kRestWidth; }
double ovs_normal::wave_freq() const { return screen ? screen->get_number("wave_freq") : screen_wave::kRestFreq; }

// The number of draws depends on the frame rate, so taking them from `rng` would change the
// attacks that follow.
void glitch_burst(ovs_normal& w) { w.wave_params(w.looks.randf_range(0.4, 2), w.looks.randf_range(30, 100)); }

void glitch_calm(ovs_normal& w) {
    // At 60 frames per second this is 0.2: each frame keeps 80% of the distance, and about 2% is
    // left after 0.3 s, which `glitch_rest` then closes.
    const double k = w.dt * 12;
    const double width = w.wave_width(), freq = w.wave_freq();
    w.wave_params(width + (screen_wave::kRestWidth - width) * k, freq + (screen_wave::kRestFreq - freq) * k);
}

void glitch_rest(ovs_normal& w) { w.wave_params(screen_wave::kRestWidth, screen_wave::kRestFreq); }

}  // namespace qm::game
