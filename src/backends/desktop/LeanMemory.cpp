#include "backends/desktop/LeanMemory.h"

#include <malloc.h>

namespace kuorimo {
namespace {

constexpr int kLeastMappedBytes = 256 * 1024;

}  // namespace

void keepMemoryLean() {
    // Left alone, the allocator learns to keep picture-sized blocks on its heap, and never gives them back.
    mallopt(M_MMAP_THRESHOLD, kLeastMappedBytes);
    // Each thread would otherwise get an arena of its own, which keeps its free memory when the thread ends.
    mallopt(M_ARENA_MAX, 1);
}

}  // namespace kuorimo
