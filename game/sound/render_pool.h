#pragma once
#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/audio/pcm_stream.h"
#include "game/sound/sequence.h"

namespace qm::game {

// Renders one sequence into a PcmStream, chunk by chunk, on the shared
// worker threads. Chunks from the position asked for on go first, so a song
// can start (or be sought into) long before the whole of it is made.
//
// A whole job makes every chunk and keeps them. A streaming job only makes
// the chunks of a window from the position on, and gives back the memory of
// chunks that fall out of it: a long song then holds a few seconds of
// samples, not its whole length. Rendering is a pure function of the frame,
// so a chunk made again is the same to the sample.
class RenderJob : public std::enable_shared_from_this<RenderJob> {
public:
    struct Window {
        int ahead = 0;   // chunks made from the position's chunk on (0: the whole job)
        int behind = 1;  // chunks kept before it
        int head = 4;    // chunks at the very start, kept once made (a restart or a loop)
    };

    RenderJob(std::shared_ptr<const Sequence> seq, std::shared_ptr<PcmStream> into, Window window);

    // Playback is at this frame: chunks from there on are rendered next (and,
    // streaming, chunks out of the window are given back).
    void prioritize(std::int64_t frame);
    // From now on every chunk is made and kept.
    void make_whole();
    // No further chunks are started; a chunk being rendered still completes.
    void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
    bool cancelled() const { return cancelled_.load(std::memory_order_relaxed); }
    const std::shared_ptr<PcmStream>& stream() const { return pcm_; }

private:
    friend class RenderPool;
    enum : std::uint8_t { kFree, kRendering, kReady, kGivingBack };
    int claim();  // -1 when nothing in the window is left to start
    void render_chunk(int chunk);
    bool in_window(int chunk, int want) const;

    std::shared_ptr<const Sequence> seq_;
    std::shared_ptr<PcmStream> pcm_;
    std::unique_ptr<std::atomic<std::uint8_t>[]> state_;
    std::atomic<int> want_{0};
    std::atomic<int> ahead_;
    Window window_;
    std::atomic<bool> cancelled_{false};
    std::atomic<bool> queued_{false};  // in the pool's list of jobs
};

// Starts rendering `seq` into a new stream of its length and returns the job.
std::shared_ptr<RenderJob> start_render(std::shared_ptr<const Sequence> seq);
// The same, streaming: a window of a few seconds from the position on.
std::shared_ptr<RenderJob> start_streaming(std::shared_ptr<const Sequence> seq);

}  // namespace qm::game
