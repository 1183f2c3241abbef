#pragma once
#include <cstdint>

namespace qm {

// A piece of stereo audio with a fixed length in frames. Streams are shared
// (std::shared_ptr) between the players and resource tables that use them.
//
// read() runs on the audio thread: it never allocates, never blocks, and may
// return fewer frames than asked where the samples are not made yet (a song
// still rendering) or the stream ends.
class AudioStream {
public:
    // Callers never ask read() for more frames than this at once.
    static constexpr int kMaxReadFrames = 2048;

    virtual ~AudioStream() = default;

    virtual int sample_rate() const = 0;
    virtual std::int64_t length_frames() const = 0;
    double length_seconds() const { return static_cast<double>(length_frames()) / sample_rate(); }

    // Writes frames [frame, frame + count) as interleaved stereo floats into
    // `out`; returns how many it wrote (from the start, without gaps).
    virtual int read(std::int64_t frame, int count, float* out) const = 0;
    // The sample at `frame` can be read now.
    virtual bool ready_at(std::int64_t /*frame*/) const { return true; }

    // Users: a stream with a user keeps its samples (and starts making them
    // if it makes them on demand); a stream without users may drop them.
    // Called on the main thread by the mixer for every player that holds it.
    virtual void acquire() {}
    virtual void release() {}
    // Where playback is heading, so on-demand samples there are made first.
    virtual void hint_position(std::int64_t /*frame*/) {}
    // Blocks until every sample can be read (starting the work if needed).
    // For tools and tests; the game never waits on the main thread.
    virtual void wait_ready() {}
};

}  // namespace qm
