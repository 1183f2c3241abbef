/*
 * Passes playback calls on to a mixer voice while the player is bound to one, and keeps playing
 * state and position itself while it is not. Stream, pitch, volume and bus are stored here in both
 * cases, so enter_tree() can set up a fresh voice from them.
 */
#include "engine/audio/audio_player.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer.h"
#include "engine/core/scene_tree.h"

namespace qm {

namespace {
double clamp_pitch(double p) {
    if (!(p >= Mixer::kMinPitchScale)) return Mixer::kMinPitchScale;  // also NaN and anything not positive
    return std::min(p, Mixer::kMaxPitchScale);
}
}  // namespace

AudioPlayer::AudioPlayer(std::string name) : Node(std::move(name)) {}

// exit_tree() and unbind() clear mixer_, so a voice already given up is not closed again here.
AudioPlayer::~AudioPlayer() {
    if (mixer_) mixer_->close_voice(voice_);
}

void AudioPlayer::enter_tree() {
    Mixer* m = tree() ? tree()->service<Mixer>() : nullptr;
    if (!m) return;
    mixer_ = m;
    voice_ = m->open_voice(this);
    m->voice_set_pitch(voice_, pitch_);
    m->voice_set_volume_db(voice_, volume_db_);
    m->voice_set_bus(voice_, bus_);
    m->voice_set_stream(voice_, stream_);
    // Comes last, so the voice starts with its stream and settings in place. A play() made before
    // entering the tree takes effect here.
    if (playing_) m->voice_play(voice_, position_);
}

void AudioPlayer::exit_tree() {
    if (mixer_) mixer_->close_voice(voice_);
    mixer_ = nullptr;
    voice_ = -1;
    playing_ = false;
    position_ = 0.0;
}

// Drops the binding without calling the mixer, unlike exit_tree(), which closes the voice first.
void AudioPlayer::unbind() {
    mixer_ = nullptr;
    voice_ = -1;
    playing_ = false;
}

void AudioPlayer::set_stream(std::shared_ptr<AudioStream> stream) {
    stream_ = std::move(stream);
    playing_ = false;
    position_ = 0.0;
    if (mixer_) mixer_->voice_set_stream(voice_, stream_);
}

// While bound, the voice holds the playing state, so playing_ and position_ are left alone and the
// getters ask the mixer.
void AudioPlayer::play(double from) {
    if (!stream_) return;
    if (mixer_) {
        mixer_->voice_play(voice_, from);
        return;
    }
    playing_ = true;
    // A start of 3 s in a 2.5 s stream becomes 2.5, and NaN or infinity becomes 0.
    position_ = std::clamp(std::isfinite(from) ? from : 0.0, 0.0, stream_->length_seconds());
}

void AudioPlayer::stop() {
    if (mixer_) mixer_->voice_stop(voice_);
    playing_ = false;
    position_ = 0.0;
}

void AudioPlayer::seek(double to) {
    if (!stream_) return;
    if (mixer_) {
        mixer_->voice_seek(voice_, to);
        return;
    }
    position_ = std::clamp(std::isfinite(to) ? to : 0.0, 0.0, stream_->length_seconds());
}

double AudioPlayer::get_playback_position() const {
    return mixer_ ? mixer_->voice_position(voice_) : position_;
}

bool AudioPlayer::is_playing() const { return mixer_ ? mixer_->voice_playing(voice_) : playing_; }

void AudioPlayer::set_pitch_scale(double pitch) {
    pitch_ = clamp_pitch(pitch);
    if (mixer_) mixer_->voice_set_pitch(voice_, pitch_);
}

void AudioPlayer::set_volume_db(double db) {
    // NaN leaves the previous volume in force.
    if (std::isnan(db)) return;
    volume_db_ = db;
    if (mixer_) mixer_->voice_set_volume_db(voice_, db);
}

void AudioPlayer::set_bus(std::string bus) {
    bus_ = std::move(bus);
    if (mixer_) mixer_->voice_set_bus(voice_, bus_);
}

void AudioPlayer::set_stream_paused(bool paused) {
    paused_ = paused;
    if (mixer_) mixer_->voice_refresh(voice_);
}

}  // namespace qm
