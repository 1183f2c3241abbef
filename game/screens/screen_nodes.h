#pragma once
#include <string>

#include "engine/math/vec2.h"

namespace qm {
class AudioPlayer;
class ColorRect;
class Node;
class RichTextLabel;
}  // namespace qm

namespace qm::game {

class MenuButton;

// The small screens around the battles (start, game over, congratulations)
// share these pieces. Coordinates are centred on the picture: a camera at
// (0, 0) shows -427..427 by -240..240.
void add_centred_camera(Node* screen);
// The black full-screen cover, opaque until a fade clears it.
ColorRect* add_darkness(Node* screen, const std::string& name = "darkness");
// The two shared menu sounds as children named "menumove" and "menuconfirm".
AudioPlayer* add_menu_sound(Node* screen, const char* name);
MenuButton* add_button(Node* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& caption);
RichTextLabel* add_rich(Node* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& text = "");
void play(AudioPlayer* p);

}  // namespace qm::game
