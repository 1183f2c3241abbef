/*
 * Registers the main battle and the loose battle pieces with the global scene registry, each as a
 * name and a function that builds it. Nothing is built during registration; a function makes a new
 * node or tree each time it is called. Two small helpers put together the pieces that need
 * children added to them.
 */
#include "game/battle/battle_scenes.h"

#include "engine/audio/audio_player.h"
#include "engine/core/resource_table.h"
#include "game/battle/battle_scene.h"
#include "game/battle/spare/arenas.h"
#include "game/battle/spare/labels.h"
#include "game/battle/spare/target.h"
#include "game/battle/spare/typed_text.h"
#include "game/battle/subtitles_for_song.h"

namespace qm::game {

namespace {
// The sound child is "sfx" here but "Sfx" in make_box_text; the names differ in case, so one can't
// be looked up by the other's name.
std::unique_ptr<Node> make_dialog_bubble() {
    auto b = std::make_unique<spare::DialogBubble>();
    b->add_child(std::make_unique<RichTextLabel>("text"));
    b->add_child(std::make_unique<AudioPlayer>("sfx"));
    return b;
}

std::unique_ptr<Node> make_box_text() {
    auto t = std::make_unique<spare::BoxText>();
    t->add_child(std::make_unique<AudioPlayer>("Sfx"));
    return t;
}
}  // namespace

// The names are the keys scenes are asked for by, so renaming one means changing its users too.
// The lambdas capture nothing and can be kept for the whole run.
void register_battle_scenes() {
    auto& r = SceneRegistry::global();
    r.add("battle", [] { return make_battle_scene(); });
    r.add("other/subtitles_for_song", [] { return make_subtitles_for_song(); });
    // Spare pieces: a scene may place them; the battle itself uses none.
    r.add("other/box_3", [] { return spare::make_box_3(); });
    r.add("spare/target", [] { return spare::make_target(); });
    r.add("spare/DialogBubble", [] { return make_dialog_bubble(); });
    r.add("spare/BoxText", [] { return make_box_text(); });
    r.add("spare/item", [] { return std::make_unique<spare::item>(); });
    r.add("spare/listitem", [] { return std::make_unique<spare::listitem>(); });
    r.add("spare/Vehod", [] { return std::make_unique<spare::Vehod>(); });
    r.add("spare/ArenaMask", [] { return spare::make_arena_mask(); });
    r.add("spare/arenakrug", [] { return spare::make_arenakrug(); });
    r.add("spare/Mask", [] { return spare::make_mask(); });
}

}  // namespace qm::game
