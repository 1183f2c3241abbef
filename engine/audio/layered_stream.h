#pragma once
#include <atomic>
#include <memory>
#include <vector>

#include "engine/audio/audio_stream.h"

namespace qm {

// One song in several layers that play sample-locked, each with its own
// volume in dB (a tween may move it every frame: the gain glides over each
// read). The layers share the first layer's sample rate; the length is the
// longest layer's, shorter ones fall silent at their end.
class LayeredStream : public AudioStream {
public:
    explicit LayeredStream(std::vector<std::shared_ptr<AudioStream>> layers);

    int layer_count() const { return static_cast<int>(layers_.size()); }
    const std::shared_ptr<AudioStream>& layer(int i) const { return layers_[i].stream; }
    void set_layer_volume_db(int i, double db);
    double layer_volume_db(int i) const;

    int sample_rate() const override { return rate_; }
    std::int64_t length_frames() const override { return length_; }
    int read(std::int64_t frame, int count, float* out) const override;
    bool ready_at(std::int64_t frame) const override;
    void acquire() override;
    void release() override;
    void hint_position(std::int64_t frame) override;
    void wait_ready() override;

private:
    struct Layer {
        std::shared_ptr<AudioStream> stream;
        double db = 0.0;
        std::unique_ptr<std::atomic<float>> gain;
        mutable float gain_now = 1.0f;  // the reader's side
        mutable bool primed = false;     // the first read starts at the set volume
    };
    std::vector<Layer> layers_;
    int rate_ = 48000;
    std::int64_t length_ = 0;
    mutable std::vector<float> scratch_;
};

}  // namespace qm
