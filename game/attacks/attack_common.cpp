/*
 * Provides the small helpers attack objects are assembled from: child nodes that free their owner,
 * hit polygons, directions, colour changes, tween shortcuts and two shared random streams.
 * Handlers are connected through on(), which ties them to the owner's life and skips an owner
 * already queued for deletion. A time-out that comes after a screen exit therefore does nothing
 * more.
 */
#include "game/attacks/attack_common.h"

#include <cmath>

#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/scene/visible_on_screen_notifier_2d.h"

namespace qm::game {

VisibleOnScreenNotifier2D* add_exit_notifier(Node& parent, Node& owner, Rect2 rect, std::string name) {
    auto* n = parent.make_child<VisibleOnScreenNotifier2D>(std::move(name));
    n->rect = rect;
    Node* o = &owner;
    on(n->screen_exited, owner, [o] { o->queue_free(); });
    return n;
}

Timer* add_lifetime_timer(Node& owner, std::string name) {
    // The 1.0 is only a starting value; start_timer() replaces it with the real duration.
    auto* t = owner.make_child<Timer>(std::move(name), 1.0, true);
    Node* o = &owner;
    on(t->timeout, owner, [o] { o->queue_free(); });
    return t;
}

Area2D* add_hit_area(Node& parent, std::string name, std::vector<Vec2> polygon, std::string shape_name) {
    auto* a = parent.make_child<Area2D>(std::move(name));
    a->make_child<CollisionPolygon2D>(std::move(shape_name), std::move(polygon));
    return a;
}

// Looks at direct children only and returns the first polygon, or null when there is none.
CollisionPolygon2D* hit_shape(Area2D& area) {
    for (const auto& c : area.children())
        if (auto* p = dynamic_cast<CollisionPolygon2D*>(c.get())) return p;
    return nullptr;
}

std::vector<Vec2> rect_polygon(Vec2 p, Vec2 s) {
    // The corners go round the edge from the top left: position (10, 20) and size (4, 6) give (10,
    // 20), (14, 20), (14, 26), (10, 26).
    return {p, {p.x + s.x, p.y}, p + s, {p.x, p.y + s.y}};
}

void start_timer(Timer& t, double seconds) {
    // Negative durations, and NaN too, since it fails the comparison, become zero.
    t.wait_time = seconds > 0 ? seconds : 0;
    t.start();
}

void flip_warning_colour(Color& c) {
    const double a = c.a;
    // Exact comparison works because this function itself writes exact red; a nearly red tint
    // becomes pure red first. Opacity is kept.
    c = (c.r == 1 && c.g == 0 && c.b == 0) ? Color{1, 1, 0, a} : Color{1, 0, 0, a};
}

Vec2 along_local_y(double deg) { return Vec2::from_angle(deg_to_rad(deg + 90)); }
Vec2 along_local_x(double deg) { return Vec2::from_angle(deg_to_rad(deg)); }

void shift_hue(Color& c, double by) {
    double h = c.hue() + by;
    // Subtracting the floor wraps in both directions: 1.15 becomes 0.15, and -0.2 becomes 0.8.
    c.set_hue(h - std::floor(h));
}

Tween::PropertyStep<double>* tween_alpha(Tween& t, Node2D& n, double to, double duration) {
    // The step keeps a bare pointer, here and in the tweens below, so the node must outlive it.
    Node2D* p = &n;
    return t.tween_property<double>([p] { return p->modulate.a; }, [p](const double& v) { p->modulate.a = v; }, to,
                                    duration);
}

Tween::PropertyStep<Vec2>* tween_position(Tween& t, Node2D& n, Vec2 to, double duration) {
    Node2D* p = &n;
    return t.tween_property<Vec2>([p] { return p->position; }, [p](const Vec2& v) { p->position = v; }, to, duration);
}

Tween::PropertyStep<double>* tween_rotation(Tween& t, Node2D& n, double to, double duration) {
    Node2D* p = &n;
    // Degrees are tweened as plain numbers, not by the shorter way round: from 350 to 10 the node
    // turns back through 180.
    return t.tween_property<double>([p] { return p->rotation_degrees; },
                                    [p](const double& v) { p->rotation_degrees = v; }, to, duration);
}

Tween::PropertyStep<Vec2>* tween_scale(Tween& t, Node2D& n, Vec2 to, double duration) {
    Node2D* p = &n;
    return t.tween_property<Vec2>([p] { return p->scale; }, [p](const Vec2& v) { p->scale = v; }, to, duration);
}

Random& attack_gameplay_random() {
    // One stream serves all callers, so an extra draw anywhere shifts the later ones. Keep the
    // reference: a copy would repeat the same numbers.
    static Random r(0xa77ac4);
    return r;
}

Random& attack_cosmetic_random() {
    static Random r(0xc05e71c);
    return r;
}

}  // namespace qm::game
