// Memory freed in the middle of the heap goes back to the system when the
// game hands it back.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/platform/freed_memory.h"

namespace qm {

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
TEST(FreedMemory, PagesFreedBetweenLiveBlocksGoBackToTheSystem) {
    constexpr std::size_t kBlock = 64 * 1024;  // below the size the allocator maps on its own
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // Each block followed by a small one that stays: the freed ones sit inside the heap.
    std::vector<std::unique_ptr<char[]>> big, kept;
    std::vector<std::uintptr_t> where;
    for (int i = 0; i < 100; ++i) {
        big.emplace_back(new char[kBlock]);
        std::memset(big.back().get(), 1, kBlock);
        where.push_back(reinterpret_cast<std::uintptr_t>(big.back().get()));
        kept.emplace_back(new char[64]);
    }
    // Resident pages among the whole pages inside the blocks.
    auto resident = [&] {
        int n = 0;
        for (std::uintptr_t p : where) {
            const std::uintptr_t a = (p + page - 1) & ~(page - 1), b = (p + kBlock) & ~(page - 1);
            std::vector<unsigned char> in((b - a) / page);
            if (mincore(reinterpret_cast<void*>(a), b - a, in.data()) != 0) return -1;
            for (unsigned char c : in) n += c & 1;
        }
        return n;
    };
    const int all = resident();
    big.clear();
    platform::return_freed_memory();
    EXPECT_LT(resident(), all / 10) << "of " << all << " pages";
}
#endif

}  // namespace qm
