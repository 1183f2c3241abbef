/*
 * Opens an Ostreva battle whose soul ignores hits, steps it by frames or up to a song time, and
 * plants attacks on the soul; open() comes first, as stepping to a time and attacking need its
 * scene.
 */
#include "tests/game/ostreva/ostreva_fixture.h"

#include "engine/core/resource_table.h"
#include "game/attacks/straight_bullet.h"
#include "game/menu/menu_modes.h"
#include "game/variants/ostreva/battle_ostreva.h"

namespace qm::test {

game::in_battle* OstrevaRun::open(int code, const std::function<void(game::GlobalScript&)>& before) {
    const game::MenuMode* m = game::mode_by_code(code);
    // A code without a mode entry passes no HP instead of reading through null.
    choose_mode(code, m ? std::optional<int>(m->hp) : std::nullopt, before);
    return open_battle(game::ostreva_config(), [](game::in_battle& scene) {
        if (auto* p = scene.get<game::player>("battle/BackBufferCopy/Player")) p->hits = &no_hits();
    });
}

void OstrevaRun::let_hits_in() { soul()->hits = game::ostreva_config().hits; }

void OstrevaRun::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (frame_dt > 0) d.game().frame(frame_dt);
        else d.step();
    }
}

void OstrevaRun::run_to(double seconds) {
    for (int guard = 0; guard < 100000 && song() <= seconds; ++guard) {
        // Silence at position 0 means the song has not begun, so only a stop after that ends the
        // run.
        if (!bgm()->is_playing() && song() > 0) break;
        step();
    }
}

game::ovs_normal* OstrevaRun::wave() const {
    if (!root || !root->battle_node()) return nullptr;
    // Searches direct children by type, so the result is null once the wave has left the battle
    // node.
    for (const auto& c : root->battle_node()->children())
        if (auto* w = dynamic_cast<game::ovs_normal*>(c.get())) return w;
    return nullptr;
}

Node2D* OstrevaRun::attack_on_soul(std::initializer_list<const char*> groups) {
    auto* table = root->get<ResourceTable>("res_preloader");
    auto a = table->instantiate_as<game::fireball1>("fireball1");
    for (const char* gr : groups) a->add_to_group(gr);
    a->position = soul()->position;
    // Ownership moves into AL here, so groups and position are set beforehand.
    return AL()->add(std::move(a));
}

}  // namespace qm::test
