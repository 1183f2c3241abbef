/*
 * Runs the battle's start and its food. After a short wait, start dresses the labels, shows the
 * food and begins the wave. eat spends one meal at a time and rewrites the count, and go_an
 * empties the food, so eat refuses meals once an ending has been started.
 */
#include "game/variants/wyx_hardmode/battle_wyx_hardmode.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_player.h"
#include "engine/core/resource_table.h"
#include "engine/render/nodes/rich_text_label.h"
#include "engine/render/text/font.h"
#include "game/battle/battle_texts.h"
#include "game/shell/global_script.h"

namespace qm::game {

namespace {
constexpr BattleText kFoodLeft{"%s left", "Осталось %s"};
constexpr BattleText kHealHint{"Press 'c' to heal", "Нажми 'c' чтоб лечиться"};
constexpr BattleText kDemo{"Demo", "Демо"};
constexpr double kRussianFoodX = -24;

std::string with_count(const char* text, int n) {
    std::string s = text;
    // Only the first "%s" is filled, so "%s left" with 7 gives "7 left"; a text without one comes
    // back unchanged.
    auto at = s.find("%s");
    if (at != std::string::npos) s.replace(at, 2, std::to_string(n));
    return s;
}
}  // namespace

battle_wyx_hardmode::battle_wyx_hardmode() { food_fade_trans = Trans::Cubic; }

void battle_wyx_hardmode::ready() {
    GlobalScript* g = GlobalScript::of(*this);
    if (g && config->mode(g->difficulty)) {
        food = kFood;
        maxfood = kFood;
    }
    start();
}

// The root's start-up runs during the wait and tells the language.
Task battle_wyx_hardmode::start() {
    co_await wait(*this, 0.01);
    if (lang_mode == 1) {
        auto* table = parent() ? parent()->get<ResourceTable>("res_preloader") : nullptr;
        auto font = table ? table->get<Font>("font1") : nullptr;
        auto* label = get<RichTextLabel>("items/food");
        auto* demo = get<RichTextLabel>("items/demo");
        for (RichTextLabel* l : {label, demo})
            if (l && font) l->font = font;
        if (label) {
            label->text = kHealHint.ru;
            // A label with no width of its own is measured by its content, which is why font and
            // text are set first.
            label->pivot_offset.x = label->size.x > 0 ? label->size.x : label->get_content_size().x;
            label->position.x = kRussianFoodX;
        }
        if (demo) demo->text = kDemo.ru;
    }
    fod_func();
    start_wave();
}

void battle_wyx_hardmode::eat() {
    GlobalScript* g = GlobalScript::of(*this);
    auto* bgm = get<AudioPlayer>("BGM1");
    // Position 17.0 itself is still too early.
    if (!g || !bgm || food <= 0 || bgm->get_playback_position() <= kMealsFrom) return;
    PlayerStats& p = g->player;
    // Tested before the meal is taken off: with 8 at most, counts 8 to 5 pass the first check, and
    // 4 to 1 need one of the other two.
    const bool full = food > maxfood / 2 || g->items || g->krhp >= p.max_hp / 2;
    if (full) {
        // The karma not yet drained stays owed: HP ends that far below the top.
        const int owed = static_cast<int>(std::lround(p.hp - g->krhp));
        p.hp = std::min(p.max_hp, p.max_hp + owed);
        g->krhp = p.max_hp;
    } else {
        // Each value is capped on its own, so the gap can shrink: of 92, HP 35 and karma 45 become
        // 84 and 92.
        p.hp = std::min(p.max_hp, p.hp + kSmallMeal);
        g->krhp = std::min<double>(p.max_hp, g->krhp + kSmallMeal);
    }
    food -= 1;
    write_food_left();
    if (auto* heal = get<AudioPlayer>("UI/heal")) heal->play();
    fod_func();
}

void battle_wyx_hardmode::write_food_left() {
    auto* label = get<RichTextLabel>("items/food");
    if (!label) return;
    if (lang_mode == 1) label->position.x = kRussianFoodX;
    label->text = with_count(kFoodLeft.in(lang_mode), food);
}

void battle_wyx_hardmode::go_an(int a) {
    GlobalScript* g = GlobalScript::of(*this);
    const bool win = a == 1;
    // The second argument is true only for a death with game_over_type 2; a win passes false
    // whatever the saved type.
    start_sequence(win ? config->win_sequence : config->death_sequence,
                   !win && g && g->s_save.game_over_type == 2);
    food = 0;
}

}  // namespace qm::game
