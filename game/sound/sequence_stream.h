#pragma once
#include <memory>

#include "engine/audio/audio_stream.h"
#include "engine/audio/pcm_stream.h"
#include "game/sound/render_pool.h"
#include "game/sound/sequence.h"

namespace qm::game {

// A sequence played as a stream, its samples made on demand: the first user
// (a player on a real sound device) starts the render on the worker threads,
// and the stream plays as soon as the chunk under its position is ready.
// Songs stream: only a few seconds from the playing position on are made
// and held, and a seek makes the chunk there first; they drop even those when
// the last user lets go. Short sound effects are made whole and kept. The
// length is known from the start, so the null device's clock never waits
// for a render.
class SequenceStream : public AudioStream {
public:
    SequenceStream(std::shared_ptr<const Sequence> seq, bool keep_samples);
    ~SequenceStream() override;

    int sample_rate() const override { return seq_->sample_rate; }
    std::int64_t length_frames() const override { return seq_->length_frames; }
    int read(std::int64_t frame, int count, float* out) const override;
    bool ready_at(std::int64_t frame) const override;
    void acquire() override;
    void release() override;
    void hint_position(std::int64_t frame) override;
    // Renders everything (if not begun) and keeps it, and waits for it; for tools and tests.
    void wait_ready() override;

    const Sequence& sequence() const { return *seq_; }
    // The samples being made, or null when none are held.
    std::shared_ptr<PcmStream> samples() const { return pcm_; }
    int users() const { return users_; }

private:
    void ensure_render();

    std::shared_ptr<const Sequence> seq_;
    bool keep_;
    int users_ = 0;
    std::shared_ptr<RenderJob> job_;
    std::shared_ptr<PcmStream> pcm_;
};

}  // namespace qm::game
