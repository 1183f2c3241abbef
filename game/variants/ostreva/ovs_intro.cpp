// The intro, 0 to 6.5 s: twelve beats draw the box's outline while the HUD
// fades in; "menu" before 6.4 s skips to the fight.
#include <string_view>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/input/input.h"
#include "game/battle/box.h"
#include "game/battle/player.h"
#include "game/shell/global_script.h"
#include "game/variants/ostreva/figures.h"
#include "game/variants/ostreva/ovs_normal.h"

namespace qm::game {

namespace {

// These are the parts that `skip` sets to full `modulate` alpha in one go. `statshp` is left out
// because its fade runs on `self_modulate`, so `skip` restores it separately.
constexpr const char* kHudParts[] = {"stats", "totaltimer", "hp", "hpbarmax", "hpbar",
                                     "Fight", "Act",        "Item", "Mercy"};

Node2D* hud(ovs_normal& w, const char* part) { return w.UI ? w.UI->get<Node2D>(part) : nullptr; }

// Fades HUD parts in over 2.0 s, eased out; `statshp` by its own alpha.
void fade_in(ovs_normal& w, const std::vector<const char*>& parts) {
    // One parallel tween carries all the parts of a beat, so `skip` has a single handle to kill
    // for each call.
    auto t = w.expo();
    // Wrapping `p` in a string_view makes the test below compare characters; two plain `const
    // char*` would compare addresses.
    for (const char* p : parts)
        if (Node2D* n = hud(w, p)) t->tween_ref(std::string_view(p) == "statshp" ? n->self_modulate.a : n->modulate.a, 1.0, 2.0);
    w.intro_fades.push_back(t);
}

// One beat of the outline; some beats also fade HUD parts in.
BasicLink<ovs_normal> beat(const char* row, double at, int from, std::vector<const char*> fades = {}) {
    // The lambda is stored in the timeline and outlives this call, so it copies `from` and
    // `fades`. The state test keeps the beats in order: the beat with `from` 3 runs only in state
    // 3 and leaves 4 for the next one.
    return step_link(row, after(at), state_is(from), [from, fades](ovs_normal& w) {
        w.state = from + 1;
        w.turn.emit();
        if (!fades.empty()) fade_in(w, fades);
    });
}

void skip(ovs_normal& w) {
    auto* in = w.tree()->service<Input>();
    if (!in || !in->is_action_just_pressed("menu")) return;
    // 13 is the state beat 12 leaves, so the remaining beats no longer match and the 6.5 s step
    // comes next. A press at 0.15 s also keeps the 0.2 s step from starting `anim1`.
    w.state = 13;
    // The fades must die before the alphas are set, or a running one would go on writing its own
    // lower value.
    for (auto& t : w.intro_fades) t->kill();
    w.intro_fades.clear();
    for (const char* p : kHudParts)
        if (Node2D* n = hud(w, p)) n->modulate.a = 1;
    if (Node2D* n = hud(w, "statshp")) n->self_modulate.a = 1;
    if (w.player) w.player->modulate.a = 1;
    w.clear(w.nib);  // the outline's strokes
    if (w.box) w.box->show();
    // `ready` took movement away and `anim1` returns it only after beat 12, which a skipped intro
    // may never reach.
    w.G().canMove = true;
    if (w.bgm) w.bgm->play(ovs_normal::kSkipTo);
}

}  // namespace

void add_intro(OvsTimeline& t) {
    t.chain("0.2-6.5 s: the outline on twelve beats, the HUD fades in",
            {
                step_link("0.2 s: the outline begins", after(0.2), state_is(0),
                          [](ovs_normal& w) {
                              w.state = 1;
                              w.anim1();
                          }),
                beat("0.5 s: beat 1", 0.5, 1),
                beat("0.9 s: beat 2, the name fades in", 0.9, 2, {"stats"}),
                beat("1.75 s: beat 3", 1.75, 3),
                beat("1.95 s: beat 4", 1.95, 4),
                beat("2.35 s: beat 5, the clock fades in", 2.35, 5, {"totaltimer"}),
                beat("3.1 s: beat 6", 3.1, 6),
                beat("3.5 s: beat 7", 3.5, 7),
                beat("3.9 s: beat 8, the HP bar fades in", 3.9, 8, {"hp", "hpbarmax", "hpbar", "statshp"}),
                beat("4.75 s: beat 9", 4.75, 9),
                beat("5.05 s: beat 10", 5.05, 10),
                beat("5.45 s: beat 11, the buttons fade in", 5.45, 11, {"Fight", "Act", "Item", "Mercy"}),
                beat("5.95 s: beat 12, the box and the soul", 5.95, 12),
                step_link("6.5 s: tollvek to the middle", after(6.5), state_is(13),
                          [](ovs_normal& w) {
                              w.state = 14;
                              if (w.tollvek) w.expo()->tween_ref(w.tollvek->position.x, 0.0, 1.5);
                          }),
            });
    t.window("0.1-6.4 s: \"menu\" skips the intro to 6.4 s", win("(0.1, 6.4)"), skip);
}

}  // namespace qm::game
