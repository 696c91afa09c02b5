// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How many key comparisons the pointer store makes: a search or an insertion of random keys costs
// on average at most log2(N) + 2 per level, the in-page binary search one operator< per step, the
// finger page one or two comparisons when the key lies outside it. The descent tests keys for
// equality only once, at its end.
#include "test_keys.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

namespace {

long Comparisons() {
    return IntKey::equals + IntKey::lesses;
}

std::vector<int> Shuffled(int n, unsigned seed) {
    std::vector<int> v(static_cast<std::size_t>(n));
    std::iota(v.begin(), v.end(), 0);
    std::mt19937 rng(seed);
    std::shuffle(v.begin(), v.end(), rng);
    return v;
}

class PointerComparisons : public ::testing::TestWithParam<unsigned> {};

TEST_P(PointerComparisons, StayWithinLog2NPlusTwoPerLevel) {
    constexpr int N = 50000;
    ZALT t(GetParam(), 1);

    const long beforeInserts = Comparisons();
    ASSERT_EQ(InsertAll(t, Shuffled(N, 3)), N);
    const double perInsert = double(Comparisons() - beforeInserts) / N;

    const long beforeSearches = Comparisons();
    for (int v : Shuffled(N, 7)) {
        IntKey probe(v);
        ASSERT_EQ(t.Search(probe), 1);
    }
    const double perSearch = double(Comparisons() - beforeSearches) / N;

    // The tree had fewer levels while it grew, so the final height bounds the insertions too.
    const double bound = std::log2(double(N)) + 2.0 * t.NoLevels();
    EXPECT_LE(perSearch, bound) << "levels " << t.NoLevels();
    EXPECT_LE(perInsert, bound) << "levels " << t.NoLevels();
    EXPECT_SOUND(t);
}

// Equality tests per operation, at most: the finger key, a search of the finger page when the key
// lies within its range, and the one key the descent ends at. Extraction has no finger test.
TEST_P(PointerComparisons, TestOneKeyForEqualityPerDescent) {
    constexpr int N = 20000;
    ZALT t(GetParam(), 1);
    long most[3] = {0, 0, 0}; // insert, search, extract
    const auto measure = [](long& worst, auto operation) {
        const long before = IntKey::equals;
        operation();
        worst = std::max(worst, IntKey::equals - before);
    };
    for (int v : Shuffled(N, 3))
        measure(most[0], [&] { ASSERT_EQ(t.Insert(new IntKey(v)), 1); });
    for (int v : Shuffled(N, 5)) {
        IntKey duplicate(v);
        measure(most[0], [&] { ASSERT_EQ(t.Insert(&duplicate), 0); });
    }
    for (int v : Shuffled(2 * N, 7)) {
        IntKey probe(v);
        measure(most[1], [&] { ASSERT_EQ(t.Search(probe), v < N ? 1 : 0); });
    }
    for (int v : Shuffled(2 * N, 11)) {
        IntKey probe(v);
        measure(most[2], [&] { ASSERT_EQ(t.Extract(probe), v < N ? 1 : 0); });
    }
    EXPECT_LE(most[0], 3) << "insert";
    EXPECT_LE(most[1], 3) << "search";
    EXPECT_LE(most[2], 1) << "extract";
    EXPECT_EQ(t.NoNodes(), 0u);
    EXPECT_SOUND(t);
}

INSTANTIATE_TEST_SUITE_P(Orders, PointerComparisons, ::testing::Values(1u, 2u, 16u, 64u),
                         [](const auto& info) { return "Order" + std::to_string(info.param); });

// Within one page of t keys, every key and every gap between them is found with at most
// ceil(log2(t + 1)) + 1 comparisons, once the finger and the finger page are out of the way.
TEST(PointerPageComparisons, OnePageCostsTheBinarySearchAndOneEqualityTest) {
    for (int t = 1; t <= 32; ++t) {
        SCOPED_TRACE(::testing::Message() << t << " keys");
        ZALT tree(16, 1);
        std::vector<int> values(static_cast<std::size_t>(t));
        for (int i = 0; i < t; ++i)
            values[static_cast<std::size_t>(i)] = 2 * i + 1;
        ASSERT_EQ(InsertAll(tree, values), t);
        ASSERT_EQ(tree.NoPages(), 1u);
        const long steps = std::lround(std::ceil(std::log2(double(t) + 1.0)));
        for (int v = 0; v <= 2 * t; ++v) {
            IntKey probe(v);
            const long before = Comparisons();
            tree.Search(probe);
            // The finger's own test, the finger page's range (it is the only page), a search of
            // that page for a key within the range, and another one in the descent for a miss.
            const bool inRange = v >= 1 && v <= 2 * t - 1;
            const bool found = v % 2 == 1;
            const long pageSearch = steps + 1;
            const long most = 1 + (v < 1 ? 1 : 2) + (inRange ? pageSearch : 0) +
                              (found ? 0 : pageSearch);
            const long used = Comparisons() - before;
            EXPECT_LE(used, most) << "search " << v;
        }
    }
}

} // namespace
