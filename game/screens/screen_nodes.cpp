/*
 * Builds the pieces the small screens share. Most helpers make a child under the given node, set
 * it up and return a plain pointer for the screen to keep.
 */
#include "game/screens/screen_nodes.h"

#include "engine/audio/audio_player.h"
#include "engine/render/nodes/color_rect.h"
#include "engine/render/nodes/rich_text_label.h"
#include "engine/scene/camera2d.h"
#include "game/menu/menu_widgets.h"
#include "game/music/menu_songs.h"

namespace qm::game {

void add_centred_camera(Node* screen) { screen->make_child<Camera2D>("camera"); }

ColorRect* add_darkness(Node* screen, const std::string& name) {
    auto* d = screen->make_child<ColorRect>(name, Vec2{854, 480}, Color::black());
    // Half of 854 by 480, so the cover spans the picture exactly.
    d->position = {-427, -240};
    d->z_index = 100;  // over everything the screen draws
    return d;
}

AudioPlayer* add_menu_sound(Node* screen, const char* name) {
    auto* p = screen->make_child<AudioPlayer>(name);
    // One name serves as node name and sound key, so renaming the node changes the sound asked
    // for.
    p->set_stream(menu_sound(name));
    return p;
}

MenuButton* add_button(Node* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& caption) {
    auto* b = parent->make_child<MenuButton>(name, size, caption);
    b->position = pos;
    return b;
}

RichTextLabel* add_rich(Node* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& text) {
    auto* l = parent->make_child<RichTextLabel>(name, text);
    l->position = pos;
    l->size = size;
    return l;
}

void play(AudioPlayer* p) {
    // A null player is skipped, so callers need no check.
    if (p) p->play();
}

}  // namespace qm::game
