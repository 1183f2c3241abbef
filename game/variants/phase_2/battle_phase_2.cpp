#include "game/variants/phase_2/battle_phase_2.h"

#include "engine/render/nodes/animated_sprite_2d.h"
#include "engine/render/nodes/rich_text_label.h"
#include "game/battle/battle_resources.h"
#include "game/battle/battle_scene.h"
#include "game/battle/ui.h"
#include "game/variants/old_version/battle_old_version.h"
#include "game/variants/old_version/game_over_script2.h"
#include "game/variants/phase_2/p2_boxes.h"
#include "game/variants/phase_2/p2_figures.h"
#include "game/variants/phase_2/p2_normal.h"
#include "game/variants/phase_2/player_phase_2.h"

namespace qm::game {

namespace {
// Moves `node` under `to` (both outside the tree), keeping its local place.
Node* move_under(Node& node, Node& to) {
    Node* from = node.parent();
    return from ? to.add_child(from->remove_child(&node)) : nullptr;
}

// The scene's own pieces: the plain box and the inverted one in place of the
// battle box, and the HP text and KR caption inside the max-HP bar.
void finish_phase_2(in_battle& root) {
    auto* group = root.get<Node2D>("battle/bbc");
    if (Node* old_box = group ? group->get_node("Box") : nullptr) group->remove_child(old_box);
    if (group) {
        auto box = std::make_unique<p2_box>();
        box->position = {-77.5, -2.5};  // centred on (0, 75), the soul inside
        group->move_child(group->add(std::move(box)), 0);
        // Kept apart from the plain box, out of the soul's reach.
        auto inverted = std::make_unique<inverted_box>();
        inverted->position = {200, 20};
        inverted->size = {60, 60};
        inverted->hide();
        group->move_child(group->add(std::move(inverted)), 1);
    }
    // The mode's colour is the heart's; the soul itself stays white.
    if (auto* soul = root.get<player>("battle/bbc/player")) {
        soul->modulate = Color::white();
        if (auto* heart = soul->sprite()) heart->modulate = Color(1, 0, 0);
    }
    if (UI* ui = root.hud()) {
        ui->modulate.a = 1;  // no intro here fades it in
        auto* bar = ui->get<Node2D>("hpbarmax");
        auto* statshp = ui->get<Node2D>("statshp");
        auto* kr = ui->get<Node2D>("kr");
        if (bar && statshp && kr) {
            auto* control = bar->make_child<Node2D>("control");
            // Clear of the longest bar, LV 21's 130.67 px.
            control->position = {150, 0};
            move_under(*statshp, *bar)->set_name("statshp");
            statshp->position = {170, -2};
            move_under(*kr, *control);
            kr->position = {0, 10.5};
        }
        ui->statshp_path = "hpbarmax/statshp";
        ui->kr_path = "hpbarmax/control/kr";
        ui->lead_blank = false;
        ui->relayout = false;
        if (auto* stats = ui->get<RichTextLabel>("stats")) stats->text = "Veyra ";
    }
}
}  // namespace

void fill_phase_2_resources(ResourceTable& t) {
    add_common_battle_resources(t);
    t.set_scene("p2_normal", [] { return std::make_unique<p2_normal>(); });
    t.set_scene("game_over_script2", [] { return std::make_unique<game_over_script2>(); });
}

const BattleConfig& phase_2_config() {
    static const BattleConfig c = [] {
        BattleConfig b = old_version_config();
        b.name = "second-phase battle";
        b.scene_id = 9;
        b.modes = {
            {15, "p2_normal", 21, 150, 0, HudPlacement::none},
            {16, "p2_normal", 18, 92, 0, HudPlacement::none},
            {17, "p2_normal", -4, 1, 0, HudPlacement::none},
        };
        b.start_krhp = true;
        b.death_rule = false;
        b.records = false;
        b.song = SongChoice::none;
        b.wave_start = WaveStart::never;
        b.slam_sound = "sl";
        b.soul_sprite = "sprite";
        b.soul_hitbox = "hitbox";
        b.layer_group = "bbc";
        b.soul_name = "player";
        b.camera_name = "camera";
        b.fill_resources = fill_phase_2_resources;
        b.add_figures = add_phase_2_figures;
        b.make_soul = [] { return std::unique_ptr<player>(std::make_unique<player_phase_2>()); };
        b.finish_scene = finish_phase_2;
        return b;
    }();
    return c;
}

void register_phase_2_scenes() {
    SceneRegistry::global().add("scenes/qmk_phase_2/battle_phase_2",
                                [] { return make_battle_scene(phase_2_config()); });
}

}  // namespace qm::game
