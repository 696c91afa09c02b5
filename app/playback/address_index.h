// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// AddressIndex: numbers by address (a page identity), for the tree mirror, which looks up the
// pages a step names on every step and keeps the index as the tree's pages come and go. Open
// addressing in one array, so that filling it takes no allocation per entry and a look-up
// touches one or two cache lines.
//
// Invariant: the table is a power of two long and at most half full; a slot with address 0 is
// empty (no page identity is 0); every entry lies between its home slot and the first empty slot
// after it (linear probing; Erase moves the entries after a removed one back to keep it so).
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
    // Gives `address` the number `number`, in place of any it had.
    void Set(std::uintptr_t address, int number) {
        if (2 * (used_ + 1) > slots_.size()) rehash(slots_.empty() ? 16 : 2 * slots_.size());
        std::size_t i = home(address);
        while (slots_[i].address != 0 && slots_[i].address != address)
            i = (i + 1) & mask();
        if (slots_[i].address == 0) ++used_;
        slots_[i] = Slot{address, number};
    }
    // `address` has no number any more.
    void Erase(std::uintptr_t address) {
        if (slots_.empty()) return;
        std::size_t i = home(address);
        while (slots_[i].address != address) {
            if (slots_[i].address == 0) return;
            i = (i + 1) & mask();
        }
        // Each later entry of the run that may sit in the hole (its home is not between the hole
        // and it) moves into it, leaving its own place as the next hole.
        for (std::size_t j = (i + 1) & mask(); slots_[j].address != 0; j = (j + 1) & mask()) {
            const std::size_t h = home(slots_[j].address);
            const bool between = i <= j ? (i < h && h <= j) : (i < h || h <= j);
            if (between) continue;
            slots_[i] = slots_[j];
            i = j;
        }
        slots_[i] = Slot{};
        --used_;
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
            if (slot.address != 0) Set(slot.address, slot.number);
    }

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

} // namespace playback
