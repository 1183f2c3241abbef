/*
 * Counts ended frames and, each time every_ of them have passed, has glibc release free heap
 * memory; without glibc the platform calls do nothing.
 */
#include "engine/platform/freed_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace qm {

void platform::return_freed_memory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void platform::settle_allocator() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
#endif
}

void FreedMemoryReturn::end_frame(SceneTree&) {
    if (++count_ < every_) return;
    count_ = 0;
    platform::return_freed_memory();
}

}  // namespace qm
