// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fixture for tests that run on trees of a given page store: a cursor tree gets a heap of its own
// (the largest), and no heap or key outlives the test.
#pragma once

#include "zalt_access.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

inline const char* StoreLabel(int type) {
    return type == 0 ? "Cursors" : "Pointers";
}

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override { HeapAccess::DropUnused(); }
    void TearDown() override {
        trees.clear();
        HeapAccess::DropUnused();
        EXPECT_EQ(HeapPag::CurrentHeap(), HeapPag::NoHeap);
        EXPECT_EQ(IntKey::live, 0);
    }

    // A settled tree of `type` and `ord` holding `values` (inserted in that order).
    ZALT& Tree(int type, unsigned ord, const std::vector<int>& values = {},
               unsigned cells = HeapPag::MaxCells) {
        if (type == 0) {
            EXPECT_EQ(HeapPag::PrepareHeap(cells), 1);
        }
        trees.push_back(std::make_unique<ZALT>(ord, type));
        ZALT& t = *trees.back();
        EXPECT_EQ(InsertAll(t, values), int(values.size()));
        return t;
    }

    std::vector<std::unique_ptr<ZALT>> trees;
};

// The same, parameterised over the implementation type.
class EachStore : public StoreTest, public ::testing::WithParamInterface<int> {
protected:
    ZALT& Tree(unsigned ord, const std::vector<int>& values = {}) {
        return StoreTest::Tree(GetParam(), ord, values);
    }
};

#define FOR_EACH_STORE(suite)                                                                      \
    INSTANTIATE_TEST_SUITE_P(, suite, ::testing::Values(0, 1),                                     \
                             [](const auto& info) { return std::string(StoreLabel(info.param)); })

inline std::vector<int> Ascending(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i)
        v.push_back(i);
    return v;
}

inline std::vector<int> Descending(int from, int to) {
    std::vector<int> v;
    for (int i = from; i >= to; --i)
        v.push_back(i);
    return v;
}
