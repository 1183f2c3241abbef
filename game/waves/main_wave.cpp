/*
 * Keeps the clocks and nodes that the timeline's rules work with, and runs those rules once a
 * frame. enter_tree() finds the battle's nodes and the run state, and process() copies the song
 * position into mus, advances the timers and hands over to the timeline. The rules call back into
 * the helpers and the ending steps here. They pass control along through state, which
 * a3_finished() also sets, while the end of the song starts end3(), which asks for the next scene.
 */
#include "game/waves/main_wave.h"

#include <functional>

#include "engine/audio/audio_player.h"
#include "engine/core/tween.h"
#include "engine/render/nodes/animated_sprite_2d.h"
#include "game/battle/figure.h"
#include "game/battle/player.h"
#include "game/shell/global_script.h"
#include "game/waves/hardmode.h"

namespace qm::game {

// The header declares this instantiation extern, so the files that include it rely on this one.
template class BasicTimeline<main_wave>;

main_wave::main_wave(std::string name, TimelineKind kind, std::shared_ptr<const Timeline> timeline)
    : wave_frame(std::move(name)), kind_(kind), timeline_(std::move(timeline)) {}

GlobalScript* main_wave::g() const { return GlobalScript::of(*this); }

hardmode* main_wave::hard() { return kind_ == TimelineKind::hard ? dynamic_cast<hardmode*>(this) : nullptr; }

void main_wave::enter_tree() {
    wave_frame::enter_tree();
    battle = dynamic_cast<Node2D*>(parent());
    if (battle) {
        UI = battle->get<Node2D>("UI");
        darkness2 = battle->get<Node2D>("darkness2");
        BackBufferCopy = battle->get<Node2D>("BackBufferCopy");
    }
    // Whatever the death signal carries, the wave goes at the end of that frame.
    g_ = g();
    if (g_) g_->go_anim.connect(life(), [this] { del_itself(); });
}

void main_wave::ready() {
    if (GlobalScript* gs = g()) gs->canMove = false;
    // The end of the song starts end3() whatever state the timeline has reached.
    if (bgm) bgm->finished.connect(life(), [this] { end3(); });
}

void main_wave::del_itself() { queue_free(); }

void main_wave::process(double frame_dt) {
    // This test of g_ is what lets the rules use G(), which dereferences it unchecked.
    if (is_queued_for_deletion() || !g_) return;
    // mus is song time and the timers add up frame time, so the two can drift apart. Without a
    // song mus stays 0.
    mus = bgm ? bgm->get_playback_position() : 0.0;
    timer += frame_dt;
    spawntimer += frame_dt;
    spawntimer2 += frame_dt;
    if (timeline_) run_timeline(*this, *timeline_, frame_dt);
}

Vec2 main_wave::soul_pos() const {
    // Taken from the run state and not from the player node, so it needs no player; without a run
    // state it is (0, 0).
    GlobalScript* gs = g();
    return gs ? gs->death.position : Vec2{};
}

void main_wave::soul_mode(int m, bool ding_glow) {
    if (!player) return;
    // The extreme timeline keeps the soul's white tint through every change.
    if (kind_ == TimelineKind::extreme) player->changemode_ex(m, ding_glow, ding_glow);
    else player->changemode(m, ding_glow, ding_glow);
}

void main_wave::slam(double force) {
    if (player) player->slam(force);
}

void main_wave::soul_to(Vec2 at) {
    if (player) player->position = at;
}

Node2D* main_wave::part(figure* f, const char* path) const { return f ? f->get<Node2D>(path) : nullptr; }

void main_wave::frame_of(figure* f, const char* path, int frame) {
    // A path that leads to no animated sprite is passed over.
    if (auto* s = dynamic_cast<AnimatedSprite2D*>(part(f, path))) s->set_frame(frame);
}

void main_wave::free_children(Node* layer) {
    if (!layer) return;
    for (const auto& c : layer->children()) c->queue_free();
}

void main_wave::free_in_group(Node* layer, const char* group) {
    each<Node>(layer, {group}, [](Node& n) { n.queue_free(); });
}

void main_wave::black_screen() {
    if (!darkness) return;
    // Alpha and visibility are both set, because screen_clear() undoes both.
    darkness->modulate.a = 1;
    darkness->show();
}

void main_wave::screen_clear() {
    if (!darkness) return;
    darkness->modulate.a = 0;
    darkness->hide();
}

// --- ending steps

// end1_1 and end2 recolour the soul in every mode: in the extreme mode these
// are its only changes of colour.
void main_wave::end1_1() {
    if (player) player->changemode(1, false, false);
    frame_of(kelvo, "head", 6);
    if (tolv) {
        tolv->anim = -1;
        make_into<Node2D>("tolv_death", nib, [&](Node2D& dust) { dust.position = tolv->position + Vec2{6, 1}; });
        // tolv is hidden and not freed, so later steps can still address the figure.
        tolv->hide();
    }
}

Task main_wave::end1() {
    end1_1();
    // Handles and not pointers: the loop below waits across frames, and a skull may be freed
    // meanwhile.
    std::vector<Handle<Node2D>> fakes;
    each<Node2D>(nib, {"fake_vb"}, [&](Node2D& n) {
        Handle<Node2D> h;
        h.set(&n);
        fakes.push_back(h);
    });
    for (auto& h : fakes) {
        Node2D* n = h.get();
        if (!n) continue;
        auto tw = create_tween();
        // Turn and fall run together, so a skull takes 1 s and not 2. The wait is inside the loop,
        // so a second skull would start after the first is gone.
        tw->set_parallel();
        tw->tween_property<double>([h] { return h ? h->rotation_degrees : 0.0; },
                                   [h](const double& v) { if (h) h->rotation_degrees = v; }, 120.0, 1.0)
            ->set_trans(Trans::Linear);
        tw->tween_property<Vec2>([h] { return h ? h->position : Vec2{}; },
                                 [h](const Vec2& v) { if (h) h->position = v; }, Vec2{-170, 380}, 1.0)
            ->set_trans(Trans::Quad)
            ->set_ease(Ease::InOut);
        co_await finished(*this, tw);
        if (Node2D* done = h.get()) done->queue_free();
    }
}

Node2D* main_wave::heart_over_veyra() {
    if (!veyra) return nullptr;
    Node2D* h = plain_sprite(*this, "heart", nib, veyra->position + Vec2{3, -75});
    if (h) {
        h->modulate = Color(1, 0, 0);
        // With z_as_relative off, -1 counts by itself and is not added to the parent's z.
        h->z_index = -1;
        h->z_as_relative = false;
        h->add_to_group("ht");
    }
    return h;
}

void main_wave::end2() {
    if (kelvo) {
        make_into<Node2D>("kelvo_death", nib, [&](Node2D& dust) { dust.position = kelvo->position + Vec2{-1, 1}; });
        kelvo->hide();
    }
    if (player) player->changemode(0, false, false);
    if (veyra) {
        // The heart goes into nib and not under veyra, so the fade of veyra's colour below leaves
        // it red.
        heart_over_veyra();
        auto tw = create_tween();
        tw->tween_ref(veyra->modulate, Color(1, 1, 1, 0), 0.75)->set_trans(Trans::Linear);
    }
}

Task main_wave::end3() {
    // A second call stops here, so battle_beaten and change_scene are each sent once at most.
    if (beaten_) co_return;
    beaten_ = true;
    if (GlobalScript* gs = g()) gs->battle_beaten.emit();
    if (darkness) {
        darkness->show();
        darkness->modulate.a = 0;
        auto tw = create_tween();
        tw->tween_ref(darkness->modulate.a, 1.0, 2.0)->set_trans(Trans::Linear);
        co_await finished(*this, tw);
        darkness->modulate.a = 1;
    }
    // The scene changes 3 s after the call, 2 s of fading and this 1 s; without a darkness node
    // only this wait remains.
    co_await wait(*this, 1.0);
    if (GlobalScript* gs = g()) gs->change_scene.emit(scene_after_win());
}

// --- the fake attack turn's callbacks

namespace {
// Moves a figure's x through a list of places, one every 0.04 s from the call:
// each wait is cut by what the frames before it ran over, so the moves keep
// their pace whatever the frame time. `done` runs right after the last move.
Task jerk(main_wave& w, figure* f, std::vector<double> xs, std::function<void()> done = {}) {
    const double start = w.timer;
    double due = 0;
    for (double x : xs) {
        due += 0.04;
        // If the first wait ends 0.1 s in, the second move has 0.08 - 0.1 = -0.02 s left and
        // follows at once, and the third waits 0.02 s.
        const double left = due - (w.timer - start);
        if (left > kClockEps) co_await wait(w, left);
        if (f) f->position.x = x;
    }
    // Runs even when f is null, so a missing figure does not hold up whoever waits for the
    // callback.
    if (done) done();
}
}  // namespace

void main_wave::a1_finished() {
    free_in_group(nib, "sl1");
    if (!kelvo) return;
    frame_of(kelvo, "legs", 1);
    frame_of(kelvo, "torso", 2);
    if (Node2D* t = part(kelvo, "torso")) t->position = {0, -42};
    if (Node2D* h = part(kelvo, "head")) h->position = {0, -82};
    kelvo->position.y = 5;
    kelvo->position.x = 20;
    // From 20 the swings shrink round 0 and end there after six moves, 0.24 s.
    jerk(*this, kelvo, {-20, 10, -10, 5, -5, 0});
}

void main_wave::a2_1() {
    Node2D* ciga = part(tolv, "head/ciga");
    if (!ciga) return;
    auto tw = create_tween();
    tw->set_parallel();
    tw->tween_ref(ciga->position, Vec2{-30, 10}, 0.3)->set_trans(Trans::Circ)->set_ease(Ease::InOut);
    tw->tween_ref(ciga->modulate, Color(1, 1, 1, 0), 0.3)->set_trans(Trans::Linear);
    tw->tween_ref(ciga->rotation_degrees, -50.0, 0.3)->set_trans(Trans::Linear);
}

Task main_wave::a2_finished() {
    free_in_group(nib, "sl2");
    if (!tolv) co_return;
    frame_of(tolv, "torso", 2);
    a2_1();
    tolv->position.x = 130;
    co_await wait(*this, 0.05);
    tolv->position.x = 100;
    // The body settles at 117: from 130 and 100 the swings narrow to 110 and 117.
    jerk(*this, tolv, {122.5, 107.5, 118, 110, 117});
}

void main_wave::a3_finished() {
    free_in_group(nib, "sl3");
    if (veyra) {
        frame_of(veyra, "legs", 1);
        frame_of(veyra, "torso", 4);
        frame_of(veyra, "head", 6);
        veyra->position.y = 0;
        if (Node2D* t = part(veyra, "torso")) t->position = {-2, -20};
        if (Node2D* h = part(veyra, "head")) h->position = {3, -70};
        veyra->position.x = -90;
    }
    // The state moves on only after the last jerk; the step that ends the fake turn waits for 93.
    jerk(*this, veyra, {-130, -110, -100, -120, -110, -120}, [this] { state = 93; });
}

}  // namespace qm::game
