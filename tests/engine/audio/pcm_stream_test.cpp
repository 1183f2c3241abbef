// A streamed song gives back the memory of the chunks it has played: none of
// a chunk of whole pages stays resident, and its neighbours keep their samples.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

#include "engine/audio/pcm_stream.h"

using namespace qm;

namespace {

// Resident pages among those of [p, p + bytes).
int resident_pages(const void* p, std::size_t bytes) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto a = reinterpret_cast<std::uintptr_t>(p) & ~(page - 1);
    const auto b = (reinterpret_cast<std::uintptr_t>(p) + bytes + page - 1) & ~(page - 1);
    std::vector<unsigned char> in((b - a) / page);
    if (mincore(reinterpret_cast<void*>(a), b - a, in.data()) != 0) return -1;
    int n = 0;
    for (unsigned char c : in) n += c & 1;
    return n;
}

void fill(PcmStream& s, int c, std::int16_t value) {
    std::int16_t* out = s.chunk_samples(c);
    for (int i = 0; i < s.chunk_length(c) * 2; ++i) out[i] = value;
    s.mark_chunk_ready(c);
}

}  // namespace

TEST(PcmStream, AChunkOfWholePagesGivenBackLeavesNothingResidentAndItsNeighboursIntact) {
    const int page_frames = static_cast<int>(sysconf(_SC_PAGESIZE)) / 4;  // stereo 16-bit
    const int chunk = 3 * page_frames;
    PcmStream s(48000, 8 * chunk, chunk);
    for (int c = 0; c < s.chunk_count(); ++c) fill(s, c, static_cast<std::int16_t>(100 + c));
    const std::size_t chunk_bytes = static_cast<std::size_t>(chunk) * 4;
    ASSERT_EQ(resident_pages(s.chunk_samples(0), 8 * chunk_bytes), 8 * 3);

    for (int c : {1, 2, 5}) s.discard_chunk(c);
    EXPECT_EQ(resident_pages(s.chunk_samples(0), 8 * chunk_bytes), 5 * 3) << "three chunks gone, whole";
    for (int c : {1, 2, 5}) EXPECT_FALSE(s.is_chunk_ready(c));

    std::vector<float> out(static_cast<std::size_t>(chunk) * 2);
    for (int c : {0, 3, 4, 6, 7}) {
        ASSERT_EQ(s.read(s.chunk_begin(c), chunk, out.data()), chunk);
        EXPECT_FLOAT_EQ(out.front(), (100 + c) / 32768.0f);
        EXPECT_FLOAT_EQ(out.back(), (100 + c) / 32768.0f) << "chunk " << c;
    }
    EXPECT_EQ(s.read(s.chunk_begin(1), chunk, out.data()), 0) << "a given-back chunk reads as not made";

    fill(s, 2, 7);  // made again where it was
    ASSERT_EQ(s.read(s.chunk_begin(2), chunk, out.data()), chunk);
    EXPECT_FLOAT_EQ(out[0], 7 / 32768.0f);
}
