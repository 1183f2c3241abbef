/*
 * Builds the menu's node tree and registers the menu scenes by name. Nodes are created in drawing
 * order, and many begin hidden or outside the view, from where the menu's other methods bring them
 * in. World positions are measured from the middle of an 854 by 480 view, so its edges are at -427
 * and 427, -240 and 240, while the children of glitch_shader count from the top left corner. Art,
 * particles and songs that depend on saved settings go into res_preloader under names, and ready()
 * and the methods it leads to pick from them. The signal connections at the end tie timers,
 * buttons and links to their handlers.
 */
#include <string>

#include "engine/audio/audio_player.h"
#include "engine/core/resource_table.h"
#include "engine/render/nodes/back_buffer_copy.h"
#include "engine/render/nodes/canvas_layer.h"
#include "engine/render/nodes/clip_rect_2d.h"
#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/cpu_particles_2d.h"
#include "engine/render/nodes/label.h"
#include "engine/render/nodes/rich_text_label.h"
#include "engine/render/nodes/sprite_2d.h"
#include "engine/render/shader.h"
#include "engine/scene/camera2d.h"
#include "game/art/menu/glitch_shader.h"
#include "game/art/menu/menu_art.h"
#include "game/menu/main_menu.h"
#include "game/menu/menu_modes.h"
#include "game/menu/menu_particles.h"
#include "game/menu/menu_widgets.h"
#include "game/menu/scenes_main_menu.h"
#include "game/music/menu_songs.h"

namespace qm::game {
namespace {

// The parent owns the new sprite and the returned pointer is borrowed, as with the two helpers
// below.
Sprite2D* sprite(Node* parent, const char* name, const char* tex, Vec2 pos = {}) {
    auto* s = parent->make_child<Sprite2D>(name, menu_texture(tex));
    s->position = pos;
    return s;
}

// The position is the top left corner of the box, unlike that of a sprite, which is its middle.
RichTextLabel* rich(Node* parent, const char* name, Vec2 pos, Vec2 size, std::string text = "") {
    auto* l = parent->make_child<RichTextLabel>(name, std::move(text));
    l->position = pos;
    l->size = size;
    return l;
}

Label* label(Node* parent, const char* name, Vec2 pos, Vec2 size, std::string text = "") {
    auto* l = parent->make_child<Label>(name, std::move(text));
    l->position = pos;
    l->size = size;
    return l;
}

// A question's panel: opaque, so nothing behind shows through, in a white frame.
void panel(Node* parent, const char* name, Vec2 pos, Vec2 size) {
    auto* frame = parent->make_child<ColorRect>(name, size, Color::white());
    frame->position = pos;
    // The fill is 4 smaller each way and moved in by 2, which leaves a 2 px frame on every side: a
    // 220 by 90 panel gets a 216 by 86 fill.
    frame->make_child<ColorRect>("fill", size - Vec2{4, 4}, Color::black())->position = {2, 2};
}

}  // namespace

// The scene: nodes in drawing order, with the places the script starts from.
void main_menu::build() {
    // Reaches from x -427 to 1273, so it also lies behind the extras screen, whose view around x
    // 740 ends at 1167.
    make_child<ColorRect>("background", Vec2{1700, 480}, Color::black())->position = {-427, -240};
    // Must stay the second child, since make_art() moves the art to index 2 and counts on two
    // nodes before it.
    particles_node = make_child<Node2D>("particles_node");
    // The menu art goes in here at start-up, as the third child.

    logo = make_child<Node2D>("logo");
    // yt_perehod() later lifts it from here to y -180.
    logo->position = {0, -120};
    logo->scale = {1.5, 1.5};
    // The middle state of its swing. logo_motion() sets a new x and width every frame.
    logo_lines = logo->make_child<ColorRect>("lines", Vec2{280, 2}, Color(1, 1, 1, 0.8));
    logo_lines->position = {-140, 18};
    title[0] = sprite(logo, "title_1", "title_1", {-36, 0});
    title[1] = sprite(logo, "title_2", "title_2", {0, 0});
    title[2] = sprite(logo, "title_3", "title_3", {36, 0});
    for (Sprite2D* t : title) t->scale = {2, 2};
    androd = sprite(logo, "androd", "androd", {0, 26});
    // The tags stay open on purpose: the splash line is appended later and takes the centring and
    // the colour from them.
    demo = rich(logo, "demo", {-150, 40}, {300, 40}, "[center][color=#ffff00]");  // room for the longest line
    demo->add_image("cake", menu_texture("cake"));
    demo->visible = false;
    // The extra true sets this timer going by itself. wait_1 and prepare lack it and are started
    // by the step before them.
    logo_timer = logo->make_child<Timer>("logo_timer", kLogoFadeTime, true, true);
    wait_1 = make_child<Timer>("wait_1", kWait1Time, true);
    prepare = make_child<Timer>("prepare", kPrepareTime, true);

    // Off screen: its right edge is at -600 + 112 = -488, left of the view. It slides to x -56,
    // where a box 112 wide is centred on 0.
    choice_1 = rich(this, "choice_1", {-600, -30}, {112, 90}, "[center]Start\nExtras\nReset");
    choice_1->line_spacing = 8;
    // Wider than choice_1 but with the same middle: -24 + 160 / 2 = 56, half of 112. The rows
    // below follow at steps of 24.
    items = rich(choice_1, "items", {-24, 84}, {160, 24}, "[center]Items");
    settings = rich(choice_1, "settings", {-24, 108}, {160, 24}, "[center]Settings");
    achievements = rich(choice_1, "achievements", {-24, 132}, {160, 24}, "[center]Achievements");
    static constexpr const char* icon_names[] = {"icon_start", "icon_extras", "icon_reset", "bag", "icon_settings",
                                                 "icon_achievements"};
    static constexpr const char* icon_nodes[] = {"start_icon", "extras_icon", "reset_icon", "Bag", "settings_icon",
                                                 "achievements_icon"};
    for (int i = 0; i < 6; ++i) {
        static constexpr double icon_y[] = {10, 37, 64, 96, 120, 144};  // beside each row's line
        // The last three belong to their labels, so a label's highlight tints its icon too.
        RichTextLabel* owner = i < 3 ? choice_1 : std::array{items, settings, achievements}[i - 3];
        // Turns a place measured in choice_1 into one measured in the icon's owner. The bag gets
        // {-8, 96} - {-24, 84} = {16, 12}. place_icons() later replaces only x, so the heights
        // given here stay.
        const Vec2 at = Vec2{-8, icon_y[i]} - (i < 3 ? Vec2{} : owner->position);
        icons[i] = sprite(owner, icon_nodes[i], icon_names[i], at);
        // make_art() shows the icons and the shadow together when theme 1 is chosen.
        icons[i]->visible = false;
    }
    anim_of_bag = icons[3]->make_child<WobbleAnimation>("anim_of_bag");
    shadowing = choice_1->make_child<ColorRect>("shadowing", Vec2{150, 160}, Color(0, 0, 0, 0.4));
    shadowing->position = {-20, -6};
    shadowing->visible = false;

    game_page_link = make_child<MenuButton>("game_page_link", Vec2{40, 40});
    // Below the bottom edge. The slide to y 198 brings the full 40 px into view, ending at 238.
    game_page_link->position = {330, 260};
    sprite(game_page_link, "picture", "link_game", {20, 20});
    channel_link = make_child<MenuButton>("channel_link", Vec2{40, 40});
    channel_link->position = {380, 260};
    sprite(channel_link, "picture", "link_channel", {20, 20});
    game_page_link->modulate.a = channel_link->modulate.a = 0.4;

    trophy = sprite(this, "trophy", "trophy", {-370, 240});
    trophy->visible = false;
    trophy_effect = trophy->make_child<CPUParticles2D>("trophy_effect");
    trophy_effect->texture = menu_texture("dust");
    trophy_effect->amount = 12;
    trophy_effect->gravity = {0, -20};
    trophy_effect->set_emitting(false);
    // A child of the trophy, so it moves with it. trophy_hover() switches it on and off.
    trophy_text = rich(trophy, "trophy_text", {20, -80}, {220, 140});
    trophy_text->visible = false;

    // Gets its bus in ready() and its stream in start_music(), as the song depends on the save.
    bgm1 = make_child<AudioPlayer>("bgm1");
    menumove = make_child<AudioPlayer>("menumove");
    menuconfirm = make_child<AudioPlayer>("menuconfirm");
    cantselect = make_child<AudioPlayer>("cantselect");
    heal_sound = make_child<AudioPlayer>("heal_sound");
    evil_laugh = make_child<AudioPlayer>("evil_laugh");
    erase = make_child<AudioPlayer>("erase");
    menumove->set_stream(menu_sound("menumove"));
    menuconfirm->set_stream(menu_sound("menuconfirm"));
    cantselect->set_stream(menu_sound("cantselect"));
    heal_sound->set_stream(menu_sound("heal_sound"));
    evil_laugh->set_stream(menu_sound("evil_laugh"));
    erase->set_stream(menu_sound("erase"));
    // The quit panel's own sounds play while it freezes the rest.
    cantselect->process_mode = ProcessMode::Always;
    bgm1->finished.connect(life(), [this] { loop_music(); });

    // The scenes are stored as functions, so a picture or particle set is built only when it is
    // asked for. The names must match those used in make_art(), make_particles() and
    // start_music().
    res_preloader = make_child<ResourceTable>("res_preloader");
    // The art stands on its node's point (4 px above it): at its resting height
    // it sits on the bottom edge, whole.
    constexpr Vec2 kTrioOffset{0, -kTrioHeight / 2.0 - 4};
    res_preloader->set_scene("menu_trio_1", [=] {
        auto s = std::make_unique<Sprite2D>("menu_trio_1", menu_texture("trio_1"));
        s->position = {0, 240};
        s->offset = kTrioOffset;
        return s;
    });
    res_preloader->set_scene("menu_trio_2", [=] {
        auto s = std::make_unique<Sprite2D>("menu_trio_2", menu_texture("trio_2"));
        s->offset = kTrioOffset;
        static constexpr Vec2 eyes[] = {{-56, -76}, {0, -88}, {56, -76}};  // over the three faces
        for (int i = 0; i < 3; ++i) {
            auto* e = s->make_child<Sprite2D>("eye_glow_" + std::to_string(i + 1), menu_texture("eye_glow"));
            e->position = eyes[i];
            // Transparent but present, so that lighting the eyes only needs their alpha raised.
            e->modulate.a = 0;
            e->z_index = 1;  // above the battle start's darkness: the eyes light up in the dark
        }
        return s;
    });
    res_preloader->set_scene("menu_dust", [] { return make_menu_dust(); });
    res_preloader->set_scene("menu_rain", [] { return make_menu_rain(); });
    res_preloader->set_scene("menu_snow", [] { return make_menu_snow(); });
    // Used in make_particles() in place of the snow scene's own texture.
    res_preloader->set("snow_particle_2", menu_texture("snow_particle_2"));
    res_preloader->set("font1", Font::default_font());  // has the Cyrillic letters
    // The type is spelled out so that it matches the get<AudioStream>() calls that fetch the
    // songs.
    res_preloader->set<AudioStream>("menu_og", game::menu_song("menu_og"));
    res_preloader->set<AudioStream>("menu_in_kelvo_style", game::menu_song("menu_in_kelvo_style"));
    res_preloader->set<AudioStream>("intro_noise", game::menu_song("intro_noise"));
    res_preloader->set<AudioStream>("menu_lunvesse", game::menu_song("menu_lunvesse"));

    // The mode chooser, off screen to the left until it opens.
    dif_choice = rich(this, "difficulty_choice", {-732, -52}, {176, 239});
    dif_choice->visible = false;
    dif_arrow_left = dif_choice->make_child<Node2D>("dif_arrow_left");
    // This holder and the right one stand 80 px either side of the panel's middle at 88. They keep
    // still while logo_motion() sways the sprites inside them by up to 2 px.
    dif_arrow_left->position = {8, 120};
    d_a_l_spr = sprite(dif_arrow_left, "sprite", "arrow");
    d_a_l_spr->scale = {2.5, 2.5};
    d_a_l_spr->flip_h = true;
    dif_arrow_right = dif_choice->make_child<Node2D>("dif_arrow_right");
    dif_arrow_right->position = {168, 120};
    d_a_r_spr = sprite(dif_arrow_right, "sprite", "arrow");
    d_a_r_spr->scale = {2.5, 2.5};
    // Shows the first page until the chooser's own code updates it.
    page_counter = label(dif_choice, "page_counter", {0, 215}, {176, 20}, page_counter_text(0));
    page_counter->horizontal_alignment = HAlign::Center;
    time_counter = label(dif_choice, "time_counter", {0, 180}, {176, 20}, "0:00");
    time_counter->horizontal_alignment = HAlign::Center;
    for (const MenuMode& m : menu_modes()) {
        // The index comes from the element's address, so menu_modes() must return the same
        // contiguous storage on each call. A copy made per call would give a meaningless number.
        const std::size_t i = &m - menu_modes().data();
        const BadgeNames b = badge_names(m);
        auto* star = dif_choice->make_child<Node2D>(b.star);
        // Rows are 33 px apart: row 2 puts the stars at y 106 and the line at 116. The page plays
        // no part in the sum, so modes with the same row share a place, and all badges begin
        // hidden.
        star->position = {88, 40.0 + 33.0 * m.row};
        for (int k = 0; k < 2; ++k) {
            // The pair stands at x 38 and 138 of the panel, either side of its middle.
            auto* s = sprite(star, k == 0 ? "star1" : "star2", "star", {k == 0 ? -50.0 : 50.0, 0});
            // Only some modes have lights. They begin hidden and not emitting, so they add nothing
            // until switched on.
            if (b.lights) {
                auto* light = s->make_child<CPUParticles2D>("light");
                light->texture = menu_texture("dust");
                light->amount = 4;
                light->gravity = {0, -10};
                light->visible = false;
                light->set_emitting(false);
            }
        }
        star->visible = false;
        star_badges[i] = star;
        auto* line = sprite(dif_choice, b.line, "line", {88, 50.0 + 33.0 * m.row});
        line->visible = false;
        line_badges[i] = line;
    }
    // The information panel; its words stand clear of the top edge.
    b_info_panel = make_child<Node2D>("battle_info");
    // High above the view. Even the lower end of its text box, at -616 + 216 = -400, is off
    // screen.
    b_info_panel->position = {150, -616};
    b_info_panel->visible = false;
    // fit_content on the next line lets the box follow the length of its text.
    b_info = rich(b_info_panel, "text", {0, 16}, {250, 200});
    b_info->fit_content = true;
    // Left of the mode panel and above the trophy: the Russian counter is
    // wider than the room the panel's column leaves below it.
    ach_counter = rich(this, "ach_count", {-546, 100}, {200, 40});
    ach_counter->add_image("bag", menu_texture("bag"));
    ach_counter->visible = false;

    // The reset question, below the view until it opens.
    // Open, it stands right of the main list, below the tagline: the list's
    // cursor on Reset stays in sight.
    reset_q = make_child<Node2D>("are_you_sure");
    // With kQuestionTop added, the panel's top is at 277 + 105 = 382, below the bottom edge at
    // 240.
    reset_q->position = {80, 277};
    reset_q->modulate.a = 0;
    reset_q->visible = false;
    constexpr double kQuestionTop = 105;
    panel(reset_q, "panel", {0, kQuestionTop}, {220, 90});
    reset_q_txt = label(reset_q, "txt", {0, kQuestionTop + 12}, {220, 24}, "Erase the progress?");
    reset_q_txt->horizontal_alignment = HAlign::Center;
    reset_q_bt1 = reset_q->make_child<MenuButton>("Button", Vec2{70, 30}, "Yes");
    // The buttons cover 30 to 100 and 120 to 190 of the 220 px panel, which leaves 30 px at either
    // side.
    reset_q_bt1->position = {30, kQuestionTop + 48};
    reset_q_bt2 = reset_q->make_child<MenuButton>("Button2", Vec2{70, 30}, "No");
    reset_q_bt2->position = {120, kQuestionTop + 48};
    // The pointer is ignored while the question is closed, so the code that opens it has to turn
    // this on.
    reset_q_bt1->takes_pointer = reset_q_bt2->takes_pointer = false;
    reset_keys = reset_q->make_child<YesNoKeys>("keys", reset_q_bt1, reset_q_bt2);
    reset_q_bt1->pressed.connect(life(), [this] { reset_yes(); });
    reset_q_bt2->pressed.connect(life(), [this] { reset_no(); });
    // The developer fill: a hidden spot under the logo, reached by the pointer only.
    dev_cheat_bt = make_child<MenuButton>("dev_cheat", Vec2{16, 16});
    // Half of its 16 px width lies inside the view, whose right edge is at 427.
    dev_cheat_bt->position = {419, -240};
    dev_cheat_bt->modulate.a = 0;
    dev_cheat_bt->pressed.connect(life(), [this] { dev_cheat1(); });

    camera = make_child<Camera2D>("camera");
    // A child of the camera and exactly as large as the view, so it covers the picture wherever
    // the camera stands.
    darkness = camera->make_child<ColorRect>("darkness", Vec2{854, 480}, Color::black());
    darkness->position = {-427, -240};
    darkness->modulate.a = 0;
    darkness->visible = false;
    perehod = camera->make_child<Timer>("perehod", 1.3, true);
    // The length is the constant that also sets how fast process() fades the art.
    t_perehod = make_child<Timer>("t_perehod", kSecondStartWait, true);

    // The extras screen, to the right of the list.
    credits = make_child<Node2D>("credits");
    // Its middle is 740 to the right of the list's, so the view around one does not show the
    // middle of the other.
    credits->position = {740, 0};
    credits->visible = false;
    auto* list = credits->make_child<Node2D>("list");
    list->position = {-200, -200};
    auto* limiter = list->make_child<ClipRect2D>("limiter");
    // The window that the credits scroll behind. input() tests clicks against this same rectangle.
    limiter->rect = {{0, 0}, {400, 380}};
    // The height of 0 is only a start, as fit_content makes the box grow with its text.
    mini_credits = rich(limiter, "mini_credits", {0, 19}, {400, 0});
    mini_credits->fit_content = true;
    mini_credits->set_process_input(false);  // the menu hands it pointer presses through the camera
    scr_bar = credits->make_child<MenuSlider>("scr_bar", Vec2{10, 370}, 60.0);
    scr_bar->position = {212, -190};
    scr_bar->value_changed.connect(life(), [this](double v) { set_scroll(v); });
    risunki = sprite(credits, "risunki", "gallery_0", {0, -20});
    risunki->visible = false;
    author_risunkov = rich(credits, "author", {-150, 80}, {300, 60});
    author_risunkov->visible = false;
    // An English text to begin with. apply_texts() replaces it once the language is known.
    press_z_to_slide = label(author_risunkov, "press_z_to_slide", {0, 48}, {300, 60},
                             "Tap on the picture\nor\npress Z to slide");
    press_z_to_slide->horizontal_alignment = HAlign::Center;
    bt_for_risunki = credits->make_child<MenuButton>("bt_for_risunki", Vec2{200, 200});
    // A 200 by 200 button from {-100, -120} has its middle at {0, -20}, the same point as the
    // gallery picture.
    bt_for_risunki->position = {-100, -120};
    bt_for_risunki->modulate.a = 0;
    bt_for_risunki->visible = false;
    cred_arrow_left = sprite(credits, "left_arrow", "arrow", {-250, 0});
    cred_arrow_left->flip_h = true;
    cred_arrow_left->scale = {3, 3};
    cred_arrow_right = sprite(credits, "right_arrow", "arrow", {250, 0});
    cred_arrow_right->scale = {3, 3};
    cred_back = label(credits, "back", {-200, 215}, {400, 20}, "Press X to go back");
    cred_back->horizontal_alignment = HAlign::Center;
    secret_bt_1 = make_child<MenuButton>("secret_bt_1", Vec2{24, 24});
    secret_bt_1->position = {960, -230};
    secret_bt_1->modulate.a = 0;
    secret_bt_1->visible = false;

    // The closing walls: they stop at -320 and 0 and meet in the middle, each
    // wide enough to cover its half of the picture out to the edge.
    const Color wall_colour(0.05, 0.05, 0.08);
    wall1 = make_child<Node2D>("wall1");
    wall1->position = {-800, -240};
    wall1->rotation_degrees = -30;
    wall1->visible = false;
    // The shift by -107 sets where the edges land: at its stop at -320 and with no tilt left, the
    // wall covers -427 to 0. The other wall, stopped at 0, covers 0 to 427.
    wall1->make_child<ColorRect>("panel", Vec2{427, 480}, wall_colour)->position.x = -107;
    wall2 = make_child<Node2D>("wall2");
    wall2->position = {480, -240};
    wall2->rotation_degrees = 30;
    wall2->visible = false;
    wall2->make_child<ColorRect>("panel", Vec2{427, 480}, wall_colour);

    // Over everything, and alive while the quit panel freezes the rest.
    glitch_shader = make_child<CanvasLayer>("glitch_shader", 5);
    // Must come before glitch, because children are drawn in order and the copy has to be taken
    // first.
    glitch_shader->make_child<BackBufferCopy>("screen_copy");  // the picture the glitch shakes
    glitch = glitch_shader->make_child<ColorRect>("glitch", Vec2{854, 480});
    glitch->material = std::make_shared<ShaderMaterial>(game::glitch_shader());
    glitch->visible = false;
    panel_for_quit = glitch_shader->make_child<Node2D>("panel_for_quit");
    // Measured from the screen's corner: 327 + 200 / 2 = 427, the middle of the 854 px width.
    panel_for_quit->position = {327, 180};
    panel_for_quit->visible = false;
    panel_for_quit->process_mode = ProcessMode::Always;
    panel(panel_for_quit, "frame", {0, 0}, {200, 112});  // over the list rows up to Reset
    quit_message = rich(panel_for_quit, "message", {0, 10}, {200, 30}, "[center]Quit the game?");
    // The two buttons cover 20 to 90 and 110 to 180, evenly placed in the 200 px panel.
    bt_q = panel_for_quit->make_child<MenuButton>("bt_q", Vec2{70, 30}, "yes");
    bt_q->position = {20, 55};
    bt_n = panel_for_quit->make_child<MenuButton>("bt_n", Vec2{70, 30}, "no");
    bt_n->position = {110, 55};
    // Drives the same two buttons by key, so a choice made by key or by pointer can end in the
    // same handlers.
    quit_keys = panel_for_quit->make_child<YesNoKeys>("keys", bt_q, bt_n);
    bt_q->pressed.connect(life(), [this] { _on_quit_yes(); });
    bt_n->pressed.connect(life(), [this] { _on_quit_no(); });
    // Ends at 460 + 20 = 480, flush with the bottom of the screen.
    dev_cheat_label = label(glitch_shader, "dev_cheat_label", {4, 460}, {300, 20}, "DEV_CHEAT_ACTIVATED");
    dev_cheat_label->font_color = Color(1, 0, 0);
    dev_cheat_label->visible = false;

    clock = make_child<Node>("clock");
    clock->process_mode = ProcessMode::Always;

    // Connections the scene makes.
    logo_timer->timeout.connect(life(), [this] { _on_logo_timer_timeout(); });
    wait_1->timeout.connect(life(), [this] { _on_wait_1_timeout(); });
    prepare->timeout.connect(life(), [this] { _on_prepare_timeout(); });
    perehod->timeout.connect(life(), [this] { _on_perehod_timeout(); });
    t_perehod->timeout.connect(life(), [this] { _on_t_perehod_timeout(); });
    mini_credits->meta_clicked.connect(life(), [this](const std::string& meta) { on_credits_link(meta); });
    // Press and release are both connected, so that the Z key sent does not stay down.
    bt_for_risunki->pressed.connect(life(), [this] { risunki_bt(true); });
    bt_for_risunki->released.connect(life(), [this] { risunki_bt(false); });
    // The link rows follow the list's six own rows, 0 to 5, and so are numbers 6 and 7.
    game_page_link->pressed.connect(life(), [this] { open_link_row(6); });
    channel_link->pressed.connect(life(), [this] { open_link_row(7); });
    // Touch buttons over the page arrows of the chooser and of the extras screen; the gallery's is bt_for_risunki.
    struct TouchKey {
        Node2D* over;
        void (main_menu::*handler)(bool);
    };
    // Both pairs share the same two handlers, so one arrow key serves whichever screen is active.
    const TouchKey touch_keys[] = {{dif_arrow_left, &main_menu::l_arrow_bt},
                                   {dif_arrow_right, &main_menu::r_arrow_bt},
                                   {cred_arrow_left, &main_menu::l_arrow_bt},
                                   {cred_arrow_right, &main_menu::r_arrow_bt}};
    for (const TouchKey& k : touch_keys) {
        auto* b = k.over->make_child<MenuButton>(k.handler == &main_menu::l_arrow_bt ? "l_arrow_bt" : "r_arrow_bt",
                                                 Vec2{36, 36});
        // Centres the 36 px button on its arrow.
        b->position = {-18, -18};
        // Transparent instead of hidden, because the button still has to receive touches.
        b->modulate.a = 0;
        // The handler is copied into the lambda, since k refers to a local array that is gone once
        // build() returns.
        b->pressed.connect(life(), [this, h = k.handler] { (this->*h)(true); });
        b->released.connect(life(), [this, h = k.handler] { (this->*h)(false); });
    }
}

void register_menu_scenes() {
    auto& r = SceneRegistry::global();
    // A factory and not an instance: each request builds a new menu, whose state starts from the
    // defaults.
    r.add("main_menu", [] { return std::make_unique<main_menu>(); });
    r.add("scenes/main_menu", [] { return std::make_unique<scenes_main_menu>(); });
}

}  // namespace qm::game
