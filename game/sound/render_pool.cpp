#include "game/sound/render_pool.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace qm::game {

RenderJob::RenderJob(std::shared_ptr<const Sequence> seq, std::shared_ptr<PcmStream> into)
    : seq_(std::move(seq)), pcm_(std::move(into)),
      claimed_(std::make_unique<std::atomic<std::uint8_t>[]>(static_cast<std::size_t>(pcm_->chunk_count()) + 1)) {
    for (int c = 0; c < pcm_->chunk_count(); ++c) claimed_[c].store(0, std::memory_order_relaxed);
}

void RenderJob::prioritize(std::int64_t frame) {
    int c = static_cast<int>(std::clamp<std::int64_t>(frame / pcm_->chunk_frames(), 0, std::max(0, pcm_->chunk_count() - 1)));
    want_.store(c, std::memory_order_relaxed);
}

int RenderJob::claim() {
    const int n = pcm_->chunk_count();
    const int start = want_.load(std::memory_order_relaxed);
    for (int i = 0; i < n; ++i) {
        int c = (start + i) % n;
        std::uint8_t free = 0;
        if (claimed_[c].load(std::memory_order_relaxed) == 0 && claimed_[c].compare_exchange_strong(free, 1)) return c;
    }
    return -1;
}

void RenderJob::render_chunk(int c) {
    render_pcm(*seq_, pcm_->chunk_begin(c), pcm_->chunk_length(c), pcm_->chunk_samples(c));
    pcm_->mark_chunk_ready(c);
}

// The worker threads, shared by every render. They live until the program ends.
class RenderPool {
public:
    static RenderPool& get() {
        static RenderPool pool;
        return pool;
    }

    void submit(std::shared_ptr<RenderJob> job) {
        {
            std::lock_guard lk(mu_);
            if (workers_.empty()) start();
            jobs_.push_back(std::move(job));
        }
        cv_.notify_all();
    }

    ~RenderPool() {
        {
            std::lock_guard lk(mu_);
            stop_ = true;
        }
        cv_.notify_all();
        for (auto& t : workers_) t.join();
    }

private:
    void start() {
        unsigned n = std::thread::hardware_concurrency();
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
                    jobs_.erase(jobs_.begin() + static_cast<std::ptrdiff_t>(i));
                }
            }
            if (job) job->render_chunk(chunk);
        }
    }

    std::mutex mu_;
    std::condition_variable cv_;
    std::vector<std::shared_ptr<RenderJob>> jobs_;
    std::vector<std::thread> workers_;
    bool stop_ = false;
};

std::shared_ptr<RenderJob> start_render(std::shared_ptr<const Sequence> seq) {
    auto pcm = std::make_shared<PcmStream>(seq->sample_rate, seq->length_frames);
    auto job = std::make_shared<RenderJob>(std::move(seq), std::move(pcm));
    RenderPool::get().submit(job);
    return job;
}

}  // namespace qm::game
