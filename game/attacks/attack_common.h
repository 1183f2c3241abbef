#pragma once
// What every attack object shares: freeing on leaving the screen, lifetime
// timers, hit areas, the red and yellow warning flash, facing directions.
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/node2d.h"
#include "engine/core/random.h"
#include "engine/core/timer.h"
#include "engine/core/tween.h"
#include "engine/math/rect2.h"
#include "game/battle/battle_clock.h"

namespace qm {
class Area2D;
class CollisionPolygon2D;
class VisibleOnScreenNotifier2D;
}

namespace qm::game {

// Connects a notice to a handler that runs only while `owner` lives and is
// not already on its way out: a freed object's callbacks never run.
template <class... A, class F>
void on(Signal<A...>& s, Node& owner, F f) {
    Node* o = &owner;
    s.connect(owner.life(), [o, f = std::move(f)](const A&... a) mutable {
        if (o->is_queued_for_deletion()) return;
        if constexpr (std::is_invocable_v<F&, const A&...>) f(a...);
        else f();
    });
}

// Tweens a node's opacity from wherever it stands when the step starts.
Tween::PropertyStep<double>* tween_alpha(Tween& t, Node2D& n, double to, double duration);
// Tweens a node's position, rotation or scale the same way.
Tween::PropertyStep<Vec2>* tween_position(Tween& t, Node2D& n, Vec2 to, double duration);
Tween::PropertyStep<double>* tween_rotation(Tween& t, Node2D& n, double to, double duration);
Tween::PropertyStep<Vec2>* tween_scale(Tween& t, Node2D& n, Vec2 to, double duration);

// An on-screen notifier child of `parent` whose screen exit frees `owner`.
VisibleOnScreenNotifier2D* add_exit_notifier(Node& parent, Node& owner, Rect2 rect,
                                             std::string name = "VisibleOnScreenNotifier2D");

// A one-shot timer child whose time-out frees `owner`; the creator starts it.
Timer* add_lifetime_timer(Node& owner, std::string name);

// An overlap area with one polygon shape. The shape is named as the soul's
// red hit expects it ("CollisionPolygon2D") unless told otherwise.
Area2D* add_hit_area(Node& parent, std::string name, std::vector<Vec2> polygon,
                     std::string shape_name = "CollisionPolygon2D");
CollisionPolygon2D* hit_shape(Area2D& area);

// A rectangle polygon from its top-left corner and size.
std::vector<Vec2> rect_polygon(Vec2 pos, Vec2 size);

// Starts a timer with exactly this duration (zero fires on the next tick).
void start_timer(Timer& t, double seconds);

// The knives' warning flash: exact red becomes yellow, anything else red.
void flip_warning_colour(Color& c);

// The flight direction of an object that faces along its local y axis.
Vec2 along_local_y(double rotation_degrees);
// The flight direction of one that faces along its local x axis.
Vec2 along_local_x(double rotation_degrees);

// Turns a colour multiplier's hue by `by` (0..1 is one full turn), wrapping.
void shift_hue(Color& c, double by);

// The seeded streams of the attack objects: gameplay draws (hops, bounce
// sides, patterns, star scatter) never share a stream with cosmetic ones
// (rattles, jitters).
Random& attack_gameplay_random();
Random& attack_cosmetic_random();

}  // namespace qm::game
