#include "solver/SlotMemory.h"

#include <sys/mman.h>

namespace solver {

namespace {

// Below this the table fits the caches well enough that huge pages would only round its memory up.
constexpr std::size_t hugePageBytes = std::size_t{2} << 20;

}  // namespace

SlotMemory::SlotMemory(std::size_t count) {
    const std::size_t bytes = count * sizeof(std::uint64_t);
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) return;
#ifdef MADV_HUGEPAGE
    if (bytes >= hugePageBytes) madvise(memory, bytes, MADV_HUGEPAGE);
#endif
    slots_ = static_cast<std::uint64_t*>(memory);
    count_ = count;
}

SlotMemory::~SlotMemory() {
    if (slots_) munmap(slots_, count_ * sizeof(std::uint64_t));
}

}  // namespace solver
