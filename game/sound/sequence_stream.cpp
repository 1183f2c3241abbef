/*
 * Ties a render job to the number of users: the first acquire() starts it, and the last release()
 * cancels and drops it unless the samples are to be kept.
 */
#include "game/sound/sequence_stream.h"

namespace qm::game {

SequenceStream::SequenceStream(std::shared_ptr<const Sequence> seq, bool keep_samples)
    : seq_(std::move(seq)), keep_(keep_samples) {}

SequenceStream::~SequenceStream() {
    if (job_) job_->cancel();
}

int SequenceStream::read(std::int64_t frame, int count, float* out) const {
    return pcm_ ? pcm_->read(frame, count, out) : 0;
}

bool SequenceStream::ready_at(std::int64_t frame) const { return pcm_ && pcm_->ready_at(frame); }

void SequenceStream::ensure_render() {
    if (pcm_) return;
    job_ = keep_ ? start_render(seq_) : start_streaming(seq_);
    pcm_ = job_->stream();
}

void SequenceStream::acquire() {
    if (users_++ == 0) ensure_render();
}

void SequenceStream::release() {
    // The first test keeps a release without an acquire from taking the count below zero.
    if (users_ > 0 && --users_ == 0 && !keep_) {
        if (job_) job_->cancel();
        job_.reset();
        pcm_.reset();  // a chunk still rendering holds its own reference
    }
}

void SequenceStream::hint_position(std::int64_t frame) {
    if (job_) job_->prioritize(frame);
}

void SequenceStream::wait_ready() {
    ensure_render();
    // Lifts the window of a streaming job, which would otherwise leave chunks outside it unmade.
    job_->make_whole();
    pcm_->wait_ready();
}

}  // namespace qm::game
