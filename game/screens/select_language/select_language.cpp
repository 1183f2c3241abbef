/*
 * Runs the start screen as a chain of stages inside one node. The constructor builds the controls
 * hidden and connects them; start_up() then shows either the language choice or, through
 * tr_change(), the intro. on_bt5() replaces the intro with the warning, on_gear() swaps the
 * warning and the touch panel, and on_accept() closes the cover before leave() asks for scene 0.
 * Settings live in GlobalScript and MobileControls, which are looked up at each use and skipped
 * when null. The progress record takes a separate path through migrate().
 */
#include "game/screens/select_language/select_language.h"

#include <cstdio>

#include "engine/core/resource_table.h"
#include "engine/core/scene_tree.h"
#include "engine/core/wait.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/label.h"
#include "engine/render/nodes/rich_text_label.h"
#include "engine/render/nodes/sprite_2d.h"
#include "game/menu/menu_widgets.h"
#include "game/screens/screen_art.h"
#include "game/screens/screen_nodes.h"
#include "game/screens/select_language/start_texts.h"
#include "game/shell/global_script.h"
#include "game/shell/mobile_controls.h"
#include "game/shell/scene_ids.h"

namespace qm::game {
namespace {

// Where the warning's parts slide in from and to.
constexpr double kDiscFromY = -300, kDiscToY = -170;
// Both buttons start outside the -427..427 picture and end on either side of its middle: bt3, 160
// wide, covers -244..-84 and bt4 covers 85..245.
constexpr double kBt3FromX = -700, kBt3ToX = -244;
constexpr double kBt4FromX = 560, kBt4ToX = 85;
constexpr double kGearFromY = 300, kGearToY = 178;
constexpr Vec2 kPanelButton{260, 34};
constexpr double kRussianPanelWidth = 380;
constexpr Color kFocusYellow{1, 1, 0};

}  // namespace

select_language::select_language() : Node2D("select_language") {
    add_centred_camera(this);
    // The layout starts in English whatever language is saved, because tr_change() rewrites it
    // only for Russian.
    const StartTexts& en = start_texts(0);

    lol = add_rich(this, "lol", {-220, -110}, {440, 60}, en.lol);
    bt1 = add_button(this, "bt1", {-150, -30}, {130, 40}, "English");
    bt2 = add_button(this, "bt2", {20, -30}, {130, 40}, "Русский");

    intro = add_rich(this, "intro", {-300, -120}, {600, 160}, en.intro);
    intro->line_spacing = 10;
    bt5 = add_button(this, "bt5", {-70, 90}, {140, 36}, en.bt5);

    disc = add_rich(this, "disc", {-200, kDiscFromY}, {400, 40}, en.disc);
    disc->horizontal_alignment = HAlign::Center;
    disc->font_size = 32;
    disc->font_color = Color(1, 0.2, 0.2);
    explanation = add_rich(this, "explanation", {-260, -110}, {520, 160}, en.explanation);
    explanation->horizontal_alignment = HAlign::Center;
    explanation->font_size = 20;
    explanation->line_spacing = 6;
    bt3 = add_button(this, "bt3", {kBt3FromX, 100}, {160, 40}, en.bt3);
    bt4 = add_button(this, "bt4", {kBt4FromX, 100}, {160, 40}, en.bt4);
    mini_settings = add_button(this, "mini_settings", {-20, kGearFromY}, {40, 40}, "");
    gear = mini_settings->make_child<Sprite2D>("gear", screen_texture("gear"));
    gear->position = {20, 20};

    // Centred by half its width: -130..130. The two mode buttons below fill the same span with a
    // gap of 10 between them, -130..-5 and 5..130.
    reset_s_offset = add_button(this, "reset_s_offset", {-kPanelButton.x / 2, -36}, kPanelButton, en.reset_s_offset);
    // A child of the button, so it shows and hides with it and show_panel() does not have to name
    // it.
    hint = reset_s_offset->make_child<Label>("hint", en.hint);
    hint->position = {0, -24};
    hint->size = {kPanelButton.x, 20};
    hint->horizontal_alignment = HAlign::Center;
    hint->font_color = Color(0.7, 0.7, 0.7);
    extra_bts = add_button(this, "extra_bts", {-kPanelButton.x / 2, 38}, kPanelButton, en.extra_bts);
    choose_arrows = add_button(this, "choose_arrows", {-kPanelButton.x / 2, 100}, {125, 34}, en.choose_arrows);
    choose_joystick = add_button(this, "choose_joystick", {5, 100}, {125, 34}, en.choose_joystick);

    // The exit's two walls wait beside the picture.
    wall_1 = make_child<ColorRect>("wall_1", Vec2{427, 480}, Color(0.06, 0.06, 0.08));
    wall_1->position = {-427 - 427 - 320, -240};
    wall_2 = make_child<ColorRect>("wall_2", Vec2{427, 480}, Color(0.06, 0.06, 0.08));
    wall_2->position = {427, -240};
    // Above the controls but below the darkness at 100, so the closing fade covers the walls as
    // well.
    wall_1->z_index = wall_2->z_index = 50;

    darkness = add_darkness(this);
    menumove = add_menu_sound(this, "menumove");
    menuconfirm = add_menu_sound(this, "menuconfirm");

    // Each stage turns on its own controls later. A new control missing from this list would be on
    // screen from the start.
    for (Node2D* n : std::initializer_list<Node2D*>{bt1, bt2, lol, intro, bt5, disc, explanation, bt3, bt4,
                                                     mini_settings, reset_s_offset, extra_bts, choose_arrows,
                                                     choose_joystick})
        n->visible = false;

    // Used twice: the focus keys work on this list, and on_accept() walks it to shut off the
    // pointer. A button left out would still take clicks during the exit.
    buttons_ = {bt1, bt2, bt5, bt3, bt4, mini_settings, reset_s_offset, extra_bts, choose_arrows, choose_joystick};
    focus = make_child<FocusKeys>("focus_keys");
    focus->set_buttons(buttons_);
    focus->moved.connect(life(), [this] { play(menumove); });

    bt1->pressed.connect(life(), [this] { choose_language(0); });
    bt2->pressed.connect(life(), [this] { choose_language(1); });
    bt5->pressed.connect(life(), [this] { on_bt5(); });
    mini_settings->pressed.connect(life(), [this] { on_gear(); });
    bt3->pressed.connect(life(), [this] { on_accept(); });
    bt4->pressed.connect(life(), [this] { on_close(); });
    reset_s_offset->pressed.connect(life(), [this] { on_reset_side_offset(); });
    extra_bts->pressed.connect(life(), [this] { on_extra_buttons(); });
    choose_arrows->pressed.connect(life(), [this] { on_choose_mode(1); });
    choose_joystick->pressed.connect(life(), [this] { on_choose_mode(2); });
    // Of the buttons, these three alone sound under the pointer; moving by keys sounds through the
    // focus connection above.
    for (MenuButton* b : {bt1, bt2, mini_settings})
        b->mouse_entered.connect(life(), [this, b] { hover_sound(b); });
}

GlobalScript* select_language::g() const { return GlobalScript::of(*this); }
MobileControls* select_language::mc() const { return MobileControls::of(*this); }
// Without a GlobalScript the screen falls back to English.
int select_language::language() const { return g() ? g()->s_save.language : 0; }

void select_language::ready() { start_up(); }

// The gear has no caption to turn yellow: the gear itself shows the focus.
void select_language::process(double) { gear->self_modulate = mini_settings->focused ? kFocusYellow : Color::white(); }

// The first stage is made visible while the darkness is still opaque, and the fade then uncovers
// it. The record is brought up to date only after the fade has been set up.
Task select_language::start_up() {
    co_await wait(*this, kStartWait);
    // With no GlobalScript there is nowhere to store a choice, so the question is passed over and
    // the intro appears in English.
    if (g() && !g()->s_save.is_lang_chosen) {
        bt1->visible = bt2->visible = lol->visible = true;
    } else {
        tr_change();
    }
    // Kept in a member so that on_accept() can stop this fade if the player gets there before it
    // ends.
    cover_tw = create_tween();
    cover_tw->tween_ref(darkness->modulate.a, 0.0, kCoverFade)->set_trans(Trans::Cubic)->set_ease(Ease::Out);
    migrate();
    // A desktop has no touch screen to speak of: the touch controls hide for this run, unsaved.
    if (platform::is_desktop())
        if (MobileControls* m = mc()) m->set_mode(0);
}

// Loads the record and writes it back only if entries were added; an unreadable or already current
// record leaves the function before the save.
void select_language::migrate() {
    LoadReport report;
    save = load_data<savefile>(savefile::kFile, &report);
    if (report.unusable) {
        // The shell has moved the damaged file aside; the markers wait for a readable record.
        std::fprintf(stderr, "quellmark: the start screen goes on with a fresh progress record in memory\n");
        // Leaving here keeps the fresh in-memory record from being written to disk.
        return;
    }
    if (!add_version_entries(save)) return;
    std::printf("0.4.0 variables added\n");
    std::fflush(stdout);
    save_record(save, savefile::kFile);
}

// Works in one direction: the constructor has already laid out English, so only language 1 changes
// anything. Both languages end by showing the intro and its button.
void select_language::tr_change() {
    if (language() == 1) {
        const StartTexts& ru = start_texts(1);
        intro->text = ru.intro;
        disc->text = ru.disc;
        explanation->text = ru.explanation;
        bt3->set_text(ru.bt3);
        bt4->set_text(ru.bt4);
        bt5->set_text(ru.bt5);
        reset_s_offset->set_text(ru.reset_s_offset);
        hint->text = ru.hint;
        extra_bts->set_text(ru.extra_bts);
        choose_arrows->set_text(ru.choose_arrows);
        choose_joystick->set_text(ru.choose_joystick);
        // The longer Russian captions: a wider panel, centred, the caption higher above it.
        for (MenuButton* b : {reset_s_offset, extra_bts}) {
            // Button and caption are widened together, since the caption has a size of its own. At
            // 380 wide the left edge goes to -190, which keeps the panel centred.
            b->size.x = kRussianPanelWidth;
            b->caption()->size.x = kRussianPanelWidth;
            b->position.x = -kRussianPanelWidth / 2;
        }
        hint->size.x = kRussianPanelWidth;
        // The hint's position is relative to its button, so screen height -60 becomes -60 - (-36)
        // = -24.
        hint->position.y = -60 - reset_s_offset->position.y;
        extra_bts->position.y = 38;
        // Moved left for the longer lines, and narrowed to stay centred on the picture.
        intro->position.x = -253;
        // Twice the left offset: the text runs from -253 to 253.
        intro->size.x = 2 * 253;
    }
    intro->visible = bt5->visible = true;
}

// Shows the warning's controls while the sliding ones are still outside the picture, then moves
// them in as the text reveals itself.
void select_language::tr_change_2() {
    for (Node2D* n : std::initializer_list<Node2D*>{disc, explanation, bt3, bt4, mini_settings}) n->visible = true;
    // Emptied before the tween starts, or the whole text could show before the reveal begins.
    explanation->set_visible_ratio(0);
    if (warn_tw) warn_tw->kill();
    warn_tw = create_tween();
    // Without this the reveal and the four slides would run one after another.
    warn_tw->set_parallel(true);
    warn_tw->tween_method([this](double r) { explanation->set_visible_ratio(r); }, 0.0, 1.0, kRevealTime);
    // Only a target is given, so a slide starts from wherever the control stands, at first the
    // off-picture place set in the constructor.
    auto slide = [this](double& ref, double to) {
        warn_tw->tween_ref(ref, to, kSlideTime)->set_trans(Trans::Cubic)->set_ease(Ease::Out);
    };
    slide(disc->position.y, kDiscToY);
    slide(bt3->position.x, kBt3ToX);
    slide(bt4->position.x, kBt4ToX);
    slide(mini_settings->position.y, kGearToY);
}

// The language is stored before tr_change() runs, because tr_change() reads it back through
// language(). In the other order a first choice of Russian would still show the English intro.
void select_language::choose_language(int lang) {
    if (GlobalScript* gs = g()) {
        gs->s_save.language = lang;
        gs->s_save.is_lang_chosen = true;
        gs->sav();
    }
    bt1->visible = bt2->visible = lol->visible = false;
    if (MobileControls* m = mc()) m->lang();
    tr_change();
    play(menuconfirm);
}

void select_language::on_bt5() {
    // The button stays visible through the 0.44 s fade, and a second press in that time would
    // start the warning again.
    bt5->disabled = true;
    tr_change_2();
    play(menuconfirm);
    if (intro_tw) intro_tw->kill();
    intro_tw = create_tween();
    intro_tw->set_parallel(true);
    intro_tw->tween_ref(intro->modulate.a, 0.0, kIntroFade)->set_trans(Trans::Cubic)->set_ease(Ease::Out);
    intro_tw->tween_ref(bt5->modulate.a, 0.0, kIntroFade)->set_trans(Trans::Cubic)->set_ease(Ease::Out);
    // chain() puts the callback after both parallel fades; as one more parallel step it would hide
    // the intro at once. Hiding is needed because the fade changes only the alpha.
    intro_tw->chain()->tween_callback([this] { intro->visible = bt5->visible = false; });
}

// The gear is left out on purpose: it has to stay on screen to switch back from the panel.
void select_language::show_warning(bool on) {
    for (Node2D* n : std::initializer_list<Node2D*>{disc, explanation, bt3, bt4}) n->visible = on;
}

void select_language::show_panel(bool on) {
    for (Node2D* n : std::initializer_list<Node2D*>{reset_s_offset, extra_bts, choose_arrows, choose_joystick})
        n->visible = on;
}

void select_language::on_gear() {
    // The target is accumulated instead of read from the gear, so a press in mid-turn still ends
    // on a half turn: two quick presses lead to 360.
    s_rot += 180;
    if (gear_tw) gear_tw->kill();
    gear_tw = create_tween();
    gear_tw->tween_ref(gear->rotation_degrees, s_rot, kGearTurn)->set_trans(Trans::Cubic)->set_ease(Ease::Out);
    play(menuconfirm);
    // Flipped before the two calls, which take opposite values so that warning and panel are never
    // both shown by a press.
    s_mode = !s_mode;
    show_warning(!s_mode);
    show_panel(s_mode);
}

void select_language::on_accept() {
    if (GlobalScript* gs = g()) gs->disclaimed = true;
    // The cover catches the pointer from now on, and the keys go quiet.
    for (MenuButton* b : buttons_) b->takes_pointer = false;
    // With pointer and keys both off, a second press cannot start leave() again and emit the scene
    // change twice.
    focus->enabled = false;
    // The opening fade may still be lowering the same alpha that the new tween raises.
    if (cover_tw) cover_tw->kill();
    cover_tw = create_tween();
    cover_tw->set_parallel(true)->set_trans(Trans::Cubic)->set_ease(Ease::Out);
    cover_tw->tween_ref(wall_1->position.x, -320.0, kWallsClose);
    cover_tw->tween_ref(wall_2->position.x, 0.0, kWallsClose);
    cover_tw->tween_ref(darkness->modulate.a, 1.0, kCoverFade);
    play(menuconfirm);
    // Called last because leave() waits on cover_tw, which must already be the closing tween.
    leave();
}

// The closing tween lasts as long as its longest part, the 1.5 s fade against 1.0 s for the walls,
// so the scene changes under full darkness.
Task select_language::leave() {
    co_await finished(*this, cover_tw);
    if (GlobalScript* gs = g()) gs->change_scene.emit(0);
}

void select_language::on_close() {
    if (tree()) tree()->quit();
}

void select_language::on_reset_side_offset() {
    if (MobileControls* m = mc()) {
        m->mbsave.side_offset = 0;
        // The bar on screen is reset along with the stored offset, so what is shown matches what
        // is saved.
        m->top_buttons->size.x = MobileControls::kDesignWidth;
        m->top_buttons->position.x = 0;
        m->save_changes();
    }
    play(menuconfirm);
}

void select_language::on_extra_buttons() {
    if (MobileControls* m = mc()) {
        m->mbsave.hidden_upper_btns = !m->mbsave.hidden_upper_btns;
        // Called after the flip: it takes no argument, so the new state has to be in mbsave first.
        m->change_upper_btns();
        m->save_changes();
    }
    play(menuconfirm);
}

void select_language::on_choose_mode(int mode) {
    // The same call as in start_up(), which passes 0 on a desktop; the two panel buttons pass 1
    // and 2.
    if (MobileControls* m = mc()) m->set_mode(mode);
    play(menuconfirm);
}

void select_language::hover_sound(const MenuButton* b) {
    // The gear stays quiet while it is held down.
    auto* in = tree() ? tree()->service<Input>() : nullptr;
    if (b == mini_settings && in && in->is_mouse_button_pressed(MouseButton::Left)) return;
    play(menumove);
}

void register_select_language() {
    SceneRegistry::global().add(kStartScreenFile, [] { return std::make_unique<select_language>(); });
}

}  // namespace qm::game
