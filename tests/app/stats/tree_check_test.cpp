// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Statistic run's restore is a change of every tree the run had: debug builds check each tree
// once its keys are back, and none while the worker has them.
#include "stats_fixture.h"
#include "tree_check_probe.h"

#include <algorithm>

namespace stats_test {
namespace {

TEST_F(StatisticFixture, TheRestoreChecksEveryTreeWithItsKeysBack) {
    if (!tree_check::ChecksAfterEveryChange()) GTEST_SKIP() << "release build: no checks";
    AddDoc(kPointers, 2, Range(1, 300));
    AddDoc(kCursors, 1, Range(1, 120));
    SetSliders(1, 2);
    CheckProbe probe;
    RunOnce();
    std::sort(probe.cards.begin(), probe.cards.end());
    EXPECT_EQ(probe.cards, (std::vector<unsigned>{120, 300}));
}

} // namespace
} // namespace stats_test
