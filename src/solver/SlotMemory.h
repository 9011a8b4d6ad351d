// Zeroed memory for the visited table's slots. Large tables are taken straight from the system in huge pages:
// nearly every look-up lands on another page of a table of hundreds of megabytes, and would otherwise miss the
// processor's page cache as well as its data cache.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace solver {

class SlotMemory {
public:
    SlotMemory() = default;
    // `count` zeroed slots; empty() when the system has no memory to give.
    explicit SlotMemory(std::size_t count);
    ~SlotMemory();
    SlotMemory(SlotMemory&& other) noexcept
        : slots_(std::exchange(other.slots_, nullptr)), count_(std::exchange(other.count_, 0)) {}
    SlotMemory& operator=(SlotMemory&& other) noexcept {
        std::swap(slots_, other.slots_);
        std::swap(count_, other.count_);
        return *this;
    }

    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }
    std::uint64_t& operator[](std::size_t i) { return slots_[i]; }
    const std::uint64_t& operator[](std::size_t i) const { return slots_[i]; }
    std::uint64_t* begin() { return slots_; }
    std::uint64_t* end() { return slots_ + count_; }

private:
    std::uint64_t* slots_ = nullptr;
    std::size_t count_ = 0;
};

}  // namespace solver
