/*
 * Plays one song over and over and prints a number for each beat reported. The constructor joins
 * the player to the beat notifier and the notifier to the printing handler. ready() then only has
 * to start the song, so the connections are in place before the first beat.
 */
#include "game/screens/rhythm_test/rhythm_test.h"

#include <cstdio>

#include "engine/audio/audio_player.h"
#include "engine/audio/beat_notifier.h"
#include "engine/core/resource_table.h"
#include "engine/render/nodes/sprite_2d.h"
#include "game/art/achievements/achievements_art.h"
#include "game/music/screen_songs.h"

namespace qm::game {

rhythm_test::rhythm_test() : Node2D("rhythm_test") {
    auto* picture = make_child<Sprite2D>("metronome", achievements_texture("metronome"));
    picture->position = {427, 240};
    bgm = make_child<AudioPlayer>("bgm");
    bgm->set_stream(screen_song("rhythm_test"));
    bgm->finished.connect(life(), [this] { bgm->play(); });
    rhythm_notifier = make_child<BeatNotifier>("rhythm_notifier");
    rhythm_notifier->bpm = kRhythmTestBpm;
    rhythm_notifier->offset = 0.0;  // the song's first beat is its first frame
    rhythm_notifier->set_player(bgm);
    rhythm_notifier->beat.connect(life(), [this](int b) { _on_rhythm_notifier_beat(b); });
}

// The scene's player starts with the scene; the script itself does nothing at start.
void rhythm_test::ready() { bgm->play(); }

void rhythm_test::_on_rhythm_notifier_beat(int current_beat) {
    std::printf("%d\n", current_beat);
    // Flushed at each beat so the number appears in time even when stdout is a pipe or a file and
    // so fully buffered.
    std::fflush(stdout);
}

void register_rhythm_test() {
    SceneRegistry::global().add("scenes/rhythm_test", [] { return std::make_unique<rhythm_test>(); });
}

}  // namespace qm::game
