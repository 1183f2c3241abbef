// What the old-version wave makes, read from each object as it joins its
// layer: every spawner's and step's first objects with their arguments, and
// the figures' poses and places along the song.
#include <cmath>
#include <optional>

#include "engine/render/nodes/animated_sprite_2d.h"
#include "game/attacks/bone_1.h"
#include "game/attacks/bullet_1_old.h"
#include "game/attacks/knife.h"
#include "game/attacks/platform.h"
#include "game/attacks/vuld_blaster.h"
#include "tests/game/old_version/old_fixture.h"

using namespace qm;
using namespace qm::game;
using qm::test::OldBattle;

namespace {

// One object as the wave handed it over.
struct Made {
    std::string scene, layer;
    double song = 0;
    // The box moves during the song, so its centre is kept with each object; box-relative rows are
    // measured from this one and not from the box's place at the end.
    Vec2 B, soul;  // the box's centre and the soul's place at that moment
    Vec2 at, scale;
    double rot = 0;
    std::string hue;  // "Orange", "Cyan", "Red" or ""
    Color colour;
    // skulls
    Vec2 c_pos;
    double c_rot = 0, speed = 0, holdfire = 0, gw_timer = 0, to_pos_timer = 0;
    Ease tp_type1 = Ease::Out;
    Trans tp_type2 = Trans::Linear;
    bool sounds = true;
    // bullets, platforms, bones
    Vec2 velocity;
    double lifetime = 0, alpha = 1, size = 0;
    int mode = -1;
    // knives
    Vec2 pos;
    // `aim` is the knife's own `rot` member, while `rot` above is the rotation of its node. The
    // two differ by half a turn.
    double aim = 0, timer = 0;
    bool warn = true;
    // The scene frees the object while this record stays, so `life` has to be asked before the
    // pointer is followed.
    Node* node = nullptr;
    std::weak_ptr<void> life;
};

// The fixture owns the list, and the noted objects reach it through the global pointer below,
// since the scene factories are given only a scene name.
struct Watch {
    OldBattle* battle = nullptr;
    std::vector<Made> made;
};
Watch* watch = nullptr;

// The first group that matches wins, and an object in none of the three gives an empty string.
std::string hue_of(const Node& n) {
    for (const char* h : {"Orange", "Cyan", "Red"})
        if (n.is_in_group(h)) return h;
    return "";
}

// An attack of the battle's own kind that notes itself as it joins its layer.
template <class T>
class Noted : public T {
public:
    explicit Noted(std::string scene) : scene_(std::move(scene)) {}

protected:
    void ready() override {
        // Reading comes before T::ready(), so the record holds what the wave set and not what the
        // object's own start makes of it. With no watch set, the object behaves as usual and
        // nothing is noted.
        if (watch) watch->made.push_back(read());
        T::ready();
    }

private:
    Made read() {
        Made m;
        m.scene = scene_;
        m.layer = this->parent()->name();
        m.song = watch->battle->song();
        m.B = watch->battle->box()->position;
        m.soul = watch->battle->g->death.position;
        m.at = this->position;
        m.rot = this->rotation_degrees;
        m.scale = this->scale;
        m.hue = hue_of(*this);
        m.colour = this->modulate;
        m.node = this;
        m.life = this->life();
        // The branches are chosen at compile time because each class has members the others lack.
        // `speed` also differs in type: a number for skulls and knives, a vector for bones,
        // bullets and platforms, which therefore goes into `velocity`.
        if constexpr (std::is_base_of_v<vuld_blaster, T>) {
            m.c_pos = this->c_pos;
            m.c_rot = this->c_rot;
            m.speed = this->speed;
            m.holdfire = this->holdfire;
            m.gw_timer = this->gw_timer;
            m.to_pos_timer = this->to_pos_timer;
            m.tp_type1 = this->tp_type1;
            m.tp_type2 = this->tp_type2;
            m.sounds = this->sounds;
        } else if constexpr (std::is_base_of_v<knife, T>) {
            m.pos = this->pos;
            m.aim = this->rot;
            m.timer = this->timer;
            m.speed = this->speed;
            m.warn = this->warn;
        } else if constexpr (std::is_base_of_v<bone_1, T>) {
            m.velocity = this->speed;
            m.size = this->size;
            m.mode = this->mode;
        } else {
            m.velocity = this->speed;
        }
        return m;
    }
    std::string scene_;
};

class OldSpawns : public OldBattle {
protected:
    void SetUp() override {
        w.battle = this;
        // The pointer is set before the battle opens, so no object can join a layer unwatched by
        // way of a null pointer.
        watch = &w;
        open(8, {}, true);
        untouchable();
        auto* table = root->get<ResourceTable>("res_preloader");
        // The unused pointer argument only tells the lambda its type T. The name is captured as a
        // bare pointer, which holds because the callers pass string literals.
        auto note = [table]<class T>(const char* scene, T*) {
            table->set_scene(scene, [scene] { return std::make_unique<Noted<T>>(scene); });
        };
        // Entries are replaced after open(), because the resource table belongs to the scene that
        // open() makes. The wave's first attacks come much later in the song.
        note("vuld_blaster", static_cast<vuld_blaster*>(nullptr));
        note("vuld_blaster2", static_cast<vuld_blaster*>(nullptr));
        note("bullet1", static_cast<bullet_1_old*>(nullptr));
        note("plat2", static_cast<platform_old*>(nullptr));
        note("bone_1", static_cast<bone_1*>(nullptr));
        note("knife", static_cast<knife*>(nullptr));
    }
    // The watch lives inside the fixture, so the global pointer must not outlast it.
    void TearDown() override { watch = nullptr; }

    // Steps to `seconds`, noting the lifetime each new object was started with
    // and its scale and opacity at the end of its first frame (the wave may
    // set them just after adding it).
    void play_to(double seconds) {
        // Ends on the first frame past `seconds` and does nothing if the song is already there, so
        // times can only go forward. They have to lie within the 120 s of the silent song.
        while (song() <= seconds) {
            std::size_t before = w.made.size();
            step();
            for (std::size_t i = before; i < w.made.size(); ++i) {
                Made& m = w.made[i];
                // An object may be made and freed within one step, and then its node can no longer
                // be read.
                if (m.life.expired()) continue;
                m.alpha = static_cast<Node2D*>(m.node)->modulate.a;
                m.scale = static_cast<Node2D*>(m.node)->scale;
                Timer* lt = nullptr;
                if (auto* b = dynamic_cast<bullet_1_old*>(m.node)) lt = b->lt;
                if (auto* p = dynamic_cast<platform_old*>(m.node)) lt = p->lt;
                // Only a running timer counts. An object started without one keeps a lifetime of
                // 0, which the checks on the side bullets rely on.
                if (lt && !lt->is_stopped()) m.lifetime = lt->wait_time;
            }
        }
    }
    // The objects of `scene` made in the first frame at or past `from` that made any.
    std::vector<Made> first(const char* scene, double from) const {
        std::vector<Made> out;
        // Objects are listed in the order they were made. The first match fixes the song time, and
        // the first match with another time ends the group. Times are compared exactly, since all
        // objects of one frame read the same clock.
        for (const Made& m : w.made) {
            if (m.scene != scene || m.song < from - 1e-9) continue;
            if (!out.empty() && m.song != out[0].song) break;
            out.push_back(m);
        }
        return out;
    }

    Watch w;
};

// One frame, and the rounding of song times summed from frames.
constexpr double kFrame = 1 / 60.0 + 1e-6;

// Box-relative places are sums of doubles, so they are compared with a margin and not for
// equality.
bool near(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < 1e-6 && std::abs(a.y - b.y) < 1e-6; }

// The one of `made` that starts at `at`.
std::optional<Made> starting_at(const std::vector<Made>& made, Vec2 at) {
    // Only the first match is returned. Two objects that start at one place have to be told apart
    // by the caller.
    for (const Made& m : made)
        if (near(m.at, at)) return m;
    return std::nullopt;
}

// A skull's row: from, start rotation, to, final rotation, scale, speed, holdfire
// (gw_timer and the approach keep their defaults unless given).
struct Skull {
    // `from` and `rot` are where the skull appears, `to` and `c_rot` where it comes to rest. The
    // defaults stand for rows that do not set their own timing.
    Vec2 from;
    double rot;
    Vec2 to;
    double c_rot;
    Vec2 scale;
    double speed, holdfire, gw_timer = 0.5, to_pos_timer = 0.8;
    Ease ease = Ease::Out;
    Trans trans = Trans::Expo;
};

// `shift` moves both the start and the resting place, so a box-relative row is checked by passing
// the box's centre.
void expect_skull(const std::vector<Made>& made, const Skull& s, Vec2 shift = {}) {
    std::optional<Made> m = starting_at(made, s.from + shift);
    ASSERT_TRUE(m) << "a skull from " << s.from.x << ", " << s.from.y;
    EXPECT_EQ(m->layer, "not_in_box");
    EXPECT_DOUBLE_EQ(m->rot, s.rot);
    EXPECT_TRUE(near(m->c_pos, s.to + shift)) << m->c_pos.x << ", " << m->c_pos.y;
    EXPECT_DOUBLE_EQ(m->c_rot, s.c_rot);
    EXPECT_EQ(m->scale, s.scale);
    EXPECT_DOUBLE_EQ(m->speed, s.speed);
    EXPECT_DOUBLE_EQ(m->holdfire, s.holdfire);
    EXPECT_DOUBLE_EQ(m->gw_timer, s.gw_timer);
    EXPECT_DOUBLE_EQ(m->to_pos_timer, s.to_pos_timer);
    EXPECT_EQ(m->tp_type1, s.ease);
    EXPECT_EQ(m->tp_type2, s.trans);
    EXPECT_FALSE(m->sounds);
}

// A bullet's or platform's row: start (box-relative when `boxed`), rotation,
// velocity and lifetime.
struct Mover {
    // Unlike a skull, a mover has no resting place: it keeps its velocity until its lifetime ends.
    Vec2 at;
    double rot;
    Vec2 velocity;
    double lifetime;
};

void expect_mover(const std::vector<Made>& made, const Mover& r, const char* layer, Vec2 shift = {}) {
    std::optional<Made> m = starting_at(made, r.at + shift);
    ASSERT_TRUE(m) << "one from " << r.at.x << ", " << r.at.y;
    EXPECT_EQ(m->layer, layer);
    EXPECT_DOUBLE_EQ(m->rot, r.rot);
    EXPECT_TRUE(near(m->velocity, r.velocity));
    EXPECT_DOUBLE_EQ(m->lifetime, r.lifetime);
}

}  // namespace

TEST_F(OldSpawns, EveryRowMakesItsObjectsWithTheTablesArguments) {
    // The whole stretch is played once and recorded; the blocks below only read the record, so
    // their order does not matter.
    play_to(97.0);
    const char* AL = "AttacksLayer";

    {
        SCOPED_TRACE("20.1-25.2 s: skulls straight down");
        auto made = first("vuld_blaster", 20.1);
        ASSERT_EQ(made.size(), 1u);
        EXPECT_NEAR(made[0].song, 20.1, kFrame);
        expect_skull(made, {{0, -320}, -90, {0, -60}, 90, {1.8, 1.8}, 500, 0.25});
    }
    {
        SCOPED_TRACE("20.2-25.7 s: orange and blue bullets fall");
        auto made = first("bullet1", 20.2);
        ASSERT_EQ(made.size(), 2u);
        expect_mover(made, {{-50, -20}, 90, {0, 155}, 1.25}, AL);
        expect_mover(made, {{50, -20}, -90, {0, 155}, 1.25}, AL);
        // The right-hand bullet is turned by -90 instead of 90 and mirrored, so the pair is
        // symmetrical although both fall.
        EXPECT_EQ(starting_at(made, {50, -20})->scale.x, -1);
        EXPECT_EQ(starting_at(made, {-50, -20})->scale.x, 1);
        // Each is orange or blue, with the group that goes with its colour.
        int orange = 0, blue = 0;
        for (const Made& m : w.made)
            if (m.scene == "bullet1" && m.song < 25.7) {
                // A bullet is counted only if group and colour agree, so a wrong pairing shows up
                // as a total that is too low.
                orange += m.hue == "Orange" && m.colour == Color::rgb8(255, 147, 0);
                blue += m.hue == "Cyan" && m.colour == Color::rgb8(0, 200, 255);
            }
        EXPECT_GT(orange, 5);
        EXPECT_GT(blue, 5);
        // The last pair before 25.7 s comes at 20.2 + 13 * 0.4 = 25.4 s, which makes 14 pairs.
        EXPECT_EQ(orange + blue, 2 * 14);  // every 0.4 s from 20.2 s
    }
    {
        SCOPED_TRACE("26-31.4 s: beams across the box at y 75");
        auto made = first("vuld_blaster", 26.0);
        ASSERT_EQ(made.size(), 2u);
        EXPECT_NEAR(made[0].song, 26.0, kFrame);
        // This finds the first of the two skulls, the one that goes to the left side; the second
        // is checked by index below.
        expect_skull(made, {{0, -320}, -90, {-200, 75}, 0, {1.8, 1.8}, 500, 0.25});
        // Both start at one place: the second one is told by its turn.
        EXPECT_DOUBLE_EQ(made[1].rot, 90);
        EXPECT_TRUE(near(made[1].c_pos, {200, 75}));
        EXPECT_DOUBLE_EQ(made[1].c_rot, 180);
    }
    {
        SCOPED_TRACE("26.6-31.4 s: bullets across in four lanes");
        auto made = first("bullet1", 26.6);
        ASSERT_EQ(made.size(), 4u);
        EXPECT_NEAR(made[0].song, 26.6, kFrame);
        // The lanes alternate: at y -10 and 95 the bullets go left, at 55 and 160 right. In 1.5 s
        // each covers 202.5 px, from 90 to past -90 on the far side.
        for (Mover r : {Mover{{90, 95}, 180, {-135, 0}, 1.5}, Mover{{90, -10}, 180, {-135, 0}, 1.5},
                        Mover{{-90, 160}, 0, {135, 0}, 1.5}, Mover{{-90, 55}, 0, {135, 0}, 1.5}})
            expect_mover(made, r, AL);
        for (const Made& m : made) EXPECT_EQ(m.hue, "");
    }
    {
        SCOPED_TRACE("32.4-39.4 s and 39.4-45.4 s: the two pinwheels");
        auto narrow = first("bullet1", 32.4);
        ASSERT_EQ(narrow.size(), 4u);
        // Each start is the one before turned by a quarter about the box's centre: (-60, -95),
        // (-95, 60), (60, 95), (95, -60).
        for (Mover r : {Mover{{-60, -95}, 90, {0, 155}, 1.5}, Mover{{-95, 60}, 0, {155, 0}, 1.5},
                        Mover{{60, 95}, -90, {0, -155}, 1.5}, Mover{{95, -60}, -180, {-155, 0}, 1.5}})
            expect_mover(narrow, r, AL, narrow[0].B);
        // The search starts just past 39.4 s, so a volley made at that very moment is not taken
        // for the first wide one. The wide wheel is not an exact turn: two bullets stand 90 off
        // the centre line and two 85.
        auto wide = first("bullet1", 39.41);
        ASSERT_EQ(wide.size(), 4u);
        for (Mover r : {Mover{{-90, -95}, 90, {0, 155}, 1.5}, Mover{{-95, 85}, 0, {155, 0}, 1.5},
                        Mover{{90, 95}, -90, {0, -155}, 1.5}, Mover{{95, -85}, -180, {-155, 0}, 1.5}})
            expect_mover(wide, r, AL, wide[0].B);
    }
    {
        SCOPED_TRACE("34.4 s: two thin skulls, 1.2 s apart");
        auto one = first("vuld_blaster2", 34.4);
        ASSERT_EQ(one.size(), 1u);
        EXPECT_NEAR(one[0].song, 34.4, kFrame);
        // The side is not fixed, so it is read from the first skull; the second one must take the
        // opposite side.
        double p = one[0].at.x;
        EXPECT_EQ(std::abs(p), 12);
        expect_skull(one, {{p, -320}, -90, {p, -60}, 90, {2, 1}, 500, 0.4});
        // Starting 0.1 s later skips the first skull, so the next one found is that of about 35.6
        // s.
        auto two = first("vuld_blaster2", 34.5);
        ASSERT_EQ(two.size(), 1u);
        EXPECT_NEAR(two[0].song - one[0].song, 1.2, kFrame);
        expect_skull(two, {{-p, -320}, -90, {-p, -60}, 90, {2, 1}, 500, 0.4});
    }
    {
        SCOPED_TRACE("39.9-45.1 s: a thin skull aimed at the soul");
        int seen = 0;
        for (const Made& m : w.made) {
            if (m.scene != "vuld_blaster2" || m.song < 39.9 || m.song >= 45.1) continue;
            ++seen;
            EXPECT_EQ(m.at.y, -320);
            EXPECT_LE(std::abs(m.at.x), 400);
            // The resting place is at least 90 px to one side, so a skull never stops in the
            // middle strip over the box.
            EXPECT_TRUE((m.c_pos.x >= -260 && m.c_pos.x <= -90) || (m.c_pos.x >= 90 && m.c_pos.x <= 260));
            EXPECT_LE(std::abs(m.c_pos.y), 200);
            // The vector runs from the soul to the resting place, and half a turn more points back
            // at the soul. A skull resting straight to the right has rot 0 and ends at 180, facing
            // left.
            Vec2 aim = m.c_pos - m.soul;
            EXPECT_NEAR(m.rot, std::atan2(aim.y, aim.x) * 180 / M_PI, 1e-9);
            EXPECT_NEAR(m.c_rot, m.rot + 180, 1e-9);
            EXPECT_EQ(m.scale, Vec2(2, 1));
            EXPECT_DOUBLE_EQ(m.speed, 500);
            EXPECT_DOUBLE_EQ(m.holdfire, 0.25);
        }
        // Eight gaps of 0.65 s make 5.2 s, exactly the length of the window, so with slightly
        // longer gaps a ninth skull would fall outside it.
        EXPECT_EQ(seen, 8);  // more than 0.65 s apart from 39.9 s
    }
    {
        SCOPED_TRACE("46.3-58.3 s: bullets from the top-left corner");
        auto made = first("bullet1", 46.3);
        ASSERT_EQ(made.size(), 2u);
        EXPECT_NEAR(made[0].song, 46.3, kFrame);
        Vec2 B = made[0].B;
        expect_mover(made, {{-145, -110}, 90, {0, 155}, 1.5}, AL, B);
        expect_mover(made, {{-115, 85}, 0, {155, 0}, 1.5}, AL, B);
    }
    {
        SCOPED_TRACE("46.6-58 s: platforms, low and high");
        auto low = first("plat2", 46.6);
        ASSERT_EQ(low.size(), 1u);
        EXPECT_NEAR(low[0].song, 46.6, kFrame);
        expect_mover(low, {{125, 80}, 0, {-135, 0}, 2.0}, AL, low[0].B);
        // The search starts after the low platform, so it finds the next one, which must be the
        // high one.
        auto high = first("plat2", low[0].song + 0.1);
        ASSERT_EQ(high.size(), 1u);
        expect_mover(high, {{125, -110}, 0, {-135, 0}, 2.0}, AL, high[0].B);
        auto bone = first("bone_1", 46.6);
        ASSERT_EQ(bone.size(), 1u);
        // The blue bone comes in the same frame as the high platform, not the low one, so equal
        // song times are asked for.
        EXPECT_EQ(bone[0].song, high[0].song);
        EXPECT_EQ(bone[0].hue, "Cyan");
        EXPECT_EQ(bone[0].colour, Color::rgb8(0, 200, 255));
        EXPECT_DOUBLE_EQ(bone[0].size, 20);
        EXPECT_EQ(bone[0].mode, 0);
        EXPECT_DOUBLE_EQ(bone[0].rot, 0);
        EXPECT_TRUE(near(bone[0].velocity, {-135, 0}));
        // The bone hangs from the top edge: half of the 170 px box height, less 4, puts it 81
        // above the centre.
        EXPECT_TRUE(near(bone[0].at, bone[0].B + Vec2{125, 4 - 170 / 2.0}));
    }
    {
        SCOPED_TRACE("59-70 s: platforms from both sides between bones");
        auto plats = first("plat2", 59.0);
        ASSERT_EQ(plats.size(), 4u);
        EXPECT_GT(plats[0].song, 59.3);  // the shared counter was reset before 58.3 s
        Vec2 B = plats[0].B;
        // Two platforms come from each side at the same two heights. At 135 px a second for 2.5 s
        // they cover 337.5 px, from 165 to just past -165.
        for (Mover r : {Mover{{165, 35}, 0, {-135, 0}, 2.5}, Mover{{165, -35}, 0, {-135, 0}, 2.5},
                        Mover{{-165, 35}, 0, {135, 0}, 2.5}, Mover{{-165, -35}, 0, {135, 0}, 2.5}})
            expect_mover(plats, r, AL, B);
        auto bones = first("bone_1", 59.0);
        ASSERT_EQ(bones.size(), 2u);
        double h = 170;
        // Both bones start on the left and move right together, one at the bottom edge turned by
        // 180 and one at the top edge, 81 px from the centre either way.
        for (auto [at, rot] : {std::pair{Vec2{-172, h / 2 - 4}, 180.0}, std::pair{Vec2{-172, 4 - h / 2}, 0.0}}) {
            std::optional<Made> b = starting_at(bones, B + at);
            ASSERT_TRUE(b);
            EXPECT_DOUBLE_EQ(b->rot, rot);
            EXPECT_DOUBLE_EQ(b->size, 22);
            EXPECT_EQ(b->mode, 0);
            EXPECT_EQ(b->hue, "");
            EXPECT_TRUE(near(b->velocity, {135, 0}));
        }
    }
    {
        SCOPED_TRACE("60-70.4 s: skulls from both sides at the soul's height");
        auto made = first("vuld_blaster", 60.0);
        ASSERT_EQ(made.size(), 2u);
        EXPECT_NEAR(made[0].song, 60.0, kFrame);
        // The height is the soul's at the moment of the spawn, so it is taken from the record and
        // not from the soul's place at the end.
        double y = made[0].soul.y;
        expect_skull(made, {{-420, y}, -90, {-240, y}, 0, {2, 2}, 500, 0.01, 1.0});
        expect_skull(made, {{420, y}, 90, {240, y}, 180, {2, 2}, 500, 0.01, 1.0});
    }
    {
        SCOPED_TRACE("72.9-93 s: bullets from the sides in all directions");
        auto made = first("bullet1", 72.9);
        ASSERT_EQ(made.size(), 2u);
        EXPECT_NEAR(made[0].song, 72.9, kFrame);
        for (const Made& m : made) {
            EXPECT_EQ(m.layer, "not_in_box");
            EXPECT_TRUE((m.at.x >= -260 && m.at.x <= -220) || (m.at.x >= 220 && m.at.x <= 260));
            EXPECT_TRUE(m.at.y >= 35 && m.at.y <= 115);
            // These bullets fly a quarter turn off their rotation, unlike the earlier ones, which
            // fly along it: a rotation of 90 means straight right at 225 px a second.
            double r = m.rot - 90;
            EXPECT_NEAR(m.velocity.x, 225 * std::cos(r * M_PI / 180), 1e-9);
            EXPECT_NEAR(m.velocity.y, 225 * std::sin(r * M_PI / 180), 1e-9);
            EXPECT_DOUBLE_EQ(m.lifetime, 0);  // no lifetime: they leave the screen or are cleared
            EXPECT_LT(m.alpha, 0.05);         // they fade in from nothing
        }
        // Opposite signs give a negative product, whichever of the two was made first.
        EXPECT_LT(made[0].at.x * made[1].at.x, 0);  // one from each side
    }
    {
        SCOPED_TRACE("87.2 s and 88.5 s: the skeletons' shots from the left");
        auto one = first("vuld_blaster", 87.2);
        ASSERT_EQ(one.size(), 1u);
        EXPECT_NEAR(one[0].song, 87.2, kFrame);
        // One row serves both shots: the approach takes 0.3 s with a quadratic ease in place of
        // the default 0.8 s. The later pair uses the same row, 50 px above and below the box's
        // centre.
        Skull from_left{{-420, 0}, -90, {-240, 0}, 0, {2, 2}, 200, 0.3, 0.5, 0.3, Ease::In, Trans::Quad};
        expect_skull(one, from_left, one[0].B);
        auto two = first("vuld_blaster2", 88.5);
        ASSERT_EQ(two.size(), 2u);
        EXPECT_NEAR(two[0].song, 88.5, kFrame);
        for (double dy : {50.0, -50.0}) expect_skull(two, from_left, two[0].B + Vec2{0, dy});
    }
    {
        SCOPED_TRACE("95.6 s: two volleys of red knives");
        std::vector<double> pairs;
        for (const Made& m : w.made) {
            if (m.scene != "knife") continue;
            // Knives of one frame share a song time, so a new time is kept only when it differs
            // from the last.
            if (pairs.empty() || m.song != pairs.back()) pairs.push_back(m.song);
            bool left = m.at.x < 0;
            // The left knife flies 8 px above the soul's height and the right one 8 px below, so
            // their lanes do not coincide.
            EXPECT_TRUE(near(m.at, {left ? -200.0 : 200.0, m.soul.y + (left ? -8 : 8)}));
            EXPECT_TRUE(near(m.pos, m.at));
            EXPECT_EQ(m.scale, Vec2(left ? -2 : 2, 2));
            EXPECT_DOUBLE_EQ(m.rot, left ? 90 : 270);
            EXPECT_DOUBLE_EQ(m.aim, left ? 270 : 90);
            EXPECT_DOUBLE_EQ(m.timer, 0.5);
            EXPECT_DOUBLE_EQ(m.speed, 50);
            EXPECT_FALSE(m.warn);
            EXPECT_EQ(m.hue, "Red");
            EXPECT_EQ(m.colour, Color(1, 0, 0));
        }
        ASSERT_EQ(pairs.size(), 6u);
        EXPECT_NEAR(pairs[0], 95.6, kFrame);
        // Each volley is three moments 0.1 s apart, and the second volley starts 0.7 s after the
        // first.
        const double after[] = {0, 0.1, 0.2, 0.7, 0.8, 0.9};
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(pairs[i] - pairs[0], after[i], kFrame) << i;
    }
}

namespace {
// A figure's pose at a song time: its place, opacity, face and sway.
struct Pose {
    double at;
    const char* fig;
    Vec2 place;
    double alpha;
    int face;  // head frame (kelvo, tolv) or body frame (veyra); -1 not checked
    int anim;
};
}  // namespace

TEST_F(OldSpawns, TheFiguresStepAlongTheSong) {
    // The rows must stay sorted by time, because play_to() cannot go back. Rows with the same time
    // are checked in the same frame, as no step is taken between them.
    const Pose rows[] = {
        {5.1, "kelvo", {0, -7}, 1, -1, 0},
        {17.5, "tolv", {-120, -7}, 1, 1, 0},
        {17.5, "veyra", {118, -7}, 1, 0, 0},
        {19.9, "kelvo", {0, -7}, 1, 3, 0},
        {19.9, "tolv", {-120, -7}, 1, 2, 0},
        {19.9, "veyra", {118, -7}, 1, 1, 0},
        {21.8, "kelvo", {-90, -7}, 1, 1, 1},
        {21.8, "tolv", {-500, -7}, 0, 1, 1},
        {21.8, "veyra", {100, -7}, 1, 2, 1},
        {34.0, "kelvo", {-500, -7}, 0, 1, 1},
        {34.0, "tolv", {-90, -7}, 1, 1, 1},
        {47.8, "kelvo", {0, -22}, 1, 1, 1},
        {47.8, "tolv", {-500, -22}, 0, 1, 1},
        {47.8, "veyra", {130, -22}, 0.25, 1, 1},
        {60.8, "kelvo", {0, -22}, 1, 2, 1},
        {60.8, "veyra", {500, -22}, 0, 1, 1},
        {72.9, "kelvo", {-500, -22}, 0, 0, 1},
        {74.6, "veyra", {0, -22}, 1, 0, 1},
        {95.7, "veyra", {0, -22}, 1, 1, 1},
    };
    for (const Pose& p : rows) {
        play_to(p.at);
        SCOPED_TRACE(std::to_string(p.at) + " s " + p.fig);
        figure* f = fig(p.fig);
        EXPECT_NEAR(f->position.x, p.place.x, 1e-6);
        EXPECT_NEAR(f->position.y, p.place.y, 1e-6);
        EXPECT_NEAR(f->modulate.a, p.alpha, 1e-6);
        EXPECT_EQ(f->anim, p.anim);
        // The name is turned into a std::string first because comparing two char pointers would
        // compare addresses.
        const char* face = std::string(p.fig) == "veyra" ? "body" : "head";
        if (p.face >= 0) {
            EXPECT_EQ(f->get<AnimatedSprite2D>(face)->frame(), p.face);
        }
    }
}

// The skeletons' last visit shares the handles t1 and t2: each is stopped
// before it takes the next move, so kelvo halts where tolv's entrance finds
// him and his fade halts when tolv's begins.
TEST_F(OldSpawns, TheCornerBulletIsEasedIntoItsLane) {
    play_to(46.32);
    auto made = first("bullet1", 46.3);
    ASSERT_EQ(made.size(), 2u);
    std::optional<Made> fall = starting_at(made, made[0].B + Vec2{-145, -110});
    ASSERT_TRUE(fall);
    // The bullet lives 1.5 s, so after 1.05 s it is still there to be read.
    play_to(fall->song + 1.05);
    ASSERT_FALSE(fall->life.expired());
    // It started 145 left of the box's centre and has been moved 40 px to the right while falling,
    // to 105 left of it.
    EXPECT_NEAR(static_cast<Node2D*>(fall->node)->position.x, made[0].B.x - 105, 1e-6);
}

TEST_F(OldSpawns, EachNamedHandleStopsBeforeItTakesTheNextMove) {
    play_to(86.45);
    EXPECT_EQ(fig("kelvo")->modulate.a, 1);  // kelvo peeks in, seen at once
    EXPECT_EQ(fig("kelvo")->get<AnimatedSprite2D>("head")->frame(), 1);
    // The last moment before tolv's entrance takes over the handle: kelvo is well on his way out,
    // past -400, but has not reached -500.
    play_to(87.69);
    double kelvo_x = fig("kelvo")->position.x;
    EXPECT_LT(kelvo_x, -400);
    play_to(87.75);
    double halted = fig("kelvo")->position.x;
    EXPECT_GT(halted, -500 + 1);
    play_to(88.45);
    // Exact equality is meant: once the move is stopped nothing else changes his place, while a
    // move still running would have carried him on to -500.
    EXPECT_EQ(fig("kelvo")->position.x, halted);
    EXPECT_NEAR(fig("tolv")->position.x, -150, 2.5);  // nearly in, by an exponential ease
    // The same check for the fade: the opacity still falls between 88.45 and 88.55 s, and the
    // value found then has to be unchanged two seconds later.
    double fading = fig("kelvo")->modulate.a;
    play_to(88.55);
    double stopped = fig("kelvo")->modulate.a;
    EXPECT_LT(stopped, fading);
    play_to(90.5);
    EXPECT_EQ(fig("kelvo")->modulate.a, stopped);
    // Tolv's own moves on the same handles run to their end, so only kelvo is left halfway.
    EXPECT_NEAR(fig("tolv")->position.x, -500, 1e-6);
    EXPECT_NEAR(fig("tolv")->modulate.a, 0, 1e-6);
}
