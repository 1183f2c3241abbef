#pragma once
#include <cstdint>

#include "engine/audio/audio_stream.h"

namespace qm::test {

// Silence of a given length at 1000 frames a second, to stand in for a
// battle's song: the song clock runs without any samples to make.
class SilentStream : public AudioStream {
public:
    explicit SilentStream(double seconds) : frames_(static_cast<std::int64_t>(seconds * 1000)) {}
    int sample_rate() const override { return 1000; }
    std::int64_t length_frames() const override { return frames_; }
    int read(std::int64_t frame, int count, float* out) const override;

private:
    std::int64_t frames_;
};

// The main battle's song length, for the silence that stands in for its songs.
inline constexpr double kMainSongSeconds = 205.3;

}  // namespace qm::test
