/*
 * Fills a root node with one fixed scene. The picture itself is built under a SubViewport, and two
 * TextureRects on the root side show that target's texture, so whatever is added to the target
 * appears in both. Small textures come from character grids with a palette, and the nodes are then
 * placed by hand in 854x480 coordinates. Several positions depend on each other: the box, its clip
 * and the soul share the centre (427, 325).
 */
#include "tests/engine/render/sample_scene.h"

#include "engine/render/nodes/canvas_layer.h"
#include "engine/render/nodes/clip_rect_2d.h"
#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/cpu_particles_2d.h"
#include "engine/render/nodes/label.h"
#include "engine/render/nodes/line_2d.h"
#include "engine/render/nodes/nine_patch_rect.h"
#include "engine/render/nodes/polygon_2d.h"
#include "engine/render/nodes/rich_text_label.h"
#include "engine/render/nodes/sprite_2d.h"
#include "engine/render/nodes/sub_viewport.h"
#include "engine/render/nodes/texture_rect.h"
#include "engine/render/pixel_grid.h"

namespace qm::test {

namespace {

std::shared_ptr<Texture> heart() {
    return texture_from_grid({".rr.rr.", "rrrrrrr", "rrrrrrr", ".rrrrr.", "..rrr..", "...r..."},
                             {{'r', Color(1, 0, 0)}});
}

// Drawn in white so that the node's modulate sets the final colour; white times a tint is the
// tint.
std::shared_ptr<Texture> bone() {
    return texture_from_grid({"w.w", "www", ".w.", ".w.", ".w.", ".w.", "www", "w.w"}, {{'w', Color(1, 1, 1)}});
}

// The ring is one texel thick, which has to match the margin of 1 set on the box.
std::shared_ptr<Texture> frame_patch() {
    return texture_from_grid({"wwwww", "w...w", "w...w", "w...w", "wwwww"}, {{'w', Color(1, 1, 1)}});
}

}  // namespace

void build_sample_scene(Node* root) {
    auto* game = root->make_child<SubViewport>("game_target");

    // Behind everything: the same picture again, enlarged and darkened.
    auto* back = root->make_child<CanvasLayer>("border", -1);
    // Scaled by 1.3 and moved back by 0.15 of each side, so the copy hangs over equally all round:
    // in x it runs from -128.1 to 982.1, which is 128.1 past 854.
    auto* copy = back->make_child<TextureRect>("Border", game->texture());
    copy->size = {854 * 1.3, 480 * 1.3};
    copy->position = {-854 * 0.15, -480 * 0.15};
    copy->modulate = Color::rgb8(128, 128, 128);
    auto* view = root->make_child<TextureRect>("view", game->texture());
    // Centred: 107 + 640 + 107 = 854 and 60 + 360 + 60 = 480.
    view->position = {107, 60};
    view->size = {640, 360};

    game->make_child<ColorRect>("bg", Vec2{854, 480}, Color(0.02, 0.02, 0.06));
    auto* box = game->make_child<NinePatchRect>("Box", frame_patch());
    box->set_margins(1);
    box->draw_center = false;
    box->size = {190, 150};
    box->position = {332, 250};
    // The pivot (95, 75) added to the position (332, 250) gives (427, 325), the clip's own origin.
    // Box and clip must keep the same centre and the same 12 degrees, or the attacks would be cut
    // along a line that is not the frame. It is computed from the size, so the size is set first.
    box->pivot_offset = box->size * 0.5;  // turns with the clip about the box centre
    box->rotation_degrees = 12;

    auto* mask = game->make_child<ClipRect2D>("AttacksLayer");
    mask->position = {427, 325};
    mask->rotation_degrees = 12;
    // 180x140 about the origin, 5 units inside the 190x150 box on each side.
    mask->set_corners({-90, -70}, {90, 70});
    for (int i = 0; i < 9; ++i) {
        auto* b = mask->make_child<Sprite2D>("bone", bone());
        // x runs from -120 to 120 in steps of 30 and y cycles through 20, -5 and -30. The first
        // and last bones lie beyond the clip's edges at -90 and 90, so the clipping has something
        // to cut.
        b->position = {-120.0 + i * 30, 20.0 - (i % 3) * 25};
        b->scale = {4, 6};
        b->modulate = i % 2 ? Color(0.3, 0.7, 1.0) : Color(1, 1, 1);
    }
    // A child of the target and not of the clip, so it is neither cut nor turned with the box.
    auto* soul = game->make_child<Sprite2D>("soul", heart());
    soul->position = {427, 325};
    soul->scale = {3, 3};

    auto* poly = game->make_child<Polygon2D>("star");
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, starting at -90 degrees, which is straight up as y grows
        // downwards. The radius alternates between 40 and 18, giving a star with five tips.
        double a = kPi * i / 5 - kPi / 2, r = i % 2 ? 18 : 40;
        poly->polygon.push_back(Vec2{std::cos(a), std::sin(a)} * r);
    }
    poly->position = {120, 330};
    poly->color = Color(1, 0.85, 0.2);
    auto* line = game->make_child<Line2D>("line");
    line->points = {{40, 430}, {200, 400}, {360, 440}, {500, 410}, {800, 440}};
    line->width = 3;
    line->default_color = Color(0.4, 1, 0.6);

    auto* dust = game->make_child<CPUParticles2D>("dust");
    dust->position = {720, 330};
    dust->amount = 40;
    dust->lifetime = 1.5;
    dust->preprocess = 1.5;
    dust->spread_degrees = 180;
    dust->gravity = {0, -30};
    dust->initial_velocity_min = 20;
    dust->initial_velocity_max = 60;
    dust->scale_amount_min = 2;
    dust->scale_amount_max = 4;
    dust->color_ramp = {Color(1, 1, 1, 1), Color(0.6, 0.6, 1, 0)};

    auto* title = game->make_child<RichTextLabel>(
        "title", "[center][font_size=40][color=#ffff00]Quellmark[/color][/font_size]\n"
                 "[tornado radius=2.0 freq=2.0]Items[/tornado] · [shake]Hardmode[/shake] · "
                 "[rainbow freq=0.5]Extreme[/rainbow] · [u]Mode information[/u]");
    // The width is what the centring works against; the height is left at 0.
    title->size = {854, 0};
    title->position = {0, 20};
    title->outline_size = 2;

    // The last words are black on a nearly black background, so it is their white outline that
    // makes them readable.
    auto* ru = game->make_child<RichTextLabel>(
        "russian", "[center]Время : [wave]3-25[/wave]   [color=#ff0000]Экстрим[/color] "
                   "[color=#ff00ff][shake]Дважды[/shake][/color]\n[b]Победы:[/b] 15/15   "
                   "[color=#000000][outline_color=#ffffff][outline_size=4]достижения[/outline_size][/outline_color][/color]");
    ru->size = {854, 0};
    ru->position = {0, 110};
    ru->font_size = 22;

    auto* sub = game->make_child<Label>("subtitle", "Это строка песни · a line of the song");
    sub->horizontal_alignment = HAlign::Center;
    sub->size = {854, 30};
    sub->position = {0, 200};
    sub->font_size = 20;
    // A derived font with one extra pixel after each character; the shared default font is left as
    // it was.
    sub->font = Font::variation(Font::default_font(), 1.0);
    StyleBoxFlat panel;
    // The fill is fully transparent, so the shadow is what the panel adds to the picture.
    panel.bg_color = Color(0, 0, 0, 0);
    panel.anti_aliasing = false;
    panel.set_corner_radius_all(15);
    panel.shadow_size = 11;
    panel.shadow_color = Color::rgb8(0, 0, 0, 128);
    panel.expand_margin_left = 3;
    panel.expand_margin_right = 1;
    sub->panel = panel;
}

}  // namespace qm::test
