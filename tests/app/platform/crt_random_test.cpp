// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The C run-time generator: its sequence and its range.
#include "platform/crt_random.h"

#include <gtest/gtest.h>

namespace {

// Fixes the sequence, repeatability and range of the generator that random runs draw from. Srand
// and Rand share one hidden state, so each test seeds first and does not depend on test order.
TEST(CrtRandom, KnownSequenceForSeedOne) {
    platform::Srand(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};
    for (int value : expected)
        EXPECT_EQ(platform::Rand(), value);
}

TEST(CrtRandom, ReseedingRepeatsTheSequence) {
    platform::Srand(12345);
    const int first = platform::Rand();
    const int second = platform::Rand();
    platform::Srand(12345);
    EXPECT_EQ(platform::Rand(), first);
    EXPECT_EQ(platform::Rand(), second);
}

TEST(CrtRandom, ValuesReachButNeverPassTheCeiling) {
    platform::Srand(7);
    int low = platform::RandMax, high = 0;
    // 1,048,576 draws are about 32 for each possible value, and the fixed seed makes the outcome
    // the same every time.
    for (int i = 0; i < (1 << 20); ++i) {
        const int v = platform::Rand();
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 32767);
    EXPECT_EQ(platform::RandMax, 32767);
}

} // namespace
