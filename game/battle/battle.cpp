/*
 * Starts the wave, lets the "menu" action trade food for health, and answers the go_anim signal
 * with an end sequence. `config` chooses when the wave starts and which ending is used, while
 * health, difficulty and game-over type come from GlobalScript. The wave is started through the
 * `attacks` child, and the endings are made from the resource table under the parent node.
 */
#include "game/battle/battle.h"

#include <cstdio>

#include "engine/audio/audio_player.h"
#include "engine/core/resource_table.h"
#include "engine/input/input.h"
#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/rich_text_label.h"
#include "engine/render/text/font.h"
#include "game/battle/attacks.h"
#include "game/battle/battle_texts.h"
#include "game/battle/death_sequence.h"
#include "game/battle/gameisover.h"
#include "game/battle/player.h"
#include "game/shell/global_script.h"

namespace qm::game {

attacks* battle::dispatcher() const { return get<attacks>("attacks"); }
player* battle::soul() const { return get<player>(config->soul_path()); }

void battle::enter_tree() {
    if (GlobalScript* g = GlobalScript::of(*this)) g->go_anim.connect(life(), [this](int a) { go_an(a); });
}

void battle::start_wave() {
    if (attacks* a = dispatcher()) a->to_battle();
}

void battle::ready() {
    if (config->darkness_at_start)
        if (auto* d = get<Node2D>("darkness")) d->show();
    if (config->wave_start == WaveStart::at_once) start_wave();
    GlobalScript* g = GlobalScript::of(*this);
    // With items on, show_food_at_start() takes over an after_food wave. Without items or a
    // GlobalScript no food text is shown, so the wave has to be started here or it would not start
    // at all.
    if (g && g->items) {
        if (const BattleMode* m = config->mode(g->difficulty)) food = m->food;
        show_food_at_start();
    } else if (config->wave_start == WaveStart::after_food) {
        start_wave();
    }
}

// A coroutine, so ready() returns at its first wait. The language is read only after that wait,
// and the font is chosen before the text is shown.
Task battle::show_food_at_start() {
    // The root's start-up runs meanwhile and tells the language.
    co_await wait(*this, 0.01);
    if (lang_mode == 1) {
        auto* label = get<RichTextLabel>("items/food");
        auto* root = parent();
        auto* table = root ? root->get<ResourceTable>("res_preloader") : nullptr;
        if (label && table)
            if (auto f = table->get<Font>("font1")) label->font = f;
    }
    write_food_text();
    show_food();
    // show_food() is not awaited, so the wave starts while the text is still up, not after its 2 s
    // hold and 2 s fade.
    if (config->wave_start == WaveStart::after_food) start_wave();
}

void battle::write_food_text() {
    if (auto* label = get<RichTextLabel>("items/food")) label->text = food_text(lang_mode, food);
}

// Calls can overlap. With calls at 0 s and 1 s, the first starts a fade at 2 s, and the second
// kills it at 3 s and starts its own.
Task battle::show_food() {
    auto* label = get<Node2D>("items/food");
    if (!label) co_return;
    // A fade still running would pull the alpha down again right after it is set to 1.
    if (food_fade) food_fade->kill();
    label->modulate.a = 1;
    co_await wait(*this, 2.0);
    if (food_fade) food_fade->kill();
    food_fade = create_tween();
    food_fade->tween_ref(label->modulate.a, 0.0, 2.0)->set_trans(food_fade_trans)->set_ease(Ease::Out);
}

void battle::process(double) {
    auto* in = tree()->service<Input>();
    if (in && in->is_action_just_pressed("menu")) eat();
}

void battle::eat() {
    GlobalScript* g = GlobalScript::of(*this);
    if (!g) return;
    auto* bgm = get<AudioPlayer>("BGM1");
    // Without a "BGM1" node the position counts as 0, so eating is then refused for any
    // `food_after` of zero or more.
    double pos = bgm ? bgm->get_playback_position() : 0;
    // Also while the game-over animation runs.
    if (food > 0 && pos > config->food_after) {
        g->player.hp = g->player.max_hp;
        food -= 1;
        write_food_text();
        if (auto* heal = get<AudioPlayer>("UI/heal")) heal->play();
        show_food();
    }
}

void battle::go_an(int a) {
    // The rect ending takes no account of `a`; only the sequence ending tells a win from a death.
    if (config->death_start == DeathStart::colour_rect) {
        start_death_rect();
        return;
    }
    GlobalScript* g = GlobalScript::of(*this);
    // A win (`a` is 1) without a win sequence in the config falls back to the death sequence.
    start_sequence(a == 1 && config->win_sequence ? config->win_sequence : config->death_sequence,
                   g && g->s_save.game_over_type == 2);
}

void battle::start_death_rect() {
    GlobalScript* g = GlobalScript::of(*this);
    auto* root = parent();
    auto* table = root ? root->get<ResourceTable>("res_preloader") : nullptr;
    player* s = soul();
    if (!g || !table) return;
    auto made = table->instantiate_as<gameisover>(config->death_sequence);
    if (!made) {
        std::fprintf(stderr, "battle: no game-over animation in res_preloader\n");
        return;
    }
    made->color = Color(0, 0, 0, 0);
    // Type 2 starts as an empty rect at the soul's place, converted to this node's space, or at
    // the origin if there is no soul. Other types start at full size.
    if (g->s_save.game_over_type == 2) {
        made->size = {0, 0};
        made->position = s ? to_local(s->global_position()) : Vec2{};
    } else {
        made->size = gameisover::kFullSize;
        made->position = gameisover::kFullCorner;
    }
    made->z_index = 500;
    // The references are handed over before add_child(), because the move gives up ownership and
    // leaves `made` empty.
    made->res_preloader = table;
    made->bgm1 = get<AudioPlayer>("BGM1");
    made->soul = s;
    add_child(std::move(made));
    // Reached only once the new rect is in, so a missing resource leaves "darkness2" in place.
    if (auto* d2 = get_node("darkness2")) d2->queue_free();
}

void battle::start_sequence(const char* name, bool darkness_point) {
    GlobalScript* g = GlobalScript::of(*this);
    auto* root = parent();
    auto* table = root ? root->get<ResourceTable>("res_preloader") : nullptr;
    player* s = soul();
    if (!g || !table) return;
    if (s) {
        s->z_index = 998;
        s->mode = -1;  // it stays where it is
    }
    g->canMove = true;
    auto* darkness = get<Node2D>("darkness");
    if (darkness) {
        // The alpha goes to 0 before show(), so the darkness does not appear at full strength for
        // a moment.
        darkness->modulate.a = 0;
        if (darkness_point) {
            // Shrinks the darkness to a point at the soul, or at the origin if there is none.
            darkness->scale = {0, 0};
            darkness->position = s ? to_local(s->global_position()) : Vec2{};
        }
        darkness->show();
    }
    auto made = table->instantiate_as<DeathSequence>(name);
    if (!made) {
        std::fprintf(stderr, "battle: no death sequence \"%s\" in res_preloader\n", name);
        return;
    }
    made->res_preloader = table;
    // `darkness`, `player` and `bgm` can each be null here; only the table has been checked.
    made->darkness = darkness;
    made->player = s;
    made->bgm = get<AudioPlayer>("BGM1");
    made->retry_scene = config->scene_id;
    add_child(std::move(made));
}

}  // namespace qm::game
