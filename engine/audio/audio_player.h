#pragma once
#include <memory>
#include <string>

#include "engine/audio/audio_stream.h"
#include "engine/core/node.h"

namespace qm {

class Mixer;

// A node that plays one stream on one voice of the tree's Mixer (the service
// found when the node enters the tree).
//
// - play(from) starts from `from` seconds; stop() ends playback and rewinds.
// - A player whose node cannot process (the tree is paused, or an ancestor is
//   Disabled) holds its position and goes on when it can process again;
//   stream_paused does the same by hand. is_playing() stays true meanwhile.
// - At the end of the stream playback stops, the position stays at the end
//   and `finished` is emitted once, on the main thread.
// - Leaving the tree (or being freed) stops the sound at once.
// - A stream still being made (a song rendering) is not waited for: the
//   virtual clock runs anyway, and a real device holds the voice silent, its
//   position still, until the samples at the position are there.
class AudioPlayer : public Node {
public:
    explicit AudioPlayer(std::string name = "AudioPlayer");
    ~AudioPlayer() override;

    // Setting a stream stops what was playing.
    void set_stream(std::shared_ptr<AudioStream> stream);
    const std::shared_ptr<AudioStream>& stream() const { return stream_; }

    void play(double from = 0.0);
    void stop();
    void seek(double to);
    // Seconds into the stream: what is heard now (see Mixer).
    double get_playback_position() const;
    double get_length() const { return stream_ ? stream_->length_seconds() : 0.0; }
    bool is_playing() const;

    // Speed and pitch together (resampling); raised to a small positive minimum.
    void set_pitch_scale(double pitch);
    double pitch_scale() const { return pitch_; }
    void set_volume_db(double db);
    double volume_db() const { return volume_db_; }
    // The bus by name; an unknown name plays on Master.
    void set_bus(std::string bus);
    const std::string& bus() const { return bus_; }
    void set_stream_paused(bool paused);
    bool stream_paused() const { return paused_; }

    Signal<> finished;

protected:
    void enter_tree() override;
    void exit_tree() override;

private:
    friend class Mixer;
    void unbind();

    Mixer* mixer_ = nullptr;
    int voice_ = -1;
    std::shared_ptr<AudioStream> stream_;
    double pitch_ = 1.0;
    double volume_db_ = 0.0;
    std::string bus_ = "Master";
    bool paused_ = false;
    // While not bound to a mixer (outside a tree, or no mixer installed).
    bool playing_ = false;
    double position_ = 0.0;
};

}  // namespace qm
