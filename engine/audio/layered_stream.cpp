/*
 * Mixes several streams into one, reading them all at the same frame so they stay aligned. Volume
 * changes reach read() through one atomic gain per layer. The gain glide and the scratch buffer
 * belong to the reading side and are unguarded, so only one thread may read at a time.
 */
#include "engine/audio/layered_stream.h"

#include <algorithm>
#include <cstdio>

#include "engine/audio/decibels.h"

namespace qm {

// The first layer that is not null sets the sample rate. The scratch buffer is sized for the
// largest read here so that read() need not allocate.
LayeredStream::LayeredStream(std::vector<std::shared_ptr<AudioStream>> layers)
    : scratch_(static_cast<std::size_t>(kMaxReadFrames) * 2, 0.0f) {
    for (auto& s : layers) {
        if (!s) continue;
        if (layers_.empty()) rate_ = s->sample_rate();
        if (s->sample_rate() != rate_) {
            std::fprintf(stderr, "audio: a layer at %d Hz left out of a layered stream at %d Hz\n", s->sample_rate(), rate_);
            continue;
        }
        Layer l;
        l.stream = std::move(s);
        // An atomic cannot be moved, so it sits behind a pointer to let Layer move into the
        // vector.
        l.gain = std::make_unique<std::atomic<float>>(1.0f);
        length_ = std::max(length_, l.stream->length_frames());
        layers_.push_back(std::move(l));
    }
}

void LayeredStream::set_layer_volume_db(int i, double db) {
    if (i < 0 || i >= layer_count()) return;
    layers_[i].db = db;
    layers_[i].gain->store(static_cast<float>(db_to_linear(db)), std::memory_order_relaxed);
}

double LayeredStream::layer_volume_db(int i) const { return i >= 0 && i < layer_count() ? layers_[i].db : 0.0; }

int LayeredStream::read(std::int64_t frame, int count, float* out) const {
    if (frame < 0 || frame >= length_ || count <= 0) return 0;
    count = static_cast<int>(std::min<std::int64_t>({count, length_ - frame, kMaxReadFrames}));
    // Only as far as every layer that still has audio there can give.
    int n = count;
    for (const auto& l : layers_) {
        std::int64_t left = l.stream->length_frames() - frame;
        // A layer past its own end is not asked, so a short one cannot hold up the rest.
        if (left > 0 && !l.stream->ready_at(frame)) return 0;
    }
    std::fill(out, out + count * 2, 0.0f);
    float* tmp = scratch_.data();
    for (const auto& l : layers_) {
        float target = l.gain->load(std::memory_order_relaxed);
        std::int64_t left = l.stream->length_frames() - frame;
        int want = static_cast<int>(std::min<std::int64_t>(n, std::max<std::int64_t>(left, 0)));
        int got = want > 0 ? l.stream->read(frame, want, tmp) : 0;
        // Later layers are then read only this far. Earlier ones may already have written beyond
        // n, so only the first n frames of out are valid.
        if (got < want) n = got;  // this layer is not made that far yet
        if (!l.primed) {
            l.gain_now = target;
            l.primed = true;
        }
        float g = l.gain_now;
        // Gliding from 1.0 to 0.5 over 500 frames changes the gain by -0.001 per frame, which
        // avoids an audible step.
        const float dg = (target - g) / static_cast<float>(count);
        for (int k = 0; k < got; ++k) {
            g += dg;
            out[k * 2] += tmp[k * 2] * g;
            out[k * 2 + 1] += tmp[k * 2 + 1] * g;
        }
        l.gain_now = target;
    }
    return n;
}

bool LayeredStream::ready_at(std::int64_t frame) const {
    for (const auto& l : layers_)
        if (!l.stream->ready_at(frame)) return false;
    return true;
}

// Muted layers are acquired as well, so their samples are there when they are faded in.
void LayeredStream::acquire() {
    for (auto& l : layers_) l.stream->acquire();
}

void LayeredStream::release() {
    for (auto& l : layers_) l.stream->release();
}

void LayeredStream::hint_position(std::int64_t frame) {
    for (auto& l : layers_) l.stream->hint_position(frame);
}

void LayeredStream::wait_ready() {
    for (auto& l : layers_) l.stream->wait_ready();
}

}  // namespace qm
