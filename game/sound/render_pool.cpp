/*
 * Renders songs chunk by chunk on a shared set of worker threads. start_render() and
 * start_streaming() pair a PcmStream with a RenderJob and submit it. A worker takes a chunk
 * through claim() while holding the pool's lock and renders it after letting the lock go. A chunk
 * goes from free to rendering to ready, and prioritize() may take it through giving back to free
 * again; compare-exchange lets one thread win each contested step.
 */
#include "game/sound/render_pool.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace qm::game {

namespace {
// Streamed songs: chunks of about a quarter second, six seconds ahead of the
// position. 48 KiB of samples a chunk: whole pages, so a chunk given back
// leaves none of its memory behind.
constexpr int kStreamChunkFrames = 12288;
constexpr int kStreamAheadChunks = 24;
}  // namespace

// state_ is sized through pcm_, because `into` has been moved from by then; pcm_ must therefore
// stay declared before state_.
RenderJob::RenderJob(std::shared_ptr<const Sequence> seq, std::shared_ptr<PcmStream> into, Window window)
    : seq_(std::move(seq)), pcm_(std::move(into)),
      state_(std::make_unique<std::atomic<std::uint8_t>[]>(static_cast<std::size_t>(pcm_->chunk_count()) + 1)),
      ahead_(window.ahead), window_(window) {
    for (int c = 0; c < pcm_->chunk_count(); ++c) state_[c].store(kFree, std::memory_order_relaxed);
}

// An ahead of 0 or less lifts the window, and chunks below head are always inside. With want 10,
// behind 2 and ahead 24, chunks 8 to 33 are in. The window does not wrap past the song's end.
bool RenderJob::in_window(int c, int want) const {
    const int ahead = ahead_.load(std::memory_order_relaxed);
    if (ahead <= 0 || c < window_.head) return true;
    return c >= want - window_.behind && c < want + ahead;
}

// The pool's side of a job that found new work.
class RenderPool {
public:
    static RenderPool& get() {
        static RenderPool pool;
        return pool;
    }

    void submit(std::shared_ptr<RenderJob> job) {
        if (job->queued_.exchange(true)) return;  // already waiting its turn
        {
            std::lock_guard lk(mu_);
            // Threads start with the first job, under the lock so that two callers cannot both
            // start them.
            if (workers_.empty()) start();
            jobs_.push_back(std::move(job));
        }
        cv_.notify_all();
    }

    ~RenderPool() {
        {
            std::lock_guard lk(mu_);
            // Set under the lock, so a worker about to wait cannot miss it. Workers finish the
            // chunk in hand, and jobs still listed are left unrendered.
            stop_ = true;
        }
        cv_.notify_all();
        for (auto& t : workers_) t.join();
    }

private:
    void start() {
        unsigned n = std::thread::hardware_concurrency();
        // hardware_concurrency() may return 0. Both 0 and 1 give one worker, 4 gives three, 16
        // gives eight.
        n = std::clamp(n > 1 ? n - 1 : 1u, 1u, 8u);
        for (unsigned i = 0; i < n; ++i) workers_.emplace_back([this] { run(); });
    }

    void run() {
        std::size_t turn = 0;
        for (;;) {
            std::shared_ptr<RenderJob> job;
            int chunk = -1;
            {
                std::unique_lock lk(mu_);
                cv_.wait(lk, [this] { return stop_ || !jobs_.empty(); });
                if (stop_) return;
                // Take turns between jobs, dropping those with nothing left to start.
                while (!jobs_.empty()) {
                    std::size_t i = turn++ % jobs_.size();
                    if (!jobs_[i]->cancelled() && (chunk = jobs_[i]->claim()) >= 0) {
                        job = jobs_[i];
                        break;
                    }
                    // Off the list; a later prioritize() that finds work puts it back.
                    jobs_[i]->queued_.store(false);
                    jobs_.erase(jobs_.begin() + static_cast<std::ptrdiff_t>(i));
                }
            }
            // Runs outside the lock, so other workers can claim chunks meanwhile.
            if (job) job->render_chunk(chunk);
        }
    }

    std::mutex mu_;
    std::condition_variable cv_;
    std::vector<std::shared_ptr<RenderJob>> jobs_;
    std::vector<std::thread> workers_;
    bool stop_ = false;
};

void RenderJob::prioritize(std::int64_t frame) {
    const int n = pcm_->chunk_count();
    if (n == 0) return;
    // With chunks of 12288 frames, frame 30000 falls in chunk 2. Positions before the start or
    // past the end clamp to the first or last chunk, and a call that stays in the same chunk
    // returns just below.
    const int c = static_cast<int>(std::clamp<std::int64_t>(frame / pcm_->chunk_frames(), 0, n - 1));
    if (want_.exchange(c, std::memory_order_relaxed) == c) return;
    bool work = false;
    for (int k = 0; k < n; ++k) {
        const std::uint8_t s = state_[k].load(std::memory_order_acquire);
        if (in_window(k, c)) {
            work |= s == kFree;
            continue;
        }
        // Out of the window: a ready chunk gives its memory back (a chunk
        // still rendering is left to finish and goes at a later move).
        std::uint8_t ready = kReady;
        // kGivingBack keeps claim() away until the memory is discarded; only then does the chunk
        // become free to render again.
        if (s == kReady && state_[k].compare_exchange_strong(ready, kGivingBack)) {
            pcm_->discard_chunk(k);
            state_[k].store(kFree, std::memory_order_release);
        }
    }
    if (work && !cancelled()) RenderPool::get().submit(shared_from_this());
}

void RenderJob::make_whole() {
    // With ahead at 0 every chunk counts as inside the window, so claim() covers the rest and
    // prioritize() gives nothing more back.
    ahead_.store(0, std::memory_order_relaxed);
    if (!cancelled()) RenderPool::get().submit(shared_from_this());
}

// Searches from the wanted chunk and wraps round: with 5 chunks and start 3 the order is 3, 4, 0,
// 1, 2. A result of -1 makes the worker take the job off the list.
int RenderJob::claim() {
    const int n = pcm_->chunk_count();
    const int start = want_.load(std::memory_order_relaxed);
    for (int i = 0; i < n; ++i) {
        int c = (start + i) % n;
        if (!in_window(c, start)) continue;
        std::uint8_t free = kFree;
        if (state_[c].load(std::memory_order_relaxed) == kFree && state_[c].compare_exchange_strong(free, kRendering))
            return c;
    }
    return -1;
}

void RenderJob::render_chunk(int c) {
    render_pcm(*seq_, pcm_->chunk_begin(c), pcm_->chunk_length(c), pcm_->chunk_samples(c));
    pcm_->mark_chunk_ready(c);
    // Stored last: until then prioritize() sees the chunk as rendering and will not discard it.
    // The release pairs with the acquire load there.
    state_[c].store(kReady, std::memory_order_release);
}

std::shared_ptr<RenderJob> start_render(std::shared_ptr<const Sequence> seq) {
    auto pcm = std::make_shared<PcmStream>(seq->sample_rate, seq->length_frames);
    auto job = std::make_shared<RenderJob>(std::move(seq), std::move(pcm), RenderJob::Window{});
    RenderPool::get().submit(job);
    return job;
}

std::shared_ptr<RenderJob> start_streaming(std::shared_ptr<const Sequence> seq) {
    auto pcm = std::make_shared<PcmStream>(seq->sample_rate, seq->length_frames, kStreamChunkFrames);
    // Rendering pauses once the window is full, until prioritize() moves it or make_whole() lifts
    // it.
    auto job = std::make_shared<RenderJob>(std::move(seq), std::move(pcm), RenderJob::Window{.ahead = kStreamAheadChunks});
    RenderPool::get().submit(job);
    return job;
}

}  // namespace qm::game
