/*
 * Holds 16-bit stereo samples in one block of memory that can be filled chunk by chunk while it is
 * being read. A producer writes a chunk and calls mark_chunk_ready; read() converts to float and
 * stops at the first chunk whose flag is down, so a reader gets a short count instead of waiting.
 * discard_chunk takes the flag down again and gives memory back, and wait_ready blocks until the
 * stream is fully ready.
 */
#include "engine/audio/pcm_stream.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace qm {

namespace {
std::size_t page_size() {
#if defined(__unix__) || defined(__APPLE__)
    const long p = sysconf(_SC_PAGESIZE);
    if (p > 0) return static_cast<std::size_t>(p);
#endif
    return 4096;
}
}  // namespace

// Straight from the system, not the allocator: pages only become resident as
// chunks are written, and handing a song's many megabytes back at its end
// does not teach the allocator to keep that much freed memory of its own.
std::int16_t* PcmStream::Pages::take(std::size_t bytes) {
#if defined(__unix__) || defined(__APPLE__)
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    return static_cast<std::int16_t*>(p);
#else
    return static_cast<std::int16_t*>(::operator new(bytes, std::align_val_t(page_size())));
#endif
}

void PcmStream::Pages::operator()(std::int16_t* p) const {
#if defined(__unix__) || defined(__APPLE__)
    munmap(p, bytes);
#else
    ::operator delete(p, std::align_val_t(page_size()));
#endif
}

// Chunks round up, so 1000 frames in chunks of 256 make 4. The spare frame keeps the mapping
// non-empty for a stream without frames, since mmap rejects a length of zero. The deleter must be
// given the same size as take, because munmap needs it.
PcmStream::PcmStream(int sample_rate, std::int64_t frames, int chunk_frames)
    : rate_(sample_rate > 0 ? sample_rate : 48000),
      frames_(std::max<std::int64_t>(frames, 0)),
      chunk_(std::max(chunk_frames, 1)),
      chunks_(static_cast<int>((frames_ + chunk_ - 1) / chunk_)),
      data_(Pages::take((static_cast<std::size_t>(frames_) * 2 + 2) * sizeof(std::int16_t)),
            Pages{(static_cast<std::size_t>(frames_) * 2 + 2) * sizeof(std::int16_t)}),
      ready_(std::make_unique<std::atomic<std::uint8_t>[]>(static_cast<std::size_t>(chunks_) + 1)) {
    for (int c = 0; c < chunks_; ++c) ready_[c].store(0, std::memory_order_relaxed);
}

// An unpaired last sample is dropped: 7 values make 3 frames.
std::shared_ptr<PcmStream> PcmStream::from_samples(int sample_rate, const std::vector<std::int16_t>& interleaved) {
    auto frames = static_cast<std::int64_t>(interleaved.size() / 2);
    auto s = std::make_shared<PcmStream>(sample_rate, frames);
    std::copy(interleaved.begin(), interleaved.begin() + frames * 2, s->data_.get());
    for (int c = 0; c < s->chunks_; ++c) s->mark_chunk_ready(c);
    return s;
}

std::shared_ptr<PcmStream> PcmStream::from_floats(int sample_rate, const std::vector<float>& interleaved) {
    std::vector<std::int16_t> pcm(interleaved.size() & ~std::size_t{1});
    for (std::size_t i = 0; i < pcm.size(); ++i) {
        // Clamping first keeps the conversion inside the 16-bit range; full scale becomes 32767 or
        // -32767.
        float v = std::clamp(interleaved[i], -1.0f, 1.0f);
        pcm[i] = static_cast<std::int16_t>(std::lround(v * 32767.0f));
    }
    return from_samples(sample_rate, pcm);
}

// The last chunk may be short: with 1000 frames in chunks of 256, chunk 3 starts at 768 and holds
// 232.
int PcmStream::chunk_length(int c) const {
    return static_cast<int>(std::min<std::int64_t>(chunk_, frames_ - chunk_begin(c)));
}

void PcmStream::mark_chunk_ready(int c) {
    if (c < 0 || c >= chunks_) return;
    // The exchange publishes the samples written before it, and counts a chunk once even if it is
    // marked twice.
    if (ready_[c].exchange(1, std::memory_order_acq_rel) == 0) {
        ready_count_.fetch_add(1, std::memory_order_acq_rel);
        // Notifying under the mutex closes the gap between a waiter's check and its sleep, where a
        // wake-up would be lost.
        std::lock_guard lk(wait_mu_);
        wait_cv_.notify_all();
    }
}

void PcmStream::discard_chunk(int c) {
    if (c < 0 || c >= chunks_) return;
    if (ready_[c].exchange(0, std::memory_order_acq_rel) != 0) ready_count_.fetch_sub(1, std::memory_order_acq_rel);
#if defined(__unix__) || defined(__APPLE__)
    // The whole pages inside the chunk; the edge pages it shares stay.
    const auto page = static_cast<std::uintptr_t>(page_size());
    const auto begin = reinterpret_cast<std::uintptr_t>(chunk_samples(c));
    const auto end = begin + static_cast<std::uintptr_t>(chunk_length(c)) * 2 * sizeof(std::int16_t);
    // The start rounds up and the end down: with 4096-byte pages, a chunk at bytes 1000 to 10000
    // gives up 4096 to 8192. A chunk that covers no whole page keeps its memory.
    const std::uintptr_t a = (begin + page - 1) & ~(page - 1), b = end & ~(page - 1);
    if (b > a) madvise(reinterpret_cast<void*>(a), b - a, MADV_DONTNEED);
#endif
}

bool PcmStream::ready_at(std::int64_t frame) const {
    if (frame < 0 || frame >= frames_) return true;  // nothing to wait for out there
    return is_chunk_ready(static_cast<int>(frame / chunk_));
}

int PcmStream::read(std::int64_t frame, int count, float* out) const {
    if (frame < 0 || count <= 0 || frame >= frames_) return 0;
    count = static_cast<int>(std::min<std::int64_t>(count, frames_ - frame));
    constexpr float kScale = 1.0f / 32768.0f;
    int done = 0;
    while (done < count) {
        std::int64_t f = frame + done;
        int c = static_cast<int>(f / chunk_);
        if (!is_chunk_ready(c)) break;
        // Converts up to the end of this chunk at most, as the next chunk's flag has to be checked
        // before its samples are read.
        int n = static_cast<int>(std::min<std::int64_t>(count - done, chunk_begin(c) + chunk_length(c) - f));
        const std::int16_t* src = data_.get() + f * 2;
        float* dst = out + done * 2;
        for (int i = 0; i < n * 2; ++i) dst[i] = src[i] * kScale;
        done += n;
    }
    return done;
}

void PcmStream::wait_ready() {
    std::unique_lock lk(wait_mu_);
    wait_cv_.wait(lk, [this] { return fully_ready(); });
}

}  // namespace qm
