/*
 * Builds a battle's whole node tree from one BattleConfig, with small helpers for sounds, blocks,
 * labels, walls, figures, the HUD and the soul. The resource table is filled first, because the
 * HUD and the soul take their sound streams from it while they are built. Parents own their
 * children through unique_ptr; raw pointers kept beside that link the dispatcher to the camera and
 * table, the box to its clip layer and the HUD to the music player. Hooks in the description can
 * replace the root, battle node, HUD or soul, or add to the tree.
 */
#include "game/battle/battle_scene.h"

#include "engine/audio/audio_player.h"
#include "engine/core/timer.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_body_2d.h"
#include "engine/render/nodes/animated_sprite_2d.h"
#include "engine/render/nodes/back_buffer_copy.h"
#include "engine/render/nodes/canvas_layer.h"
#include "engine/render/nodes/clip_rect_2d.h"
#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/rich_text_label.h"
#include "engine/render/nodes/sprite_2d.h"
#include "game/art/battle/battle_art.h"
#include "game/art/battle/figures_art.h"
#include "game/battle/attacks.h"
#include "game/battle/battle.h"
#include "game/battle/battle_resources.h"
#include "game/battle/battle_texts.h"
#include "game/battle/box.h"
#include "game/battle/camera.h"
#include "game/battle/figure.h"
#include "game/battle/player.h"
#include "game/battle/ui.h"

namespace qm::game {

namespace {
// Collision layers: walls and platforms stop the soul; the box's inner body
// is for attacks that collide with the box; hit areas meet the soul's Hitbox.
constexpr std::uint32_t kWalls = 1u << 0;
constexpr std::uint32_t kBoxInside = 1u << 3;
constexpr std::uint32_t kAllLayers = 0xffffffffu;

constexpr Color kFrameColour = Color::white();
constexpr Color kBarMax{0.55, 0.0, 0.0};
constexpr Color kBarKr{1.0, 0.0, 1.0};
constexpr Color kBarHp{1.0, 1.0, 0.0};
constexpr Color kButtonOrange = Color::rgb8(255, 127, 0);

// The node name and the stream name are separate, so a node can keep the name scripts look for
// while it plays another stream.
std::unique_ptr<AudioPlayer> sound(ResourceTable& t, const char* node_name, const char* stream_name) {
    auto p = std::make_unique<AudioPlayer>(node_name);
    p->set_stream(t.get<AudioStream>(stream_name));
    return p;
}

// The pixel texture is tinted by `modulate` and stretched by `scale`, so `scale` serves as the
// block's width and height.
std::unique_ptr<Sprite2D> block(const char* name, Color c, Vec2 scale, Vec2 at = {}) {
    auto s = std::make_unique<Sprite2D>(name, art::pixel_texture());
    s->modulate = c;
    s->scale = scale;
    s->position = at;
    return s;
}

std::unique_ptr<RichTextLabel> label(const char* name, Vec2 at, int size = 20) {
    auto l = std::make_unique<RichTextLabel>(name);
    l->position = at;
    l->font_size = size;
    l->fit_content = true;
    return l;
}

// Shape and sprite are both 1 x 1, so the scale that place_box_walls sets is the wall's size for
// collision and picture alike. The mask is 0 because the wall looks for nothing itself; the soul's
// mask finds it.
std::unique_ptr<StaticBody2D> wall(const char* name) {
    auto w = std::make_unique<StaticBody2D>(name);
    w->collision_layer = kWalls;
    w->collision_mask = 0;
    w->add_child(std::make_unique<CollisionShape2D>("CollisionShape2D", Shape2D::rectangle({1, 1})));
    w->add_child(block("Sprite2D", kFrameColour, {1, 1}));
    return w;
}

// The child names and paths here are the ones Box and place_box_walls look up; a child renamed on
// one side only is skipped there without a message. Sizes and positions of the parts are laid out
// by Box's physics step.
std::unique_ptr<Box> make_box() {
    auto box = std::make_unique<Box>();
    box->add_child(block("bgformask", Color::black(), {155, 155}));
    box->add_child(block("bg", Color::black(), {155, 155}));
    auto inside = std::make_unique<StaticBody2D>("CollisionBox");
    inside->collision_layer = kBoxInside;
    inside->collision_mask = 0;
    // A unit square centred on the origin, so the scale {w, h} gives the box's size: 155 x 155
    // puts the corners at 77.5 px either side of the centre.
    inside->add_child(std::make_unique<CollisionPolygon2D>(
        "CollisionPolygon2D", std::vector<Vec2>{{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}}));
    box->add_child(std::move(inside));
    for (const char* w : {"Left", "Right", "Top", "Down"}) box->add_child(wall(w));
    // A plain node in spite of its name: it only keeps the path "BackBufferCopy/Mask/..." under
    // which Box finds the two mask anchors.
    auto bbc = std::make_unique<Node2D>("BackBufferCopy");
    auto mask = std::make_unique<Node2D>("Mask");
    mask->add_child(std::make_unique<Node2D>("Top"));
    mask->add_child(std::make_unique<Node2D>("Down"));
    bbc->add_child(std::move(mask));
    box->add_child(std::move(bbc));
    return box;
}

// `F` is the figure's class, while `name` picks both the art and the layout of the parts. A name
// other than "kelvo" or "veyra" gets the third layout, whose two still pictures are always tolv's.
template <class F>
std::unique_ptr<F> make_figure(const char* name, Vec2 at) {
    auto f = std::make_unique<F>();
    f->position = at;
    auto part = [name](const char* p, Vec2 pos) {
        auto s = std::make_unique<AnimatedSprite2D>(p);
        s->set_sprite_frames(art::figure_frames(name, p));
        s->position = pos;
        return s;
    };
    auto picture = [](const char* n, const char* pic, Vec2 pos) {
        auto s = std::make_unique<Sprite2D>(n, art::figure_picture(pic));
        s->position = pos;
        return s;
    };
    // A std::string makes the comparisons below go by content; comparing the raw pointers would
    // compare addresses.
    std::string fig = name;
    if (fig == "kelvo") {
        f->add_child(part("legs", {0, -11}));
        f->add_child(part("torso", {-2, -42}));
        // Sweat hangs under the head and moves with it, so its place is relative to the head: {16,
        // -12} on a head at {-2, -82} is {14, -94} in the figure. It must be attached before the
        // head is moved into the figure, since `head` is null after that.
        auto head = part("head", {-2, -82});
        auto sweat = part("sweat", {16, -12});
        sweat->set_name("sweat");
        sweat->hide();
        head->add_child(std::move(sweat));
        f->add_child(std::move(head));
    } else if (fig == "veyra") {
        f->add_child(part("legs", {-3, -7}));
        auto torso = part("torso", {-3, -43});
        torso->add_child(picture("hand", "veyra/hand", {-20, 12}));
        f->add_child(std::move(torso));
        f->add_child(part("head", {-3, -96}));
    } else {
        f->add_child(picture("legs", "tolv/legs", {2, -15}));
        f->add_child(part("torso", {4, -75}));
        auto head = part("head", {0, -145});
        head->add_child(picture("ciga", "tolv/ciga", {8, 14}));
        auto sweat = part("sweat", {-16, -14});
        sweat->hide();
        head->add_child(std::move(sweat));
        f->add_child(std::move(head));
    }
    return f;
}

// The description's hook may supply another UI class, but the children added here are the same for
// either kind.
std::unique_ptr<UI> make_hud(ResourceTable& t, const BattleConfig& c) {
    auto ui = c.make_hud ? c.make_hud() : std::make_unique<UI>();
    ui->modulate.a = 0;  // the intro fades it in
    auto caption = [](const char* n, Vec2 at) {
        auto s = std::make_unique<AnimatedSprite2D>(n);
        s->set_sprite_frames(art::caption_frames(n));
        s->position = at;
        s->scale = {2, 2};
        return s;
    };
    ui->add_child(label("stats", {-250, 158}));
    ui->add_child(caption("hp", {-76, 170}));
    // The three bars get the same place and full width, so what lies below shows only where a bar
    // above it is shorter. That makes the order in which they are added matter: maximum, karma,
    // then HP.
    auto bar = [](const char* n, Color c) {
        auto r = std::make_unique<ColorRect>(n, Vec2{114.86, 21}, c);
        r->position = {-55, 160};
        return r;
    };
    ui->add_child(bar("hpbarmax", kBarMax));
    ui->add_child(bar("hpbarkr", kBarKr));
    ui->add_child(bar("hpbar", kBarHp));  // over the karma part
    ui->add_child(caption("kr", {80, 170}));
    ui->add_child(label("statshp", {99, 158}));
    ui->add_child(label("totaltimer", {210, 158}));
    ui->add_child(sound(t, "heal", "heal"));
    ui->add_child(sound(t, "menumove", "menumove"));
    ui->add_child(sound(t, "menuconfirm", "menuconfirm"));
    // The buttons' sprites are centred on their nodes. The outer two end 4 px
    // inside the 700 px wide black cover of a death, which hides them whole.
    double x = -291;
    for (const char* b : {"Fight", "Act", "Item", "Mercy"}) {
        auto button = std::make_unique<Node2D>(b);
        button->position = {x, 215};
        button->modulate = kButtonOrange;
        auto spr = std::make_unique<AnimatedSprite2D>("AnimatedSprite2D");
        spr->set_sprite_frames(art::button_frames(b));
        button->add_child(std::move(spr));
        ui->add_child(std::move(button));
        // Steps of 194 px from -291 give -291, -97, 97 and 291, a row centred on x = 0. A change
        // to the start or the step has to keep that balance.
        x += 194;
    }
    return ui;
}
}  // namespace

// `table` may be null, in which case the soul is built without its sound children. The soul's
// kind, names and hurt settings come from the description, so the fields are written before the
// sprite and hit area are made under the same names.
std::unique_ptr<player> make_soul(ResourceTable* table, const BattleConfig& c) {
    auto soul = c.make_soul ? c.make_soul() : std::make_unique<player>();
    soul->set_name(c.soul_name);
    soul->res_preloader = table;
    // With no hit table in the description, the soul keeps the one it was made with.
    if (c.hits) soul->hits = c.hits;
    soul->hurt_rule = c.hurt;
    soul->maxcooldown = c.invulnerable;
    soul->blink = c.blink;
    soul->slam_sound = c.slam_sound;
    soul->sprite_name = c.soul_sprite;
    soul->hitbox_name = c.soul_hitbox;
    soul->modulate = Color(1, 0, 0);
    // On no layer itself, the soul can't be found by another body's mask; its own mask makes it
    // meet the walls.
    soul->collision_layer = 0;
    soul->collision_mask = kWalls;
    auto spr = std::make_unique<AnimatedSprite2D>(c.soul_sprite);
    spr->set_sprite_frames(art::heart_frames());
    soul->add_child(std::move(spr));
    auto hb = std::make_unique<Area2D>(c.soul_hitbox);
    // The hit area works the same way, but with every layer in its mask, so an attack area may sit
    // on whichever layer it likes.
    hb->collision_layer = 0;
    hb->collision_mask = kAllLayers;
    hb->add_child(std::make_unique<CollisionShape2D>("Collision", Shape2D::rectangle({10, 10})));
    soul->add_child(std::move(hb));
    // The body is 14 px wide and the hit area 10 px, so an attack has to reach 2 px further in on
    // each side than a wall does. Both shapes are called "Collision" but have different parents,
    // so their paths differ.
    soul->add_child(std::make_unique<CollisionShape2D>("Collision", Shape2D::rectangle({14, 14})));
    // The slam's sound is named as the battle's soul plays it.
    if (table)
        for (const char* s : {"hurtsound", "ding", "healsound", "slam", "break1", "break2"})
            soul->add_child(sound(*table, std::string(s) == "slam" && c.slam_sound ? c.slam_sound : s, s));
    return soul;
}

std::unique_ptr<player> make_soul(ResourceTable* table) { return make_soul(table, main_battle_config()); }

void add_main_figures(Node& b) {
    b.add_child(make_figure<kelvoanim>("kelvo", {-200, -20}));
    // Hidden at the far sides: the intro walks them in over 5.5 s to -110 and 100.
    auto* tl = b.add(make_figure<tolv>("tolv", {-385, -20}));
    // add() hands back a plain pointer to a child that `b` now owns, which is why the figure can
    // still be changed below.
    auto* vy = b.add(make_figure<veyra>("veyra", {375, -20}));
    tl->modulate.a = 0;
    vy->modulate.a = 0;
}

// The root, battle node and dispatcher keep the address of `c`, so the description must outlive
// the scene.
std::unique_ptr<in_battle> make_battle_scene(const BattleConfig& c) {
    auto root = c.make_root ? c.make_root() : std::make_unique<in_battle>();
    root->config = &c;
    auto table_owned = std::make_unique<ResourceTable>("res_preloader");
    // Taken before the table is moved into the root: the move passes on ownership and leaves the
    // object where it is, so `t` stays valid for the rest of the build.
    ResourceTable& t = *table_owned;
    if (c.fill_resources) c.fill_resources(t);
    root->add_child(std::move(table_owned));
    Camera* cam = root->add(std::make_unique<Camera>());
    cam->set_name(c.camera_name);

    auto debug_layer = std::make_unique<CanvasLayer>("debug_layer", 10);
    debug_layer->hide();
    // Below the touch layer's top row, its "DEBUG" marker and frame counter.
    auto debugged = label("debugged", {8, 100}, 16);
    debugged->text = kDebuggedText.en;
    debug_layer->add_child(std::move(debugged));
    root->add_child(std::move(debug_layer));

    auto b = c.make_battle ? c.make_battle() : std::make_unique<battle>();
    b->config = &c;
    auto* dispatcher = b->add(std::make_unique<attacks>());
    dispatcher->config = &c;
    dispatcher->camera = cam;
    dispatcher->res_preloader = &t;

    // Added ahead of the layer group, so the figures come before the box and the soul in the tree.
    if (c.add_figures) c.add_figures(*b);

    auto group = std::make_unique<BackBufferCopy>(c.layer_group);
    Box* box = group->add(make_box());
    box->follows_run_state = c.box_follows_run_state;
    // A box that follows the run state gets its position at each physics step, so only the other
    // kind needs a starting place here.
    if (!c.box_follows_run_state) box->position = {0, 75};
    auto clip = std::make_unique<ClipRect2D>("AttacksLayer");
    // The pointer is read before `clip` is moved into the group; afterwards `clip` is null.
    box->clip_layer = clip.get();
    group->add_child(std::move(clip));
    // A sibling of AttacksLayer rather than a child, so what is put here is not cut off at the
    // box's edge.
    group->add_child(std::make_unique<Node2D>("not_in_box"));
    auto* soul = group->add(make_soul(&t, c));
    soul->position.x = 0;
    group->add_child(std::make_unique<Node2D>("DialogLayer"));
    b->add_child(std::move(group));

    auto* ui = b->add(make_hud(t, c));
    ui->flicker = c.names;
    ui->upd_stats = c.hud_follows_lv;

    auto items = std::make_unique<Node2D>("items");
    auto food = label("food", {-330, -220});
    food->modulate.a = 0;
    items->add_child(std::move(food));
    items->add_child(std::make_unique<Timer>("f_timer", 1.0, true));
    b->add_child(std::move(items));

    auto bgm = std::make_unique<AudioPlayer>("BGM1");
    bgm->set_volume_db(-3);
    // The HUD holds a bare pointer to the player, which the battle node owns along with the HUD.
    ui->bgm = bgm.get();
    b->add_child(std::move(bgm));

    if (c.intro_overlay) {
        // Black from the start; the wave's intro clears it.
        auto darkness2 = block("darkness2", Color::black(), kDarknessSize);
        darkness2->z_index = 400;
        b->add_child(std::move(darkness2));
    }
    auto darkness = block("darkness", Color::black(), kDarknessSize);
    // Higher than the 400 of `darkness2`, so this cover lies over the other when both are shown.
    darkness->z_index = 450;
    darkness->hide();
    b->add_child(std::move(darkness));

    root->add_child(std::move(b));
    // Runs last, when the battle node already hangs under the root, so the hook can reach every
    // node built above.
    if (c.finish_scene) c.finish_scene(*root);
    return root;
}

std::unique_ptr<in_battle> make_battle_scene() { return make_battle_scene(main_battle_config()); }

}  // namespace qm::game
