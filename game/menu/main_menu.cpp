/*
 * Takes the menu from its first frame to the point where the list accepts keys, then routes input
 * frame by frame. ready() loads the save, resets the run state and builds the art, and after a
 * short wait tr_change_now() adds texts, particles and music. The intro is a chain of three
 * timers, logo_timer, wait_1 and prepare, and can_interact becomes true when the last one ends.
 * From then on process() passes keys to the list, the chooser or the extras screen according to
 * the flags. Saved settings come through GlobalScript, and the lookups here fall back to 0 when it
 * is absent.
 */
#include "game/menu/main_menu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "engine/audio/audio_player.h"
#include "engine/audio/low_pass_filter.h"
#include "engine/audio/mixer.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/nodes/clip_rect_2d.h"
#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/cpu_particles_2d.h"
#include "engine/render/nodes/label.h"
#include "engine/render/nodes/rich_text_label.h"
#include "engine/render/nodes/sprite_2d.h"
#include "game/menu/extras_texts.h"
#include "game/menu/menu_texts.h"
#include "game/menu/menu_widgets.h"
#include "game/shell/global_script.h"

namespace qm::game {

main_menu::main_menu() : Node2D("main_menu") {
    // The nodes must exist before ready(), which uses logo, bgm1 and res_preloader without
    // checking them.
    build();
    set_process_input(true);
}

main_menu::~main_menu() = default;

// May be null, like the two lookups below, so callers test the result before using it.
GlobalScript* main_menu::gs() const { return GlobalScript::of(*this); }
Mixer* main_menu::mixer() const { return tree() ? tree()->service<Mixer>() : nullptr; }
Input* main_menu::input_server() const { return tree() ? tree()->service<Input>() : nullptr; }

int main_menu::lang() const {
    const GlobalScript* g = gs();
    return g ? g->s_save.language : 0;
}

bool main_menu::just(const char* action) const {
    const Input* in = input_server();
    return in && in->is_action_just_pressed(action);
}

bool main_menu::just_strong(const char* action) const {
    const Input* in = input_server();
    // The strength test drops a press whose action already reads zero in this frame.
    return in && in->is_action_just_pressed(action) && in->get_action_strength(action) > 0;
}

void main_menu::play(AudioPlayer* p) {
    if (p) p->play();
}

void main_menu::ready() {
    // 1. The progress record (a missing file gets the defaults written).
    save = load_data<savefile>(savefile::kFile);
    // 2. The run state; the battle start writes HP and mode later.
    if (GlobalScript* g = gs()) g->reset_run_state();
    else std::fprintf(stderr, "main_menu: no GlobalScript in the tree; run choices cannot be kept\n");
    // 3.-4.
    logo->modulate.a = 0;
    // Needs the GlobalScript setting and must come before the intro timers run out, because
    // yt_perehod() animates trio.
    make_art();
    // 5. A filter left on the music bus by a transition that was cut short.
    if (Mixer* m = mixer(); m && m->bus_count() > kMusicBus && m->bus_effect_count(kMusicBus) > 0)
        m->remove_bus_effect(kMusicBus, 0);
    // A bus index is valid only while the bus count is greater than it. Without the music bus the
    // player stays on the bus it already has.
    if (Mixer* m = mixer(); m && m->bus_count() > kMusicBus) bgm1->set_bus(m->bus_name(kMusicBus));
    // 6.-7.
    tr_change();
    // tr_change() is suspended at its wait by now, so this runs before tr_change_now() fills in
    // the texts.
    dif_change_txt();
    // 8. The phone's back request toggles the quit panel, also while the menu is frozen.
    if (Input* in = input_server()) in->back_requested.connect(life(), [this] { go_back(); });
}

void main_menu::make_art() {
    // Theme 1 fades in at its final place, while the other values rise from below the view.
    // yt_perehod() reads the same setting to choose the matching animation, so the two branches
    // must stay in step.
    const int theme = gs() ? gs()->s_save.main_menu_trio : 0;
    std::unique_ptr<Node> art = res_preloader->instantiate(theme == 1 ? "menu_trio_2" : "menu_trio_1");
    auto* sprite = dynamic_cast<Node2D*>(art.get());
    if (theme == 1) {
        sprite->position = {0, 240};
        sprite->modulate.a = 0;
        for (Sprite2D* icon : icons) icon->visible = true;
        shadowing->visible = true;
    } else {
        // Starts low and squashed to half height. yt_perehod() brings it to y 244 and full scale.
        sprite->position.y = 588;
        sprite->scale = {1, 0.5};
    }
    trio = static_cast<Node2D*>(add_child(std::move(art)));
    // Index 2 puts the art after the background and particles_node and before the logo and the
    // list, so it is drawn behind both of them.
    move_child(trio, 2);
}

Task main_menu::tr_change() {
    co_await wait(*this, kTrChangeDelay);
    tr_change_now();
}

void main_menu::tr_change_now() {
    const int l = lang();
    // An unknown language keeps the texts given in build(), but particles and music still start
    // below.
    if (known_language(l)) {
        apply_texts();
        auto lines = splash_lines(l);
        // Seeded once per run, so each launch opens on its own line.
        static Random splash_rng{std::random_device{}()};
        // Appended, not assigned: build() left open centre and colour tags in demo, and the line
        // takes its look from them. The range includes both ends, so the list of lines must not be
        // empty.
        demo->append_text(lines[static_cast<std::size_t>(splash_rng.randi_range(0, lines.size() - 1))]);
        mini_credits->text = credits_text(l);
        cred_bar = 15.2;
        place_badges(l);
        dif_text_change();
    }
    set_items_look();
    // Comes after set_items_look(), because the width of the Items word is part of the
    // measurement.
    if (known_language(l)) place_icons();
    if (l == 1) {
        demo->scale = {0.5, 0.5};
        demo->pivot_offset = {20, -15};
        // The 300 by 40 box becomes 600 by 80, which at half scale again covers 300 by 40. The
        // size 32 font likewise shows as 16.
        demo->size = demo->size * 2.0;  // the same room on screen for the doubled font
        if (auto font1 = res_preloader->get<Font>("font1")) demo->font = Font::variation(font1, 1);
        demo->font_size = 32;
    }
    make_particles();
    start_music();
}

void main_menu::apply_texts() {
    const int l = lang();
    const MenuTexts& t = menu_texts(l);
    choice_1->text = choice_1_text(-1, l);
    settings->text = t.settings;
    achievements->text = t.achievements;
    reset_q_txt->text = t.reset_question;
    reset_q_bt1->set_text(t.reset_yes);
    reset_q_bt2->set_text(t.reset_no);
    if (t.back_hint) cred_back->text = t.back_hint;
    press_z_to_slide->text = t.press_z_to_slide;
    quit_message->text = t.quit_question;
    bt_q->set_text(t.quit_yes);
    bt_n->set_text(t.quit_no);
    dev_cheat_label->text = t.dev_cheat;
}

// The six icons stand in one column just left of the list's widest word, so
// none of them meets a word in either language.
void main_menu::place_icons() {
    constexpr double kGap = 6;
    const std::array<RichTextLabel*, 3> labels{items, settings, achievements};
    // The left end of each word, in the coordinates of choice_1 (its three lines, then the labels).
    double left = 0, half = 0;
    bool any = false;
    auto word_at = [&](const RichTextLabel& row, std::string_view word, double row_x) {
        // Centres the word in its row. In a row 160 wide at x -24, a word 100 wide starts at -24 +
        // 30 = 6.
        const double from = row_x + (row.size.x - row.font->string_width(word, row.font_size)) * 0.5;
        left = any ? std::min(left, from) : from;
        any = true;
    };
    const std::string lines = choice_1->get_parsed_text();
    // Walks the lines without a closing newline being needed: a failed find is cut to the text's
    // length, so the last line is measured too, and at then passes the end. "Start\nExtras\nReset"
    // gives ends 5, 12 and 18, and at stops at 19.
    for (std::size_t at = 0; at <= lines.size();) {
        const std::size_t end = std::min(lines.find('\n', at), lines.size());
        word_at(*choice_1, std::string_view(lines).substr(at, end - at), 0);
        at = end + 1;
    }
    for (RichTextLabel* row : labels) word_at(*row, row->get_parsed_text(), row->position.x);
    for (Sprite2D* icon : icons) half = std::max(half, icon->texture->size().x * std::fabs(icon->scale.x) * 0.5);
    // Half the widest icon is taken off because the x of a sprite is its middle. This keeps kGap
    // free between that icon and the leftmost word.
    const double x = left - kGap - half;
    // The last three icons are children of their labels, so the label's own x is taken off. With x
    // at -10 and a label at -24, the icon gets 14 and lands in the same column.
    for (int i = 0; i < 6; ++i) icons[i]->position.x = i < 3 ? x : x - labels[i - 3]->position.x;
}

// The Items label and the bag follow the food switch; an unknown language keeps the scene's look.
void main_menu::set_items_look() {
    const bool on = gs() && gs()->items;
    const int l = lang();
    // Without a known language neither the text nor the bag's tint is touched.
    if (!known_language(l)) return;
    items->text = items_text(on, l);
    if (on) {
        icons[3]->modulate = Color(1, 1, 0);
        anim_of_bag->play("anim_1");
    } else {
        icons[3]->modulate = Color::white();
    }
}

void main_menu::make_particles() {
    // Values other than 1 and 2 give dust.
    const int kind = gs() ? gs()->s_save.main_menu_particles : 0;
    std::unique_ptr<Node> p;
    if (kind == 1) {
        p = res_preloader->instantiate("menu_rain");
        // Above the top edge of the view, which is at -240. The dust below starts at 280, under
        // the bottom edge.
        if (auto* n = dynamic_cast<Node2D*>(p.get())) n->position = {100, -280};
    } else if (kind == 2) {
        p = res_preloader->instantiate("menu_snow");
        if (auto* n = dynamic_cast<CPUParticles2D*>(p.get())) {
            n->preprocess = 0;
            n->texture = res_preloader->get<Texture>("snow_particle_2");
        }
    } else {
        p = res_preloader->instantiate("menu_dust");
        if (auto* n = dynamic_cast<Node2D*>(p.get())) n->position.y = 280;
    }
    if (p) particles_node->add_child(std::move(p));
}

void main_menu::start_music() {
    const int remix = gs() ? gs()->s_save.menu_remix : 0;
    if (remix == 1) {
        bgm1->set_stream(res_preloader->get<AudioStream>("menu_in_kelvo_style"));
        bgm1->set_volume_db(-5);
        menu_song = 1;
        // The title pieces drop in one by one, the middle line opens, the logo squashes and springs back.
        for (Sprite2D* t : title) t->offset.y = -25;
        // Starts at zero width so that the tween below can open it.
        androd->scale.x = 0;
        auto tw = create_tween();
        tw->set_trans(Trans::Spring)->set_ease(Ease::Out);
        // The drop uses offset because logo_motion() overwrites position.y of the same sprites
        // every frame, which would cancel a tween on it.
        for (Sprite2D* t : title) tw->tween_ref(t->offset.y, 0.0, 0.5);
        tw->tween_ref(androd->scale.x, 1.2, 0.5);
        tw->tween_ref(logo->scale, Vec2{3, 0.5}, 0.25);
        tw->finished.connect(life(), [this] {
            // Two tweens, so that width and height spring back at the same time, each with its own
            // length and curve.
            auto a = create_tween();
            a->tween_ref(logo->scale.x, 1.5, 1.5)->set_trans(Trans::Elastic)->set_ease(Ease::Out);
            auto b = create_tween();
            b->tween_ref(logo->scale.y, 1.5, 1.0)->set_trans(Trans::Spring)->set_ease(Ease::InOut);
        });
    } else if (remix == 2) {
        bgm1->set_stream(res_preloader->get<AudioStream>("intro_noise"));
        bgm1->set_volume_db(5);
        // Marks the opening noise as temporary: yt_perehod() looks for 2 and changes to the real
        // song.
        menu_song = 2;
        logo->scale = {3, 3};
        create_tween()->tween_ref(logo->scale, Vec2{1.5, 1.5}, 1.5)->set_trans(Trans::Cubic)->set_ease(Ease::Out);
    } else {
        bgm1->set_stream(res_preloader->get<AudioStream>("menu_og"));
        menu_song = 0;
    }
    bgm1->play();
}

// The menu songs loop; a stopped player (a battle start) stays stopped.
void main_menu::loop_music() {
    if (bgm1->stream()) bgm1->play();
}

void main_menu::_on_logo_timer_timeout() {
    // The per-frame fade adds up rounded steps, so the end value is set outright.
    logo->modulate.a = 1;
    wait_1->start();
}

void main_menu::_on_wait_1_timeout() {
    // Both start together, so keys are accepted 0.5 s into the slide, while the longer tweens are
    // still moving.
    prepare->start();
    yt_perehod();
}

void main_menu::_on_prepare_timeout() {
    // The logo's y and the list's x are the same resting values that yt_perehod() animates
    // towards.
    logo->position.y = -180;
    choice_1->position = {-56, -30};
    const int l = lang();
    if (known_language(l)) choice_1->text = choice_1_text(0, l);
    icons[0]->modulate = Color(1, 1, 0);
    if (gs() && gs()->items) set_items_look();
    can_interact = true;
    demo->visible = true;
    // An older tween on demo would go on writing the same position, so it is ended first.
    if (demo_tw) demo_tw->kill();
    demo_tw = create_tween();
    demo_tw->tween_ref(demo->position.y, 39.35, 1.5)->set_trans(Trans::Expo)->set_ease(Ease::Out);
}

void main_menu::yt_perehod() {
    // Every call makes a tween of its own, so the moves run side by side and not one after
    // another.
    auto ease_out = [this](double& ref, double to, double time, Trans trans) {
        create_tween()->tween_ref(ref, to, time)->set_trans(trans)->set_ease(Ease::Out);
    };
    ease_out(game_page_link->position.y, 198, 1.5, Trans::Expo);
    ease_out(channel_link->position.y, 198, 1.5, Trans::Expo);
    ease_out(trophy->position.y, 166, 1.5, Trans::Expo);
    ease_out(logo->position.y, -180, 0.8, Trans::Cubic);
    if (gs() && gs()->s_save.main_menu_trio == 1) {
        ease_out(trio->modulate.a, 1, 1.0, Trans::Cubic);
    } else {
        ease_out(trio->position.y, 244, 0.9, Trans::Cubic);
        create_tween()->tween_ref(trio->scale, Vec2{1, 1}, 1.0)->set_trans(Trans::Cubic)->set_ease(Ease::Out);
    }
    ease_out(choice_1->position.x, -56, 1.0, Trans::Spring);
    // Only the opening noise is replaced here. The other two songs play on through the transition.
    if (menu_song == 2) {
        bgm1->set_stream(res_preloader->get<AudioStream>("menu_lunvesse"));
        bgm1->set_volume_db(-5);
        bgm1->play();
    }
}

void main_menu::logo_motion(double dt) {
    timer += dt;
    const double c = std::cos(2 * timer);
    title[0]->position.y = c;
    title[1]->position.y = std::cos(2 * timer + 3.14159265358979323846);
    title[2]->position.y = c;
    // Whole pixels keep the line's ends crisp. At c = 1 it runs from -130 to 130, 260 wide, and at
    // c = -1 from -150 to 150, 300 wide.
    const double left = std::trunc(-140 + 10 * c), right = std::trunc(140 - 10 * c);
    logo_lines->position.x = left;
    logo_lines->size.x = right - left;
    d_a_l_spr->position.x = 2 * std::cos(timer);
    d_a_r_spr->position.x = -2 * std::cos(timer);
    // The fade-in, and its skip.
    if (!logo_timer->is_stopped()) {
        // Adds up to 1 over the timer's length: with 0.5 s and 60 frames a second, each frame adds
        // about 0.033.
        logo->modulate.a += dt / logo_timer->wait_time;
        if (just("confirm")) {
            // Stopped first, otherwise its timeout would start wait_1 and the transition would run
            // a second time. can_interact is still false here, so the same press does not also
            // choose a list row.
            logo_timer->stop();
            logo->modulate.a = 1;
            prepare->start();
            yt_perehod();
        }
    }
}

// The per-frame update: one order, and flags that say whose a key is.
void main_menu::process(double dt) {
    logo_motion(dt);
    // Fades the art out over exactly the length of t_perehod.
    if (!t_perehod->is_stopped()) trio->modulate.a -= dt / t_perehod->wait_time;
    // The chooser's answer; the waiting opener runs inside the emit.
    if (just("confirm") && battle_act == 1) {
        // Written before the emit, because the waiting code resumes inside it and must find the
        // answer already there. Leaving 1 also means that a second press is not taken as another
        // answer.
        battle_act = 3;
        act.emit();
    } else if (just("cancel") && battle_act == 1) {
        battle_act = 2;
        act.emit();
    }
    if (can_interact) list_keys();
    // The chooser comes first, so the extras screen gets no keys while both could claim them.
    if (to_battle && on_dif) chooser_keys();
    else if (on_credits) extras_keys();
}

void main_menu::input(const InputEvent& ev) {
    // A held key's repeats do not toggle the panel again.
    if (Input* in = input_server(); in && in->is_action_press(ev, "Esc")) go_back();
    if (ev.type == InputEventType::MouseMotion) trophy_hover(ev.position);
    // A click on a link of the credits, where the camera shows them.
    const bool press = !ev.emulated && ev.pressed &&
                       ((ev.type == InputEventType::MouseButton && ev.button == MouseButton::Left) ||
                        ev.type == InputEventType::Touch);
    // Emulated events were left out above, since mouse and touch both count and one tap could
    // otherwise click twice.
    if (press && on_credits && mini_credits->is_visible_in_tree()) {
        const Vec2 world = pointer_in_world(*this, ev.position);
        // The cast relies on build() placing mini_credits directly inside a ClipRect2D.
        auto* frame = static_cast<ClipRect2D*>(mini_credits->parent());
        const Vec2 in_frame = frame->to_local(world);
        // The text can be taller than its frame, so a link scrolled out of the frame must not
        // answer a click.
        if (frame->rect.has_point(in_frame)) mini_credits->click(mini_credits->to_local(world));
    }
}

// Key events as a keyboard would send them: only a key code.
void main_menu::send_key(Key k, bool down) {
    // Goes through the input server, so touch follows the same action checks as a keyboard. Each
    // press needs its matching call with down = false.
    if (Input* in = input_server()) in->parse_input_event(InputEvent::key_event(k, down));
}

// The trophy's text shows while the pointer is over the trophy.
void main_menu::trophy_hover(Vec2 pointer) {
    if (!trophy->visible || !trophy->texture) return;
    // The sprite is centred on its own origin, so a 32 by 32 picture would cover -16 to 16 both
    // ways, edges included.
    const Vec2 p = trophy->to_local(pointer_in_world(*this, pointer)), half = trophy->texture->size() * 0.5;
    const bool over = p.x >= -half.x && p.x <= half.x && p.y >= -half.y && p.y <= half.y;
    // Sounds only on the change from hidden to shown, not on every mouse move over the trophy.
    if (over && !trophy_text->visible) play(menumove);
    trophy_text->visible = over;
}

void main_menu::l_arrow_bt(bool down) { send_key(Key::Left, down); }
void main_menu::r_arrow_bt(bool down) { send_key(Key::Right, down); }
void main_menu::risunki_bt(bool down) { send_key(Key::Z, down); }

}  // namespace qm::game
