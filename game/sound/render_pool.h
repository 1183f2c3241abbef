#pragma once
#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/audio/pcm_stream.h"
#include "game/sound/sequence.h"

namespace qm::game {

// Renders one sequence into a PcmStream, chunk by chunk, on the shared
// worker threads. Chunks near the position asked for go first, so a song
// can start (or be sought into) long before the whole of it is made.
class RenderJob {
public:
    RenderJob(std::shared_ptr<const Sequence> seq, std::shared_ptr<PcmStream> into);

    // Chunks from this frame on are rendered next.
    void prioritize(std::int64_t frame);
    // No further chunks are started; a chunk being rendered still completes.
    void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
    bool cancelled() const { return cancelled_.load(std::memory_order_relaxed); }
    const std::shared_ptr<PcmStream>& stream() const { return pcm_; }

private:
    friend class RenderPool;
    int claim();  // -1 when every chunk is taken
    void render_chunk(int chunk);

    std::shared_ptr<const Sequence> seq_;
    std::shared_ptr<PcmStream> pcm_;
    std::unique_ptr<std::atomic<std::uint8_t>[]> claimed_;
    std::atomic<int> want_{0};
    std::atomic<bool> cancelled_{false};
};

// Starts rendering `seq` into a new stream of its length and returns the job.
std::shared_ptr<RenderJob> start_render(std::shared_ptr<const Sequence> seq);

}  // namespace qm::game
