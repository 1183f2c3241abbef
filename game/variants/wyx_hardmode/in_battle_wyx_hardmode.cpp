/*
 * Adds the WYX rules to the battle root's start, respawn and music. A respawn runs the base one
 * first, then flashes the screen red and refills the food. The song is looked up by name in the
 * scene's resource table.
 */
#include "game/variants/wyx_hardmode/in_battle_wyx_hardmode.h"

#include <cstdio>

#include "engine/audio/audio_player.h"
#include "engine/audio/audio_stream.h"
#include "engine/core/resource_table.h"
#include "game/variants/wyx_hardmode/battle_wyx_hardmode.h"
#include "game/shell/global_script.h"

namespace qm::game {

void in_battle_wyx_hardmode::ready() {
    in_battle::ready();
    // While isdead is set, the soul ignores red attacks and its cracked heart does not heal.
    if (GlobalScript* g = GlobalScript::of(*this)) g->isdead = false;
}

void in_battle_wyx_hardmode::respawn() {
    in_battle::respawn();
    res_screen(1.0, Trans::Cubic, Ease::Out);
    if (auto* b = dynamic_cast<battle_wyx_hardmode*>(battle_node())) b->food = b->maxfood;
}

void in_battle_wyx_hardmode::res_screen(double time, Trans transition, Ease ease) {
    auto* red = get<Node2D>("battle/red_screen");
    if (!red) return;
    red->modulate = Color(1, 0, 0, 1);
    red->show();
    // A flash still running would go on lowering the alpha and hide the node in the middle of the
    // new one.
    if (d_tw) d_tw->kill();
    d_tw = create_tween();
    d_tw->tween_ref(red->modulate.a, 0.0, time)->set_trans(transition)->set_ease(ease);
    d_tw->tween_callback([red] { red->hide(); });
}

void in_battle_wyx_hardmode::start_song() {
    GlobalScript* g = GlobalScript::of(*this);
    AudioPlayer* player = bgm();
    auto* table = get<ResourceTable>("res_preloader");
    if (!g || !player || !table) return;
    const char* name = g->s_save.wyx_hardmode_remix == 1 ? "mus_2" : "mus_1";
    auto song = table->get<AudioStream>(name);
    // Set even when null, so that no earlier song stays on the player.
    player->set_stream(song);
    if (!song) {
        std::fprintf(stderr, "battle: the WYX song \"%s\" is missing from res_preloader\n", name);
        return;
    }
    // This only warns, and the song still plays; exactly 167.0 s also counts as too short.
    if (song->length_seconds() <= kWinAt)
        std::fprintf(stderr, "battle: the WYX song \"%s\" lasts %.2f s, not past the win at %.1f s; the battle cannot be won\n",
                     name, song->length_seconds(), kWinAt);
    player->play(0);
}

}  // namespace qm::game
