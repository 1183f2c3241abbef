#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/task.h"
#include "engine/math/vec2.h"
#include "game/waves/wave_frame.h"
#include "game/waves/wave_handle.h"
#include "game/waves/main_rules.h"
#include "game/waves/wave_spawns.h"

namespace qm {
class AudioPlayer;
class Node2D;
}

namespace qm::game {

class figure;
class player;
class GlobalScript;
class hardmode;

// The main battle's wave: the frame every main timeline shares. Every frame it
// reads the song and runs the timeline's windows in order; steps that wait
// suspend the rest of that frame as a task the wave owns, so a freed wave
// never resumes. A death frees it at the end of that frame.
class main_wave : public wave_frame {
public:
    main_wave(std::string name, TimelineKind kind, std::shared_ptr<const Timeline> timeline);

    // Besides the frame's own nodes, the rules address these children of the battle node.
    Node2D* battle = nullptr;
    Node2D* UI = nullptr;
    Node2D* darkness2 = nullptr;
    Node2D* BackBufferCopy = nullptr;

    // Kept handles of the objects that rules later act on.
    Handle<Node2D> mov_texture;
    Handle<Node2D> ring;
    Handle<Node2D> knife_ring;
    Handle<Node2D> grin;

    TimelineKind kind() const { return kind_; }
    // A value where the timelines differ at one spot: w.normal(0.9).practice(1.0).hard(0.66).
    template <class T>
    ModeValue<T> normal(T v) const { return {kind_, v}; }
    template <class T>
    T by_mode(const ByMode<T>& v) const { return v.pick(kind_); }
    // The hard wave, for its camera work at its spot in the shared timeline; null in every other mode.
    hardmode* hard();
    bool extreme() const { return kind_ == TimelineKind::extreme; }

    bool in(const Window& w) const { return w.holds(mus); }

    // --- ending steps and the fake turn's callbacks
    void end1_1();
    Task end1();
    void end2();
    // The red heart end2 places over veyra, in the group "ht".
    Node2D* heart_over_veyra();
    Task end3();
    // The scene end3 asks for: the main menu (the extreme wave has its own).
    virtual int scene_after_win() const { return 0; }
    void a1_finished();
    Task a2_finished();
    void a2_1();
    void a3_finished();
    void del_itself();

    // --- small helpers the rules share
    GlobalScript* g() const;
    // The run state; the wave runs only inside a tree that has it.
    GlobalScript& G() const { return *g_; }
    Vec2 soul_pos() const;
    // The soul's mode with or without the ding and glow; the extreme
    // timeline's changes keep the soul's colour.
    void soul_mode(int m, bool ding_glow = false);
    void slam(double force);
    void soul_to(Vec2 at);
    void frame_of(figure* f, const char* part, int frame);
    Node2D* part(figure* f, const char* path) const;
    void free_children(Node* layer);
    void free_in_group(Node* layer, const char* group);
    // Every live child of a layer of kind T that is in all the groups named.
    template <class T, class F>
    void each(Node* layer, std::initializer_list<const char*> groups, F f);
    void black_screen();
    void screen_clear();

    // Gameplay draws (positions, sides) and cosmetic ones (frames, jitters)
    // never share a stream.
    Random rng{0x7a11};
    Random looks{0x100c};

    static constexpr double kSkipTo = 18.5;

protected:
    void enter_tree() override;
    void ready() override;
    void process(double frame_dt) override;

private:
    TimelineKind kind_;
    std::shared_ptr<const Timeline> timeline_;
    bool beaten_ = false;
    GlobalScript* g_ = nullptr;
};

template <class T, class F>
void main_wave::each(Node* layer, std::initializer_list<const char*> groups, F f) {
    if (!layer) return;
    for (const auto& c : layer->children()) {
        auto* t = dynamic_cast<T*>(c.get());
        if (!t || t->is_queued_for_deletion()) continue;
        bool all = true;
        for (const char* gr : groups) all = all && t->is_in_group(gr);
        if (all) f(*t);
    }
}

extern template class BasicTimeline<main_wave>;

}  // namespace qm::game
