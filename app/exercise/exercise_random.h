// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The exercises' random numbers: SplitMix64 (Steele, Lea and Flood), a fixed algorithm written
// out here, so that one seed gives the same tree on every machine and with every standard
// library (the standard distributions may differ between libraries; the engines do not, but
// nothing maps them onto a range the same way everywhere).
#pragma once

#include <cstdint>

namespace exercise {

class ExerciseRandom {
public:
    explicit ExerciseRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();
    // A number from 0 to `count` - 1 (0 when count is 0 or less); every seed gives the same.
    int Below(int count);
    // A number from `lo` to `hi` (lo when hi < lo).
    int Between(int lo, int hi) { return hi < lo ? lo : lo + Below(hi - lo + 1); }

private:
    std::uint64_t state_;
};

} // namespace exercise
