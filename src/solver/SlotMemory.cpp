#include "solver/SlotMemory.h"

#include <sys/mman.h>

#include <cstdlib>

namespace solver {

namespace {

// Smaller tables come from the heap: they fit the caches well enough, and asking the system for every small table
// would make the searches of other threads wait on its lock of the address space.
constexpr std::size_t hugePageBytes = std::size_t{2} << 20;

bool fromSystem(std::size_t count) { return count * sizeof(std::uint64_t) >= hugePageBytes; }

void* systemMemory(std::size_t bytes) {
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) return nullptr;
#ifdef MADV_HUGEPAGE
    madvise(memory, bytes, MADV_HUGEPAGE);
#endif
    return memory;
}

}  // namespace

SlotMemory::SlotMemory(std::size_t count) {
    void* memory = fromSystem(count) ? systemMemory(count * sizeof(std::uint64_t))
                                     : std::calloc(count, sizeof(std::uint64_t));
    if (!memory) return;
    slots_ = static_cast<std::uint64_t*>(memory);
    count_ = count;
}

SlotMemory::~SlotMemory() {
    if (!slots_) return;
    if (fromSystem(count_)) munmap(slots_, count_ * sizeof(std::uint64_t));
    else std::free(slots_);
}

}  // namespace solver
