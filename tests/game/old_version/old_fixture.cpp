#include "tests/game/old_version/old_fixture.h"

#include <algorithm>

#include "game/battle/battle_scene.h"
#include "game/battle/idle_wave.h"
#include "game/music/songs.h"
#include "game/variants/old_version/battle_old_version.h"

namespace qm::test {

game::in_battle* OldBattle::open(int code, const std::function<void(game::GlobalScript&)>& before,
                                 bool with_timeline, double song_seconds) {
    g->difficulty = code;
    if (const game::BattleMode* m = game::old_version_config().mode(code)) {
        // As the main menu leaves it.
        g->player.hp = g->player.max_hp = m->hp;
        g->krhp = m->hp;
    }
    if (before) before(*g);
    Node* n = d.open_scene([with_timeline, song_seconds] {
        auto scene = game::make_battle_scene(game::old_version_config());
        auto* table = scene->get<ResourceTable>("res_preloader");
        auto hush = std::make_shared<SilentStream>(song_seconds);
        for (const std::string& s : game::battle_song_names()) table->set<AudioStream>(s, hush);
        if (!with_timeline) table->set_scene("old_normal", [] { return std::make_unique<game::idle_wave>(); });
        return std::unique_ptr<Node>(std::move(scene));
    });
    root = dynamic_cast<game::in_battle*>(n);
    return root;
}

void OldBattle::run_to(double seconds) {
    for (int guard = 0; guard < 20000 && song() <= seconds; ++guard) {
        if (!bgm()->is_playing() && song() > 0) break;
        step();
    }
}

game::old_normal* OldBattle::wave() const {
    if (!root || !battle_node()) return nullptr;
    for (const auto& c : battle_node()->children())
        if (auto* w = dynamic_cast<game::old_normal*>(c.get()); w && !w->is_queued_for_deletion()) return w;
    return nullptr;
}

void OldBattle::untouchable() {
    soul()->hits = &no_hits();
}

void OldBattle::karma_kill() {
    g->player.hp = 1;
    g->krhp = 1;
    g->krkill = true;
}

game::player* OldBattle::soul() const { return at<game::player>("battle/BackBufferCopy/Player"); }
game::Box* OldBattle::box() const { return at<game::Box>("battle/BackBufferCopy/Box"); }
Node2D* OldBattle::AL() const { return at("battle/BackBufferCopy/AttacksLayer"); }
Node2D* OldBattle::nib() const { return at("battle/BackBufferCopy/not_in_box"); }
game::figure* OldBattle::fig(const char* name) const { return at<game::figure>(std::string("battle/enemies/") + name); }

Node2D* OldBattle::add_attack(const std::vector<const char*>& groups, Vec2 where, double size) {
    return add_hit_square(*AL(), groups, where, size);
}

}  // namespace qm::test
