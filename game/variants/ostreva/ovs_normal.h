#pragma once
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/core/tween.h"
#include "game/waves/wave_frame.h"
#include "game/waves/wave_rules.h"

namespace qm { class ShaderMaterial; }

namespace qm::game {

class Box;
class GlobalScript;
class in_battle;
class obrelle_kelvo;
class starvel_orvane;
class starvel_veyra;
class tollvek;

// The Ostreva battle's wave, the same for its three modes. Every frame it
// reads the song and runs its rules in two blocks (the first below 53 s,
// the second above 50 s); its steps fire at or past their song time. It
// draws the box outline in the intro (which "menu" skips before 6.4 s),
// moves the box and the four enemies, switches the soul, bends the screen at
// each swap of enemies and spawns the attacks. The song's end wins; a death
// frees it at the end of that frame, with its tweens and waits.
class ovs_normal : public wave_frame {
public:
    ovs_normal();

    int sl = 0;  // the last slam's direction (1-4); 0 and 1 also alternate the skull rings
    Signal<> turn;  // the intro's beats: the outline routine waits for each

    // The nodes the rules use, found as the wave enters the battle node.
    Node2D* UI = nullptr;
    Box* box = nullptr;
    in_battle* root = nullptr;
    game::tollvek* tollvek = nullptr;
    game::obrelle_kelvo* obrelle_kelvo = nullptr;
    game::starvel_orvane* starvel_orvane = nullptr;
    game::starvel_veyra* starvel_veyra = nullptr;
    ShaderMaterial* screen = nullptr;  // the screen-wave overlay's parameters

    // Gameplay draws and the glitch's cosmetic ones never share a stream.
    Random rng{0x05e7a};
    Random looks{0x91177c4};

    // The outline routine, started at 0.2 s.
    Task anim1();
    Task end3();
    void del_itself();
    // The scene the win asks for: the congratulations after an honest hard win, else the menu.
    int scene_after_win() const;

    // --- what the rules say, by the tables' words
    // The run state; the wave runs only inside a tree that has it.
    GlobalScript& G() const { return *g_; }
    Vec2 B() const;       // the box's centre
    Vec2 size() const;    // the box's width and height
    double F() const;     // the floor line: the centre's y plus half the height
    double C() const;     // the ceiling line
    Vec2 soul_pos() const;
    void soul_to(Vec2 at);
    // A tween of the wave: it stops when the wave goes.
    std::shared_ptr<Tween> tween();
    // The same, eased out on an exponential curve and running side by side.
    std::shared_ptr<Tween> expo();
    // Frees every child of a layer (AL or nib).
    void clear(Node* layer);
    // The screen wave's two parameters.
    void wave_params(double width, double freq);
    double wave_width() const;
    double wave_freq() const;

    // The intro's fades, which the skip stops.
    std::vector<std::shared_ptr<Tween>> intro_fades;

    static constexpr double kSkipTo = 6.4;

protected:
    void enter_tree() override;
    void ready() override;
    void process(double dt) override;

private:
    Task start();
    GlobalScript* g_ = nullptr;
};

// The wave's rules in frame order.
using OvsTimeline = BasicTimeline<ovs_normal>;
const OvsTimeline& ovs_timeline();

// The rules of each stretch, added in frame order: the intro chain and its
// skip; one enemy at a time to 32 s; the trio and the end.
void add_intro(OvsTimeline& t);
void add_one_at_a_time(OvsTimeline& t);
void add_trio_first_block(OvsTimeline& t);
void add_trio_second_block(OvsTimeline& t);
// The screen-wave glitch round each swap of enemies: new wild values every
// frame of its burst, then every frame of its calm-down a step of each
// toward its rest value (12 times the frame time of the way), then the rest
// values exactly.
void glitch_burst(ovs_normal& w);
void glitch_calm(ovs_normal& w);
void glitch_rest(ovs_normal& w);

}  // namespace qm::game
