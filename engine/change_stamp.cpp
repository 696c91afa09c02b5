// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: MIT

// Change stamps: each tree starts its own range of 2^32 stamps, so that a stamp names one tree in
// one state for the whole process (a tree made where another one was, an assigned tree, never
// shows a stamp that tree had).
#include "zalt.h"

#include <atomic>

std::uint64_t ZALT::firststamp() {
    static std::atomic<std::uint64_t> ranges{0};
    return (ranges.fetch_add(1, std::memory_order_relaxed) + 1) << 32;
}
