#pragma once
#include <string>

#include "game/shell/save_file.h"

namespace qm::game {

// The long texts of the extras screen, our own words.
std::string credits_text(int lang);
std::string no_hit_list_text(int lang);
// The player's own wins of the three hardest modes, appended to the no-hit
// list; empty when none of their six flags is set.
std::string player_block(const savefile& s, int lang);

inline constexpr int kGalleryPictures = 6;
std::string gallery_heading(int lang);
std::string gallery_caption(int frame, int lang);
double gallery_scale(int frame);

}  // namespace qm::game
