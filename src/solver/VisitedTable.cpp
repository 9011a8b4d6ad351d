#include "solver/VisitedTable.h"

#include <algorithm>

namespace solver {

namespace {

constexpr std::size_t initialSlots = std::size_t{1} << 12;

// 0 marks an empty slot, so a key of 0 is stored as 1.
std::uint64_t stored(std::uint64_t key) { return key == 0 ? 1 : key; }

}  // namespace

VisitedTable::Insert VisitedTable::insert(std::uint64_t key) {
    key = stored(key);
    if (slots_.empty() && !grow()) return Insert::full;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = key & mask;; i = (i + 1) & mask) {
        if (slots_[i] == key) return Insert::known;
        if (slots_[i] == 0) break;
    }
    // Kept at most half full, so probes stay short.
    if ((count_ + 1) * 2 > slots_.size() && !grow()) return Insert::full;
    place(key);
    ++count_;
    return Insert::added;
}

bool VisitedTable::contains(std::uint64_t key) const {
    key = stored(key);
    if (slots_.empty()) return false;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = key & mask;; i = (i + 1) & mask) {
        if (slots_[i] == key) return true;
        if (slots_[i] == 0) return false;
    }
}

void VisitedTable::erase(std::uint64_t key) {
    key = stored(key);
    if (slots_.empty()) return;
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = key & mask;
    while (slots_[i] != key) {
        if (slots_[i] == 0) return;
        i = (i + 1) & mask;
    }
    // Close the gap: every later key of the probe run that may sit in it moves back.
    for (std::size_t j = (i + 1) & mask; slots_[j] != 0; j = (j + 1) & mask) {
        const std::size_t home = slots_[j] & mask;
        const bool between = i <= j ? (home > i && home <= j) : (home > i || home <= j);
        if (between) continue;
        slots_[i] = slots_[j];
        i = j;
    }
    slots_[i] = 0;
    --count_;
}

void VisitedTable::clear() {
    count_ = 0;
    // After a long search a big table would cost more to wipe than a small one costs to grow again.
    if (slots_.size() > initialSlots * 16) {
        slots_ = SlotMemory(initialSlots);
    } else {
        std::fill(slots_.begin(), slots_.end(), 0);
    }
}

bool VisitedTable::grow() {
    const std::size_t next = slots_.empty() ? initialSlots : slots_.size() * 2;
    if (next * sizeof(std::uint64_t) > maxBytes_ && !slots_.empty()) return false;
    SlotMemory old(next);
    if (old.empty()) return false;
    std::swap(old, slots_);
    for (std::uint64_t key : old)
        if (key != 0) place(key);
    return true;
}

void VisitedTable::place(std::uint64_t key) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = key & mask;
    while (slots_[i] != 0) i = (i + 1) & mask;
    slots_[i] = key;
}

}  // namespace solver
