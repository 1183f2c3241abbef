/*
 * Loads a battle's resource table with ready objects and scene factories under the names they are
 * looked up by. The common set goes in first and brings the songs with it; the main battle then
 * adds its own death, dust, wave and attack scenes. Textures, the font and sounds are stored as
 * objects, while scenes are stored as functions that make the node when called.
 */
#include "game/battle/battle_resources.h"

#include "engine/audio/audio_stream.h"
#include "engine/render/text/font.h"
#include "game/art/battle/battle_art.h"
#include "game/attacks/attack_index.h"
#include "game/battle/disintegration.h"
#include "game/battle/gameisover.h"
#include "game/battle/pglow.h"
#include "game/battle/subtitles_for_song.h"
#include "game/music/songs.h"
#include "game/waves/main_waves.h"
#include "game/sound/sound_effects.h"

namespace qm::game {

// A name for which song() yields nothing is left out of the table instead of being stored as null.
void add_battle_songs(ResourceTable& t) {
    for (const std::string& name : battle_song_names())
        if (auto s = song(name)) t.set<AudioStream>(name, s);
}

void add_common_battle_resources(ResourceTable& t) {
    t.set<Texture>("heart", art::heart_texture(false));
    t.set<Texture>("pixel_sprite", art::pixel_texture());
    t.set<Font>("font1", Font::default_font());
    t.set_scene("soul_shard", [] { return std::make_unique<SoulParticle>(art::shard_texture()); });
    t.set_scene("soulshadow", [] { return std::make_unique<soulshadow>(art::heart_texture(false)); });
    t.set_scene("subtitles_for_song", [] { return make_subtitles_for_song(); });
    for (const std::string& name : sound_effect_names())
        if (auto s = sound_effect(name)) t.set<AudioStream>(name, s);
    add_battle_songs(t);
}

void fill_battle_resources(ResourceTable& t) {
    add_common_battle_resources(t);
    t.set_scene("gameisover", [] { return std::make_unique<gameisover>(); });
    t.set_scene("kelvo_death", [] { return make_dust_scene("kelvo"); });
    t.set_scene("tolv_death", [] { return make_dust_scene("tolv"); });

    register_main_waves(t);
    register_attack_scenes(t, BattleKind::Main);
}

}  // namespace qm::game
