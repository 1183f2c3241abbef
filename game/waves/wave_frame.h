#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/math/vec2.h"
#include "game/battle/wave_node.h"
#include "game/waves/wave_rules.h"

namespace qm {
class AudioPlayer;
class Node2D;
}

namespace qm::game {

class VBlaster;
class figure;
class knife;
class player;

// The eleventh argument of knife / knifeAL as the timeline tables write it:
// `warn` true hides the flashing warning.
inline constexpr bool warning_shown = false;
inline constexpr bool warning_hidden = true;

// What every main-battle wave shares: its clocks and counters (the spawn
// clocks, `mus` and `state` are the timeline runtime's), the battle's nodes it
// finds by name as it enters the scene, and the spawn methods.
class wave_frame : public WaveNode, public TimelineClocks {
public:
    explicit wave_frame(std::string name = "wave") : WaveNode(std::move(name)) {}

    // The spawn methods' argument rows, fields in the methods' argument order.
    // VB(start, target, a0, a1, scale, lifetime, speed, speed2, holdfire, firespeed, shake).
    // A zero (or the zero vector for shake) keeps the beam skull's own value.
    struct VBArgs {
        Vec2 start, target;
        double a0 = 0, a1 = 0;
        Vec2 scale{1, 1};
        double lifetime = 0, speed = 0, speed2 = 0, holdfire = 0, firespeed = 0;
        Vec2 shake;
    };

    // knife(start, target, a0, a1, scale, lifetime, boost, tboost, speed, red, warn, alpha).
    // A zero keeps the knife's own value; `warn` true hides the flashing warning;
    // a non-zero `alpha` is (opacity, opacity change per second).
    struct KnifeArgs {
        Vec2 start, target;
        double a0 = 0, a1 = 0;
        Vec2 scale{1, 1};
        double lifetime = 0, boost = 0, tboost = 0, speed = 0;
        bool red = false, warn = false;
        Vec2 alpha;
    };

    double timer = 0;
    int ochered = 0;
    double cshake = 0;

    // Found under the battle node; null when the scene lacks them.
    Node2D* AL = nullptr;   // BackBufferCopy/AttacksLayer, drawn only inside the box
    Node2D* nib = nullptr;  // BackBufferCopy/not_in_box, drawn everywhere
    Node2D* darkness = nullptr;
    game::player* player = nullptr;  // BackBufferCopy/Player
    figure* kelvo = nullptr;
    figure* veyra = nullptr;
    figure* tolv = nullptr;
    AudioPlayer* bgm = nullptr;  // BGM1

    // A beam skull from "vb1" (VB) or "vb2" (VB2), added to `nib`.
    VBlaster* VB(const VBArgs& a) { return spawn_vb("vb1", a); }
    VBlaster* VB2(const VBArgs& a) { return spawn_vb("vb2", a); }
    // A thrown knife from "knife1", added to `nib` (knife) or `AL` (knifeAL).
    game::knife* knife(const KnifeArgs& a) { return spawn_knife(nib, a); }
    game::knife* knifeAL(const KnifeArgs& a) { return spawn_knife(AL, a); }

    // A scene of kind T from the table, given its members by `set` before it
    // is added to `layer` (so its own start-up sees them); null when the
    // layer or the scene is missing or of another kind.
    template <class T, class F>
    T* make_into(const char* scene, Node* layer, F set);

    // How many the wave has made of each resource (read by tests and the bench).
    std::vector<std::pair<std::string, int>> spawned;
    void count_spawn(const std::string& name);

protected:
    void enter_tree() override;
    // A wave whose spawn methods differ (its knives never warn, say) overrides these.
    virtual VBlaster* spawn_vb(const char* scene, const VBArgs& a);
    virtual game::knife* spawn_knife(Node2D* layer, const KnifeArgs& a);

private:
    bool can_make(const char* scene, const Node* layer) const;
    void report_missing(const char* scene) const;
};

template <class T, class F>
T* wave_frame::make_into(const char* scene, Node* layer, F set) {
    if (!can_make(scene, layer)) return nullptr;
    auto t = res_preloader->instantiate_as<T>(scene);
    if (!t) {
        report_missing(scene);
        return nullptr;
    }
    set(*t);
    count_spawn(scene);
    return layer->add(std::move(t));
}

}  // namespace qm::game
