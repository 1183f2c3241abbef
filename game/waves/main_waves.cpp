/*
 * Fills the resource table by name: scenes as factories that build a new node when called,
 * textures as objects made here, at registration. The timelines later ask for the decor by these
 * same strings, so a name changed here must change where it is spawned too.
 */
#include "game/waves/main_waves.h"

#include "engine/render/nodes/animated_sprite_2d.h"
#include "game/art/waves/wave_art.h"
#include "game/waves/extreme_mode.h"
#include "game/waves/hardmode.h"
#include "game/waves/no_attack0.h"
#include "game/waves/normal_mode.h"

namespace qm::game {

namespace {
// A decor scene: an animated sprite with one animation "default", not playing.
SceneFactory animated(const char* name, std::shared_ptr<SpriteFrames> (*frames)()) {
    // Both captures are plain pointers. The frames are fetched when the factory runs and not at
    // registration, and the name must outlive the table, as a string literal does.
    return [name, frames] {
        auto s = std::make_unique<AnimatedSprite2D>(name);
        s->set_sprite_frames(frames());
        s->set_animation("default");
        return std::unique_ptr<Node>(std::move(s));
    };
}
}  // namespace

void register_main_waves(ResourceTable& t) {
    t.set_scene("normal_mode", [] { return make_normal_mode(); });
    t.set_scene("practice_mode", [] { return make_practice_mode(); });
    t.set_scene("hardmode", [] { return make_hardmode(); });
    t.set_scene("extreme_mode", [] { return make_extreme_mode(); });
    t.set_scene("no_attack0", [] { return std::make_unique<no_attack0>(); });

    t.set_scene("smile", animated("smile", art::grin_frames));
    t.set_scene("fake_target", animated("fake_target", art::cursor_frames));
    t.set_scene("slash", animated("slash", art::turn_slash_frames));
    t.set_scene("chainsaw", animated("chainsaw", art::chainsaw_frames));

    t.set<Texture>("kelvo_effect", art::eye_glint(0));
    t.set<Texture>("veyra_effect", art::eye_glint(1));
    t.set<Texture>("tolv_effect", art::eye_glint(2));
    t.set<Texture>("mov_texture", art::move_hint());
    t.set<Texture>("spr_target_0", art::target_board());
    t.set<Texture>("spr_vuldblaster_0", art::fake_skull());
    // The heart's two halves, which the 199.6 s step places side by side over veyra.
    t.set<Texture>("h_1", art::heart_half(0));
    t.set<Texture>("h_2", art::heart_half(1));
}

}  // namespace qm::game
