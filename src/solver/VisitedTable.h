// The set of position keys the search has already expanded: open addressing on a power-of-two table that grows
// up to a memory cap.
#pragma once

#include <cstddef>
#include <cstdint>

#include "solver/SlotMemory.h"

namespace solver {

class VisitedTable {
public:
    enum class Insert { added, known, full };

    explicit VisitedTable(std::size_t maxBytes = std::size_t{1} << 28) : maxBytes_(maxBytes) {}

    // Adds `key`; `full` when the table reached its cap and the key could not be stored.
    Insert insert(std::uint64_t key);
    // Starts fetching the slot where `key` would be looked up, for an insert soon after.
    void prefetch(std::uint64_t key) const {
        if (!slots_.empty()) __builtin_prefetch(&slots_[key & (slots_.size() - 1)]);
    }
    bool contains(std::uint64_t key) const;
    // Forgets `key` (a key that was added).
    void erase(std::uint64_t key);
    // Forgets every key but keeps the memory for the next search.
    void clear();
    std::size_t size() const { return count_; }
    std::size_t bytes() const { return slots_.size() * sizeof(std::uint64_t); }
    void setMaxBytes(std::size_t maxBytes) { maxBytes_ = maxBytes; }

private:
    bool grow();
    void place(std::uint64_t key);

    SlotMemory slots_;
    std::size_t count_ = 0;
    std::size_t maxBytes_;
};

}  // namespace solver
