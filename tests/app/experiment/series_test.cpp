// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Rows become plot series: one per order, store and pattern, repetitions averaged per size.
#include "experiment/series.h"

#include <gtest/gtest.h>

namespace experiment {
namespace {

Measurement row(unsigned order, Store store, unsigned keys, unsigned rep, double fill) {
    Measurement m;
    m.order = order;
    m.store = store;
    m.pattern = Pattern::random;
    m.keys = keys;
    m.rep = rep;
    m.fill = fill;
    return m;
}

TEST(Series, OnePerOrderAndStoreWithTheRepetitionsAveraged) {
    const std::vector<Series> series = GroupSeries(
        {row(2, Store::cursors, 100, 1, 0.8), row(1, Store::pointers, 1000, 1, 0.7),
         row(1, Store::pointers, 100, 1, 0.6), row(1, Store::pointers, 100, 2, 0.7)},
        Metric::fill);
    // The four rows form two groups, order 1 with pointers and order 2 with cursors. Order 2 comes
    // first in the input, so the checks below also pin that the series are sorted and not left in
    // input order.
    ASSERT_EQ(series.size(), 2u);
    EXPECT_EQ(series[0].key.order, 1u);
    ASSERT_EQ(series[0].points.size(), 2u);
    EXPECT_DOUBLE_EQ(series[0].points[0].keys, 100);
    // Points are sorted by size as well: 1000 precedes 100 in the input. The two repetitions at
    // 100 give (0.6 + 0.7) / 2 = 0.65.
    EXPECT_DOUBLE_EQ(series[0].points[0].value, 0.65);
    EXPECT_DOUBLE_EQ(series[0].points[1].value, 0.7);
    EXPECT_EQ(series[1].key.store, Store::cursors);
}

} // namespace
} // namespace experiment
