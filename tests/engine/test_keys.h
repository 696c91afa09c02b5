// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Shared fixtures of the engine tests: the integer key that counts its live objects and its
// comparisons (int_key.h, shared with tests/tsan and bench/), and helpers to build trees from key
// lists.
#pragma once

#include "int_key.h"
#include "zalt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline int ValueOf(const NodZALT* k) { return k ? static_cast<const IntKey*>(k)->value : -1; }

// Inserts each value as a new IntKey; returns how many the tree accepted (refused keys are freed).
inline int InsertAll(ZALT& t, const std::vector<int>& values) {
    int accepted = 0;
    for (int v : values) {
        auto* k = new IntKey(v);
        if (t.Insert(k)) ++accepted;
        else delete k;
    }
    return accepted;
}

// Expects the validator to find nothing; prints every broken invariant otherwise.
#define EXPECT_SOUND(tree)                                                                         \
    do {                                                                                           \
        const std::vector<std::string> problems_ = (tree).Verify();                                \
        std::string all_;                                                                          \
        for (const auto& p_ : problems_) all_ += p_ + "\n";                                        \
        EXPECT_TRUE(problems_.empty()) << all_;                                                    \
    } while (0)
