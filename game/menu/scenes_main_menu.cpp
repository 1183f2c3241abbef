/*
 * Builds and runs a title menu. The constructor creates the nodes, ready loads the save and starts
 * the music and the intro, and the end of the intro, or a press that skips it, slides the rows in
 * and opens the list. The state in menu_can decides what input may do: rows are selected and
 * activated only at 1, and actions that take time move it off 1 first to lock the list. Actions
 * that leave the menu play a tween and then call scene_change, which stops the looping tweens and
 * emits the id of the next scene.
 */
#include "game/menu/scenes_main_menu.h"

#include "engine/audio/audio_player.h"
#include "engine/input/input.h"
#include "engine/render/nodes/back_buffer_copy.h"
#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/label.h"
#include "engine/render/nodes/rich_text_label.h"
#include "engine/render/nodes/sprite_2d.h"
#include "engine/render/shader.h"
#include "engine/scene/camera2d.h"
#include "game/art/menu/glitch_shader.h"
#include "game/art/menu/menu_art.h"
#include "game/menu/menu_links.h"
#include "game/menu/menu_widgets.h"
#include "game/music/menu_songs.h"
#include "game/shell/global_script.h"

namespace qm::game {
namespace {
constexpr Color kYellow{1, 1, 0};
}  // namespace

scenes_main_menu::scenes_main_menu() : Node2D("main_menu") {
    build();
    set_process_input(true);
}

// Creates the tree in its starting pose: rows left of the view, link logos below it, doors hidden
// and the reset panel folded to zero width. The other methods use these node pointers without a
// null test, so they must all be set here.
void scenes_main_menu::build() {
    // Wider than one screen because activate_menu_1 slides the camera to x 640. The view then ends
    // at 640 + 427 = 1067, and this box reaches -427 + 1800 = 1373.
    make_child<ColorRect>("background", Vec2{1800, 480}, Color::black())->position = {-427, -240};
    camera = make_child<Camera2D>("camera");
    logo = make_child<Node2D>("logo");
    logo->position = {0, -60};
    logo->scale = {1.5, 1.5};
    logo->modulate.a = 0;
    logo_lines = logo->make_child<ColorRect>("lines", Vec2{450, 2}, Color(1, 1, 1, 0.8));
    logo_lines->position = {-225, 18};
    static constexpr const char* pieces[] = {"title_1", "title_2", "title_3"};
    for (int i = 0; i < 3; ++i) logo->make_child<Sprite2D>(pieces[i], menu_texture(pieces[i]))->position = {-48.0 + 48 * i, 0};
    bgm = make_child<AudioPlayer>("bgm");
    bgm->set_stream(menu_song("menu_og"));
    menu_sfx_1 = make_child<AudioPlayer>("menu_sfx_1");
    menu_sfx_1->set_stream(menu_sound("menumove"));
    menu_sfx_2 = make_child<AudioPlayer>("menu_sfx_2");
    menu_sfx_2->set_stream(menu_sound("menuconfirm"));
    erase = make_child<AudioPlayer>("erase");
    erase->set_stream(menu_sound("erase"));

    auto* trio = make_child<Node2D>("trio");
    trio->position = {0, 150};
    static constexpr const char* names[] = {"kelvo", "tolv", "veyra"};
    static constexpr const char* eye_names[] = {"eye_1", "eye_3", "eye_2"};
    static constexpr Vec2 starts[] = {{-400, 0}, {0, 200}, {400, 0}};
    for (int i = 0; i < 3; ++i) {
        puppets[i] = trio->make_child<Sprite2D>(names[i], menu_texture("icon_start"));
        puppets[i]->position = starts[i];
        puppets[i]->scale = {4, 4};
        eyes[i] = puppets[i]->make_child<Sprite2D>(eye_names[i], menu_texture("eye_glow"));
    }
    smoke = trio->make_child<Sprite2D>("smoke", menu_texture("dust"));
    smoke->position = {0, -60};
    smoke->scale = {3, 3};

    control = make_child<Node2D>("control");
    control->position = {0, -13};
    static constexpr const char* rows[] = {"start", "extras", "reset", "settings", "achievements"};
    static constexpr const char* captions[] = {"[center]Start", "[center]Extras", "[center]Reset", "[center]Settings",
                                               "[center]Achievements"};
    for (int i = 0; i < 5; ++i) {
        auto* l = control->make_child<RichTextLabel>(rows[i], captions[i]);
        l->position = {-600, 24.0 * i};
        l->size = {68, 24};
        menu_options[i] = l;
    }
    static constexpr const char* logos[] = {"game_page_logo", "channel_logo"};
    static constexpr const char* logo_tex[] = {"link_game", "link_channel"};
    for (int i = 0; i < 2; ++i) {
        auto* holder = make_child<Sprite2D>(logos[i]);
        holder->position = {360.0 + 44 * i, 300};
        holder->modulate.a = 0.5;
        holder->make_child<Sprite2D>("picture", menu_texture(logo_tex[i]));
        link_logos[i] = holder;
    }
    the_door_1 = make_child<Node2D>("the_door_1");
    the_door_1->visible = false;
    fragment_1 = the_door_1->make_child<ColorRect>("fragment_1", Vec2{427, 480}, Color(0.05, 0.05, 0.08));
    fragment_1->position = {-427, -240};
    // Only the rotation is animated later. At 0 degrees the two halves cover x -427 to 0 and 0 to
    // 427, together the full 854 of the screen.
    fragment_1->rotation_degrees = -90;
    fragment_2 = the_door_1->make_child<ColorRect>("fragment_2", Vec2{427, 480}, Color(0.05, 0.05, 0.08));
    fragment_2->position = {0, -240};
    fragment_2->rotation_degrees = 90;
    // The door hangs from its lower edge: at height 240 it covers the screen.
    the_door_2 = make_child<Node2D>("the_door_2");
    the_door_2->position = {0, -240};
    the_door_2->visible = false;
    // The box starts 480 above its node. With the node at -240 it spans y -720 to -240, just above
    // the view; with the node at 240 it spans -240 to 240.
    the_door_2->make_child<ColorRect>("wing", Vec2{854, 480}, Color(0.05, 0.05, 0.08))->position = {-427, -480};
    auto* shader_1 = make_child<Node2D>("shader_1");
    shader_1->visible = false;
    shader_1->make_child<BackBufferCopy>("screen_copy");  // the picture the glitch shakes
    shader_node = shader_1->make_child<ColorRect>("shader_node", Vec2{854, 480}, Color(1, 1, 1, 0.15));
    shader_node->position = {-427, -240};
    shader_node->material = std::make_shared<ShaderMaterial>(glitch_shader());

    control_for_reset = make_child<Node2D>("control_for_reset");
    control_for_reset->visible = false;
    panel = control_for_reset->make_child<Node2D>("panel");
    panel->position = {-100, -45};
    // The panel's origin is the left edge of its frame, so growing scale.x from 0 to 1 unfolds it
    // from left to right.
    panel->scale.x = 0;
    panel->modulate.a = 0;
    panel->make_child<ColorRect>("frame", Vec2{200, 90}, Color(0, 0, 0, 0.9));
    auto* question = panel->make_child<Label>("question", "Erase the progress?");
    question->position = {0, 8};
    question->size = {200, 24};
    question->horizontal_alignment = HAlign::Center;
    yes = panel->make_child<MenuButton>("yes", Vec2{70, 30}, "Yes");
    yes->position = {20, 45};
    no = panel->make_child<MenuButton>("no", Vec2{70, 30}, "No");
    no->position = {110, 45};
    // Both locks stay on until the opening tween in open_reset has finished, so a press on a
    // half-unfolded panel is not taken as an answer.
    yes->disabled = no->disabled = true;
    yes->takes_pointer = no->takes_pointer = false;
    reset_keys = panel->make_child<YesNoKeys>("keys", yes, no);
    yes->pressed.connect(life(), [this] { on_yes(); });
    no->pressed.connect(life(), [this] { on_no(); });

    // One touch button per row: rows 0-4 act only once selected, the logos select first.
    for (int i = 0; i < kRows; ++i) {
        auto* b = make_child<MenuButton>("bt_" + std::to_string(i + 1), Vec2{68, 24});
        // The labels are children of control, which rests at y -13, while the buttons hang from
        // the scene itself, so the offset is added here: row 2 lies at -13 + 48 = 35. The buttons
        // do not follow control when the list hides; the menu_can test in their handlers turns
        // presses away instead.
        b->position = i < 5 ? Vec2{-34, -13.0 + 24 * i} : Vec2{344.0 + 44 * (i - 5), 196};
        b->modulate.a = 0;
        b->pressed.connect(life(), [this, i] {
            if (menu_can != 1) return;
            if (menu_pos == i) {
                activate_menu_1();
                menu_sfx_2->play();
            } else if (i >= 5) {
                choose_menu_1(i);
                menu_sfx_1->play();
            }
        });
        if (i < 5)
            b->mouse_entered.connect(life(), [this, i] {
                // The menu_pos test keeps the sound from playing again when the pointer returns to
                // the row already selected.
                if (menu_can != 1 || menu_pos == i) return;
                choose_menu_1(i);
                menu_sfx_1->play();
            });
    }
    for (MenuButton* b : {yes, no}) b->mouse_entered.connect(life(), [this] { menu_sfx_1->play(); });
}

void scenes_main_menu::ready() {
    save = load_data<savefile>(savefile::kFile);
    if (GlobalScript* g = GlobalScript::of(*this)) g->reset_run_state();
    bgm->play();
    setup_1();
}

void scenes_main_menu::setup_1() {
    ll_tw = create_tween();
    ll_tw->set_loops()->set_trans(Trans::Sine);
    // Position and width change together so that the line shrinks about its middle: -225 + 450 / 2
    // and -195 + 390 / 2 are both 0. A change to one pair of numbers needs the matching change in
    // the other.
    ll_tw->tween_ref(logo_lines->position.x, -195.0, 1.8);
    ll_tw->parallel()->tween_ref(logo_lines->size.x, 390.0, 1.8);
    ll_tw->tween_ref(logo_lines->position.x, -225.0, 1.8);
    ll_tw->parallel()->tween_ref(logo_lines->size.x, 450.0, 1.8);
    tw_1 = create_tween();
    tw_1->tween_ref(logo->modulate.a, 1.0, 3.0);
    tw_1->tween_interval(1.0);
    // Reached after 4 seconds, 3 of fade and 1 of pause. Neither task is awaited, so the puppets
    // and the rows move in at the same time.
    tw_1->tween_callback([this] {
        intro_ending();
        menu_buttons_setup();
    });
    for (int i = 0; i < 3; ++i) {
        // Drawn once per eye and kept for all its loops. The differing lengths let the three glows
        // drift out of step.
        const double d1 = rng_.randf_range(1.2, 1.6), d2 = rng_.randf_range(1.2, 1.6);
        eye_tw[i] = create_tween();
        eye_tw[i]->set_loops()->set_trans(Trans::Sine);
        eye_tw[i]->tween_ref(eyes[i]->modulate.a, 0.4, d1);
        eye_tw[i]->tween_ref(eyes[i]->modulate.a, 1.0, d2);
    }
}

// Does at once what the last step of tw_1 would do. The tween has to be killed, or its callback
// would later start the puppets and the rows a second time. Once the intro is over the call does
// nothing, so input can make it on every confirm or left click.
void scenes_main_menu::skip_intro() {
    if (!on_intro) return;
    if (tw_1) tw_1->kill();
    logo->modulate.a = 1;
    intro_ending();
    menu_buttons_setup();
}

Task scenes_main_menu::intro_ending() {
    // Cleared before the first wait, so another press while the puppets are still moving finds the
    // intro already over.
    on_intro = false;
    auto a = create_tween();
    a->set_parallel(true);
    a->tween_ref(logo->position.y, -180.0, 1.33)->set_trans(Trans::Cubic)->set_ease(Ease::Out);
    a->tween_ref(puppets[0]->position.x, -84.0, 1.34)->set_trans(Trans::Cubic);
    // The moves overlap instead of following one another. The puppets start at 0, 0.2 and 0.4 s
    // and the smoke at 1.15 s, while the last puppet is still on its way until 1.74 s.
    co_await wait(*this, 0.2);
    create_tween()->tween_ref(puppets[1]->position.y, 3.0, 1.34)->set_trans(Trans::Cubic);
    co_await wait(*this, 0.2);
    create_tween()->tween_ref(puppets[2]->position.x, 93.0, 1.34)->set_trans(Trans::Cubic);
    co_await wait(*this, 0.75);
    const double s1 = rng_.randf_range(2.7, 3.3), s2 = rng_.randf_range(2.7, 3.3);
    smoke_tw = create_tween();
    smoke_tw->set_loops()->set_trans(Trans::Sine);
    smoke_tw->tween_ref(smoke->scale, Vec2{3, s1}, 1.0);
    // The factor turns radians into degrees: -0.05 becomes about -2.9 degrees and 0.2 about 11.5.
    smoke_tw->parallel()->tween_ref(smoke->skew_degrees, -0.05 * 57.2957795, 1.0);
    smoke_tw->tween_ref(smoke->skew_degrees, 0.2 * 57.2957795, 1.0);
    smoke_tw->parallel()->tween_ref(smoke->scale, Vec2{3, s2}, 1.0);
}

Task scenes_main_menu::menu_buttons_setup() {
    for (RichTextLabel* row : menu_options) {
        create_tween()->tween_ref(row->position.x, -34.0, 1.0)->set_trans(Trans::Spring);
        co_await wait(*this, 0.1);
    }
    m_tw = create_tween();
    m_tw->tween_ref(link_logos[1]->position.y, 212.0, 0.22);
    m_tw->tween_ref(link_logos[0]->position.y, 212.0, 0.22);
    // The last row starts at 0.4 s and needs one second. The five waits of 0.1 s plus this one
    // come to 1.4 s, so the list opens as that row arrives.
    co_await wait(*this, 0.9);
    can_do();
}

// Opens the list to input. Row 0 is painted directly to match menu_pos, which starts at 0.
void scenes_main_menu::can_do() {
    menu_options[0]->modulate = kYellow;
    menu_sfx_1->play();
    menu_can = 1;
}

void scenes_main_menu::light_logo(int i, bool on) {
    // A quick change of selection can come before the last fade is done; killing it keeps an old
    // fade from working against the new one.
    if (logo_tw[i]) logo_tw[i]->kill();
    logo_tw[i] = create_tween();
    logo_tw[i]->set_parallel(true)->set_trans(Trans::Cubic);
    // Relies on build giving each holder the picture as its first child. A node added before it
    // would receive the tint instead, and the cast requires it to be a Node2D.
    auto* pic = static_cast<Node2D*>(link_logos[i]->child(0));
    logo_tw[i]->tween_ref(link_logos[i]->modulate.a, on ? 1.0 : 0.5, 0.24);
    logo_tw[i]->tween_ref(pic->modulate, on ? Color(1, 1, 0.4) : Color::white(), 0.11);
}

// Repaints all rows and both logos, then records the choice. It expects 0 to 6 and tests neither
// that range nor menu_can, so callers check the state first and play the sound themselves.
void scenes_main_menu::choose_menu_1(int a) {
    if (a <= 4) {
        for (int i = 0; i < 5; ++i) menu_options[i]->modulate = i == a ? kYellow : Color::white();
        light_logo(0, false);
        light_logo(1, false);
    } else {
        for (RichTextLabel* r : menu_options) r->modulate = Color::white();
        light_logo(0, a == 5);
        light_logo(1, a == 6);
    }
    menu_pos = a;
}

void scenes_main_menu::input(const InputEvent& ev) {
    Input* in = tree()->service<Input>();
    // Echo events from a held key are dropped, so one key press moves the selection by one row.
    if (!in || ev.echo) return;
    if (in->is_action_press(ev, "down") && menu_can == 1) {
        // The selection wraps at both ends: down from row 6 goes to 0, and up from row 0 goes to
        // 6.
        choose_menu_1(menu_pos >= kRows - 1 ? 0 : menu_pos + 1);
        menu_sfx_1->play();
    }
    if (in->is_action_press(ev, "up") && menu_can == 1) {
        choose_menu_1(menu_pos <= 0 ? kRows - 1 : menu_pos - 1);
        menu_sfx_1->play();
    }
    if (in->is_action_press(ev, "menu")) hide_or_show_list();
    if (in->is_action_press(ev, "confirm")) {
        // Skipping leaves menu_can at 0 until can_do runs after the waits, so the press that ends
        // the intro cannot also activate a row.
        skip_intro();
        if (menu_can == 1) {
            activate_menu_1();
            menu_sfx_2->play();
        }
    }
    if (ev.type == InputEventType::MouseButton && ev.pressed && ev.button == MouseButton::Left) skip_intro();
}

// Hiding leaves state 1 at once, so no row can be chosen while the list fades. Showing returns to
// 1 only when its tween has finished; until then another press restarts the return from where the
// rows stand.
void scenes_main_menu::hide_or_show_list() {
    if (menu_can == 1) {
        menu_can = -1;
        if (m_tw) m_tw->kill();
        m_tw = create_tween();
        m_tw->set_parallel(true)->set_trans(Trans::Cubic);
        m_tw->tween_ref(control->position.y, 14.0, 0.33);
        m_tw->tween_ref(control->modulate.a, 0.0, 0.33);
        for (Sprite2D* l : link_logos) {
            m_tw->tween_ref(l->scale.y, 0.0, 0.33);
            m_tw->tween_ref(l->position.y, 242.0, 0.33);
        }
    } else if (menu_can == -1) {
        if (m_tw) m_tw->kill();
        m_tw = create_tween();
        m_tw->set_parallel(true)->set_trans(Trans::Cubic);
        m_tw->tween_ref(control->position.y, -13.0, 0.33);
        m_tw->tween_ref(control->modulate.a, 1.0, 0.33);
        for (Sprite2D* l : link_logos) {
            m_tw->tween_ref(l->scale.y, 1.0, 0.33);
            m_tw->tween_ref(l->position.y, 212.0, 0.33);
        }
        m_tw->finished.connect(life(), [this] { menu_can = 1; });
    }
}

void scenes_main_menu::activate_menu_1() {
    if (menu_can != 1) return;
    // Adds the music fade to the caller's tween, from the current volume down to -50 dB. The inner
    // lambda keeps its own copy of the player pointer because it runs long after this local helper
    // is gone.
    auto fade_bgm = [this](Tween& tw, double time) {
        tw.tween_method([p = bgm](double db) { p->set_volume_db(db); }, bgm->volume_db(), -50.0, time);
    };
    switch (menu_pos) {
        case 0: break;
        case 1: {
            // At 3 neither the list nor the menu key responds while the camera slides away.
            menu_can = 3;
            if (camera_tw) camera_tw->kill();
            camera_tw = create_tween();
            camera_tw->set_parallel(true)->set_trans(Trans::Cubic);
            camera_tw->tween_ref(camera->position.x, 640.0, 1.0);
            fade_bgm(*camera_tw, 1.0);
            camera_tw->finished.connect(life(), [this] { scene_change(10); });
            break;
        }
        case 2: open_reset(); break;
        case 3: {
            menu_can = -1;
            the_door_1->visible = true;
            auto tw = create_tween();
            tw->set_parallel(true)->set_trans(Trans::Cubic);
            tw->tween_ref(fragment_1->rotation_degrees, 0.0, 1.0);
            tw->tween_ref(fragment_2->rotation_degrees, 0.0, 1.0);
            fade_bgm(*tw, 1.0);
            // The pause starts after the halves have met, so the closed door is held for 0.05 s
            // before the scene changes.
            tw->finished.connect(life(), [this] { scene_change(6, kDoorPause); });
            break;
        }
        case 4: {
            menu_can = -1;
            the_door_2->visible = true;
            auto tw = create_tween();
            tw->set_parallel(true)->set_trans(Trans::Cubic);
            tw->tween_ref(the_door_2->position.y, 240.0, 1.0);
            fade_bgm(*tw, 1.0);
            tw->finished.connect(life(), [this] { scene_change(8, kDoorPause); });
            break;
        }
        case 5: open_menu_link(menu_link_url("game_page")); break;
        case 6: open_menu_link(menu_link_url("channel")); break;
    }
}

void scenes_main_menu::open_reset() {
    // Leaving state 1 here makes up, down and confirm in input do nothing, so while the question
    // is open the keys act through reset_keys alone.
    menu_can = 2;
    control_for_reset->visible = true;
    if (reset_tw) reset_tw->kill();
    reset_tw = create_tween();
    reset_tw->set_parallel(true)->set_trans(Trans::Cubic);
    reset_tw->tween_ref(menu_options[2]->modulate, Color(1, 0, 0), 0.33);
    reset_tw->tween_ref(panel->scale.x, 1.0, 0.77);
    reset_tw->tween_ref(panel->modulate.a, 1.0, 0.77);
    reset_tw->finished.connect(life(), [this] {
        yes->disabled = no->disabled = false;
        yes->takes_pointer = no->takes_pointer = true;
        reset_keys->open();
    });
}

void scenes_main_menu::reset_hide() {
    // The list stays locked for the 0.66 s of folding and comes back only when the panel is
    // hidden. The buttons and keys are shut off first, so the question cannot be answered twice
    // while it closes.
    menu_can = 2;
    yes->disabled = no->disabled = true;
    yes->takes_pointer = no->takes_pointer = false;
    reset_keys->close();
    if (reset_tw) reset_tw->kill();
    reset_tw = create_tween();
    reset_tw->set_parallel(true)->set_trans(Trans::Cubic);
    reset_tw->tween_ref(panel->scale.x, 0.0, 0.66);
    reset_tw->tween_ref(panel->modulate.a, 0.0, 0.66);
    reset_tw->finished.connect(life(), [this] {
        control_for_reset->visible = false;
        menu_can = 1;
    });
}

void scenes_main_menu::on_no() {
    reset_hide();
    menu_sfx_1->play();
}

// The same erase as the main menu's: every field of the record.
void scenes_main_menu::on_yes() {
    // The record is cleared in memory before save_data, which writes whatever save holds at that
    // moment.
    reset_progress(save);
    save_data();
    yes->disabled = no->disabled = true;
    yes->takes_pointer = no->takes_pointer = false;
    reset_keys->close();
    // Folded at once, without the tween that reset_hide uses. The list can therefore reopen at the
    // end of this call, while the two-second glitch is still playing over it.
    panel->scale.x = 0;
    panel->modulate.a = 0;
    // The parent is switched, not the quad alone, so that the screen copy beside it is shown and
    // hidden together with it.
    shader_node->parent_2d()->visible = true;
    ShaderMaterial* mat = shader_node->material.get();
    mat->set_shader_parameter("shake_power", 0.5);
    mat->set_shader_parameter("shake_color_rate", 0.6);
    if (glitch_tw) glitch_tw->kill();
    glitch_tw = create_tween();
    glitch_tw->set_parallel(true)->set_trans(Trans::Elastic)->set_ease(Ease::Out);
    glitch_tw->tween_method([mat](double v) { mat->set_shader_parameter("shake_power", v); }, 0.5, 0.0, 2.0);
    glitch_tw->tween_method([mat](double v) { mat->set_shader_parameter("shake_color_rate", v); }, 0.6, 0.0, 2.0);
    glitch_tw->finished.connect(life(), [n = shader_node->parent_2d()] { n->visible = false; });
    erase->play();
    control_for_reset->visible = false;
    menu_can = 1;
}

void scenes_main_menu::save_data() { save_record(save, savefile::kFile); }

// The same fill as the main menu's developer fill.
void scenes_main_menu::dev_cheat1() {
    // Only the record changes here; the selection, the panel and menu_can stay as they are.
    developer_fill(save);
    save_data();
}

void scenes_main_menu::ochistka() {
    // Covers just the tweens set to loop, which would not end by themselves. A pointer is null
    // until its tween is first created, hence the test.
    for (auto* t : {&ll_tw, &eye_tw[0], &eye_tw[1], &eye_tw[2], &smoke_tw})
        if (*t) (*t)->kill();
}

// With no delay it goes straight on to the cleanup and the signal. The loops are stopped before
// the signal goes out, and they are stopped even when no GlobalScript is found and nothing is
// emitted.
Task scenes_main_menu::scene_change(int a, double delay) {
    if (delay > 0) co_await wait(*this, delay);
    ochistka();
    if (GlobalScript* g = GlobalScript::of(*this)) g->change_scene.emit(a);
}

}  // namespace qm::game
