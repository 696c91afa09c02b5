// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/exercise_random.h"

namespace exercise {

std::uint64_t ExerciseRandom::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The remainder's bias, below 2^-50 for the small counts the exercises draw, does not matter;
// that it is the same everywhere does.
int ExerciseRandom::Below(int count) {
    if (count <= 0) return 0;
    return int(Next() % std::uint64_t(count));
}

} // namespace exercise
