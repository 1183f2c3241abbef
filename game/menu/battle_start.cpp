#include "engine/audio/audio_player.h"
#include "engine/audio/low_pass_filter.h"
#include "engine/audio/mixer.h"
#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/rich_text_label.h"
#include "game/menu/main_menu.h"
#include "game/menu/menu_modes.h"
#include "game/menu/menu_widgets.h"
#include "game/shell/global_script.h"

namespace qm::game {

// The chooser said yes: the run choices go to GlobalScript and the screen goes dark.
void main_menu::confirm_battle() {
    battle_act = 4;
    const MenuMode* m = mode_at(dif.page, dif.row);
    if (!m) return;
    if (GlobalScript* g = gs()) {
        g->player.max_hp = m->hp;
        g->player.hp = m->hp;
        g->krhp = m->hp;
        g->difficulty = m->code;
    }
    perehod_start(m->first_timer);
    game_page_link->disabled = channel_link->disabled = true;
    on_dif = false;
    play(m->evil_laugh ? evil_laugh : menuconfirm);
    dif_window(false);
    dif_info(false);
}

void main_menu::perehod_start(double time) {
    darkness->visible = true;
    perehod->start(time);
    some_special();
    create_tween()->tween_ref(darkness->modulate.a, 1.0, 1.0);
}

// The music is muffled on its bus, the list goes, the eyes light up.
void main_menu::some_special() {
    if (Mixer* mx = mixer(); mx && mx->bus_count() > kMusicBus) {
        filter = std::make_shared<LowPassFilter>(kFilterFrom);
        mx->add_bus_effect(kMusicBus, filter, 0);
        create_tween()->tween_method([f = filter](double hz) { f->set_cutoff_hz(hz); }, kFilterFrom, kFilterTo, 1.0);
    }
    choice_1->visible = false;
    if (gs() && gs()->s_save.main_menu_trio == 1 && trio) {
        for (std::size_t i = 0; i < trio->child_count(); ++i)
            if (auto* glow = dynamic_cast<Node2D*>(trio->child(i)))
                create_tween()->tween_ref(glow->modulate.a, 1.0, 0.6)->set_trans(Trans::Cubic)->set_ease(Ease::Out);
    }
}

void main_menu::_on_perehod_timeout() {
    t_perehod->start();
    game_page_link->disabled = channel_link->disabled = true;
}

void main_menu::_on_t_perehod_timeout() {
    bgm1->stop();
    if (Mixer* mx = mixer(); mx && mx->bus_count() > kMusicBus && mx->bus_effect_count(kMusicBus) > 0)
        mx->remove_bus_effect(kMusicBus, 0);
    filter.reset();
    GlobalScript* g = gs();
    if (!g) return;
    // Only the chooser's codes start a battle; the second phase's have no row.
    if (const MenuMode* m = mode_by_code(g->difficulty)) g->change_scene.emit(m->scene);
}

}  // namespace qm::game
