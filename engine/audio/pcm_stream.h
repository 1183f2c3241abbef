#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/audio_stream.h"

namespace qm {

// Stereo 16-bit samples in memory, made in chunks that may become ready one
// by one while the stream is already playing. 16-bit keeps a 205 s song at
// 39 MB where floats would take 79 MB.
class PcmStream : public AudioStream {
public:
    static constexpr int kDefaultChunkFrames = 48000;

    // Room for `frames` frames; no chunk is ready yet.
    PcmStream(int sample_rate, std::int64_t frames, int chunk_frames = kDefaultChunkFrames);
    // Every sample given and ready (interleaved left, right).
    static std::shared_ptr<PcmStream> from_samples(int sample_rate, const std::vector<std::int16_t>& interleaved);
    // A ready stream from interleaved floats in [-1, 1].
    static std::shared_ptr<PcmStream> from_floats(int sample_rate, const std::vector<float>& interleaved);

    int sample_rate() const override { return rate_; }
    std::int64_t length_frames() const override { return frames_; }
    int read(std::int64_t frame, int count, float* out) const override;
    bool ready_at(std::int64_t frame) const override;
    void wait_ready() override;

    // --- the writer's side (any thread)
    int chunk_frames() const { return chunk_; }
    int chunk_count() const { return chunks_; }
    std::int64_t chunk_begin(int c) const { return static_cast<std::int64_t>(c) * chunk_; }
    int chunk_length(int c) const;
    std::int16_t* chunk_samples(int c) { return data_.get() + chunk_begin(c) * 2; }
    void mark_chunk_ready(int c);
    // The chunk is no longer ready and its memory goes back to the system
    // (it reads as not made until written and marked again). The samples
    // start on a page: a chunk of whole pages gives back all of itself,
    // others keep the pages they share with their neighbours.
    void discard_chunk(int c);
    bool is_chunk_ready(int c) const { return ready_[c].load(std::memory_order_acquire) != 0; }
    bool fully_ready() const { return ready_count_.load(std::memory_order_acquire) == chunks_; }

    // Interleaved samples; only the ready chunks hold meaningful values.
    const std::int16_t* samples() const { return data_.get(); }

private:
    int rate_;
    std::int64_t frames_;
    int chunk_;
    int chunks_;
    struct Pages {
        std::size_t bytes;
        static std::int16_t* take(std::size_t bytes);
        void operator()(std::int16_t* p) const;
    };
    std::unique_ptr<std::int16_t[], Pages> data_;
    std::unique_ptr<std::atomic<std::uint8_t>[]> ready_;
    std::atomic<int> ready_count_{0};
    std::mutex wait_mu_;
    std::condition_variable wait_cv_;
};

}  // namespace qm
