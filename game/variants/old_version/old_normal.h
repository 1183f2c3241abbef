#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/task.h"
#include "engine/core/tween.h"
#include "game/battle/wave_node.h"
#include "game/waves/wave_rules.h"

namespace qm {
class AudioPlayer;
class Node2D;
}  // namespace qm

namespace qm::game {

class Box;
class figure;
class in_battle;
class player;
class vuld_blaster;

// The colour an attack carries with its group: plain, orange ("Orange"),
// blue ("Cyan") or red ("Red").
enum class Hue { plain, orange, blue, red };

// The old-version battle's wave, the same for its four modes: from the fade-in
// (which "menu" skips before 19 s) to the win at 107.1 s. Every frame it reads
// the song and runs its two blocks of steps and spawners; its steps fire at or
// past their song time. A death frees it at once, with its waits and tweens.
class old_normal : public WaveNode, public TimelineClocks {
public:
    old_normal();

    // The battle's nodes, found as the wave enters the battle node.
    Node2D* AL = nullptr;   // drawn only inside the box
    Node2D* nib = nullptr;  // drawn everywhere
    Node2D* group = nullptr;  // the layer group: soul, box and both layers
    Node2D* darkness = nullptr;
    Node2D* UI = nullptr;
    game::player* soul = nullptr;
    Box* box = nullptr;
    AudioPlayer* bgm = nullptr;
    figure* kelvo = nullptr;
    figure* tolv = nullptr;
    figure* veyra = nullptr;
    in_battle* root = nullptr;

    int side = 0;  // the next of the two platform patterns
    std::shared_ptr<Tween> t1, t2, t3, t4, t5, t6, t7;
    Random rng{0x01d0};

    void del_itself();
    Task end3();
    // The scene the end asks for: congratulations after an honest extreme win, else the menu.
    int scene_after_win() const;

    // --- what the rules do, by the tables' words
    Vec2 B() const;  // the box's centre at this moment
    Vec2 soul_pos() const;
    vuld_blaster* skull(const char* scene, Vec2 from, double rot, Vec2 to, double c_rot, Vec2 scale, double speed,
                        double holdfire, const std::function<void(vuld_blaster&)>& more = {});
    Node2D* bullet(Node2D* layer, Vec2 at, double rot, Vec2 speed, double lifetime, Hue hue = Hue::plain);
    Node2D* platform(Vec2 at, Vec2 speed, double lifetime);
    Node2D* bone(Vec2 at, double rot, double size, Vec2 speed, Hue hue = Hue::plain);
    void knife_pair();
    void face(figure* f, const char* part, int frame);
    void eye_flash(figure* f, const char* part, const char* texture, Vec2 at);
    // A tween of the wave (it stops with the wave), or of a spawned object
    // (it also stops when that object goes).
    std::shared_ptr<Tween> tween();
    // A named handle's tween is stopped before the handle takes a new one.
    std::shared_ptr<Tween>& restart(std::shared_ptr<Tween>& handle);
    std::shared_ptr<Tween> tween_of(Node& spawned);

    // How many the wave has made of each resource (read by tests).
    std::vector<std::pair<std::string, int>> spawned;
    int made(const std::string& name) const;

    static constexpr double kWinAt = 107.1;

protected:
    void enter_tree() override;
    void ready() override;
    void process(double dt) override;
    void exit_tree() override;

private:
    // A scene of kind T from the table, given its members by `set` before it
    // joins `layer` (its start-up reads them).
    template <class T, class F>
    T* make(const char* scene, Node2D* layer, F set);
    std::vector<std::weak_ptr<Tween>> tweens_;
    bool ended_ = false;
};

// The start of the old version's wave (and of the second phase's): the soul
// is held for 0.01 s, then moves freely in mode 0 with the fall factors 1.3
// and 1.6; `then` runs after that.
Task hold_the_soul(Node& wave, player* soul, std::function<void()> then = {});

// The old version's timeline: its steps fire at or past their song time.
using OldTimeline = BasicTimeline<old_normal>;
const OldTimeline& old_timeline();

}  // namespace qm::game
