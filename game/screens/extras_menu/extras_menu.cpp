/*
 * Plays three layers of one song through a single LayeredStream and switches between them by
 * volume alone, so the song's position is not touched. The constructor builds the nodes and the
 * stream, and ready() starts the sound and the slide-in. A "menu" press goes through input() to
 * next_layer(), which fades the volumes; process() reads those volumes back, so the bars follow a
 * fade without any state of their own.
 */
#include "game/screens/extras_menu/extras_menu.h"

#include <string>

#include "engine/audio/audio_player.h"
#include "engine/audio/decibels.h"
#include "engine/audio/layered_stream.h"
#include "engine/audio/mixer.h"
#include "engine/core/resource_table.h"
#include "engine/input/input.h"
#include "engine/render/nodes/label.h"
#include "engine/render/nodes/sprite_2d.h"
#include "engine/scene/camera2d.h"
#include "game/art/achievements/achievements_art.h"
#include "game/music/screen_songs.h"
#include "game/screens/screen_nodes.h"
#include "game/sound/audio_setup.h"

namespace qm::game {

extras_menu::extras_menu() : Node2D("extras_menu") {
    make_child<Sprite2D>("background", achievements_texture("backdrop"));
    // One bar per layer, brighter the louder its layer plays.
    for (int i = 0; i < kLayers; ++i) {
        auto* bar = make_child<Sprite2D>("layer_" + std::to_string(i), achievements_texture("layer_bar"));
        // The bars stand at x = -80, 0 and 80, so the middle one is centred.
        bar->position = {-80.0 + 80.0 * i, -10};
        bar->scale = {2, 2};
        auto* number = bar->make_child<Label>("number", std::to_string(i + 1));
        number->position = {-4, 36};
        number->font_size = 8;
        layer_bars[i] = bar;
    }
    add_centred_camera(this);
    camera = get<Camera2D>("camera");
    camera->position.x = kCameraStart;
    bgm = make_child<AudioPlayer>("bgm");
    const auto parts = extras_layers();
    layers = std::make_shared<LayeredStream>(std::vector<std::shared_ptr<AudioStream>>(parts.begin(), parts.end()));
    // Layer 0 is the one heard at first.
    for (int i = 1; i < kLayers; ++i) layers->set_layer_volume_db(i, kQuiet);
    bgm->set_stream(layers);
    bgm->set_volume_db(kStartVolume);
    bgm->finished.connect(life(), [this] { bgm->play(); });  // all three layers start over together
    set_process_input(true);
}

void extras_menu::ready() {
    // The bus is looked up by index, so the count is checked first; without a mixer or that bus
    // the player keeps the bus it has.
    if (Mixer* m = tree()->service<Mixer>(); m && m->bus_count() > kMusicBus) bgm->set_bus(m->bus_name(kMusicBus));
    bgm->play();
    slide_tw_ = create_tween();
    slide_tw_->set_parallel(true)->set_trans(Trans::Cubic)->set_ease(Ease::Out);
    slide_tw_->tween_ref(camera->position.x, 0.0, kSlideTime);
    // The fade starts from the -40 dB set in the constructor and takes as long as the camera's
    // slide.
    slide_tw_->tween_method([p = bgm](double db) { p->set_volume_db(db); }, bgm->volume_db(), 0.0, kSlideTime);
}

void extras_menu::process(double) {
    // A layer at 0 dB gives an alpha of 1; one at -60 dB has a linear volume of 0.001, which
    // leaves its bar at about 0.25, dim but still visible.
    for (int i = 0; i < kLayers; ++i) layer_bars[i]->modulate.a = 0.25 + 0.75 * db_to_linear(layers->layer_volume_db(i));
}

void extras_menu::input(const InputEvent& ev) {
    Input* in = tree()->service<Input>();
    if (in && in->is_action_press(ev, "menu")) next_layer();  // a held key switches once
}

// The next layer comes up as the other two go down, from wherever a switch still running left them.
void extras_menu::next_layer() {
    // Two tweens at once would both write the same volumes, so the old one goes first.
    if (switch_tw_) switch_tw_->kill();
    const int next = (c_stream + 1) % kLayers;
    switch_tw_ = create_tween();
    switch_tw_->set_parallel(true)->set_trans(Trans::Cubic)->set_ease(Ease::InOut);
    // The lambdas hold the shared pointer by value, so the stream outlives any tween that still
    // uses it.
    for (int i = 0; i < kLayers; ++i)
        switch_tw_->tween_property<double>([l = layers, i] { return l->layer_volume_db(i); },
                                           [l = layers, i](const double& db) { l->set_layer_volume_db(i, db); },
                                           i == next ? 0.0 : kQuiet, kSwitchTime);
    // Set at once rather than at the end of the fade, so a press during a fade counts on from its
    // target: two quick presses from layer 0 lead to layer 2.
    c_stream = next;
}

void register_extras_menu() {
    SceneRegistry::global().add("scenes/extras_menu", [] { return std::make_unique<extras_menu>(); });
}

}  // namespace qm::game
