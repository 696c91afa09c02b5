// AddressIndex: numbers by address (a key object, a page identity), for the film recorder, which
// looks up every key and page of a tree once or more per film. Open addressing in one array, so
// that filling it takes no allocation per entry and a look-up touches one or two cache lines.
//
// Invariant: the table is a power of two long and at most half full; a slot with address 0 is
// empty (no key object or page identity is 0).
#pragma once

#include <cstdint>
#include <vector>

namespace playback {

class AddressIndex {
public:
    static constexpr int None = -1;

    // Room for `count` entries without growing.
    void Reserve(std::size_t count) {
        std::size_t size = 16;
        while (size < 2 * count)
            size *= 2;
        if (size > slots_.size()) rehash(size);
    }
    // The number of `address`, None when it has none.
    int Find(std::uintptr_t address) const {
        if (slots_.empty()) return None;
        for (std::size_t i = home(address);; i = (i + 1) & mask()) {
            if (slots_[i].address == address) return slots_[i].number;
            if (slots_[i].address == 0) return None;
        }
    }
    // Gives `address` the number `number` (an address already there keeps its first).
    void Insert(std::uintptr_t address, int number) {
        if (2 * (used_ + 1) > slots_.size()) rehash(slots_.empty() ? 16 : 2 * slots_.size());
        std::size_t i = home(address);
        while (slots_[i].address != 0 && slots_[i].address != address)
            i = (i + 1) & mask();
        if (slots_[i].address == address) return;
        slots_[i] = Slot{address, number};
        ++used_;
    }
    std::size_t Size() const { return used_; }
    void Clear() {
        slots_ = {};
        used_ = 0;
    }

private:
    struct Slot {
        std::uintptr_t address = 0;
        int number = None;
    };
    std::size_t mask() const { return slots_.size() - 1; }
    // Fibonacci hashing: objects lie at multiples of their alignment, so the low bits alone
    // would crowd.
    std::size_t home(std::uintptr_t address) const {
        return std::size_t((std::uint64_t(address) * 0x9E3779B97F4A7C15ull) >> 20) & mask();
    }
    void rehash(std::size_t size) {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(size, Slot{});
        used_ = 0;
        for (const Slot& slot : old)
            if (slot.address != 0) Insert(slot.address, slot.number);
    }

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

} // namespace playback
