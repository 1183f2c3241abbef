#pragma once
#include "engine/core/resource_table.h"

namespace qm::game {

// Fills the main battle's res_preloader: waves, the soul's companions, the
// game-over pieces, the dust scenes, subtitles, pictures, fonts, songs and
// sounds, then the attack objects.
void fill_battle_resources(ResourceTable& table);

// The songs of the main battle by name, as the song choices name them.
void add_battle_songs(ResourceTable& table);

// What every battle's table holds for its soul, HUD and death: the heart and
// flash textures, "font1", the shard and afterimage scenes, the subtitle
// layer, every sound effect and the main battle's songs.
void add_common_battle_resources(ResourceTable& table);

}  // namespace qm::game
