// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Measured points: small runs checked by hand against the trees the engine builds, the height
// bounds, the heap limits of the Cursors store, and a stop.
#include "experiment/bounds.h"
#include "experiment/measurement.h"
#include "experiment/plan.h"

#include <zalt.h>

#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace experiment {
namespace {

const std::atomic<bool> kGoOn{false};

Measurement measured(unsigned order, Store store, Pattern pattern, unsigned n) {
    PointSetup setup;
    setup.order = order;
    setup.store = store;
    setup.pattern = setup.extraction = pattern;
    setup.size = n;
    Measurement m;
    EXPECT_EQ(Measure(setup, kGoOn, &m), Outcome::measured);
    return m;
}

// Order 1, keys 1..7 ascending. Pointers: every third key splits a leaf and the seventh splits the
// root as well, leaving 4 | 2 6 | 1 3 5 7, seven half-full pages. Cursors: overflows move into a
// left sibling with room before splitting, and the root split is not counted: 3 5 | 1 2, 4, 6 7.
TEST(HandCheckedRun, OrderOneAscendingOneToSevenInBothStores) {
    struct Case {
        Store store;
        unsigned levels, pages;
        double fill, splitsPerInsert;
    };
    for (const Case& c : {Case{Store::pointers, 3, 7, 0.5, 4.0 / 7},
                          Case{Store::cursors, 2, 4, 0.875, 1.0 / 7}}) {
        SCOPED_TRACE(StoreName(c.store));
        const Measurement m = measured(1, c.store, Pattern::ascending, 7);
        EXPECT_EQ(m.keys, 7u);
        EXPECT_EQ(m.levels, c.levels);
        EXPECT_EQ(m.pages, c.pages);
        EXPECT_DOUBLE_EQ(m.fill, c.fill);
        EXPECT_DOUBLE_EQ(m.splits, c.splitsPerInsert);
        EXPECT_EQ(m.levelsMin, 2u);
        EXPECT_EQ(m.levelsMax, 3u);
    }
}

TEST(HandCheckedRun, RepeatedKeysAreRefusedAndLeaveFewerKeys) {
    const Measurement m = measured(2, Store::pointers, Pattern::randomRepeats, 100);
    EXPECT_EQ(m.keys, 90u);
    EXPECT_DOUBLE_EQ(m.fill, 90.0 / (m.pages * 4));
}

TEST(Bounds, WholeNumbersOfHandCheckedTrees) {
    struct Case {
        unsigned order, keys, least, most;
    };
    for (const Case& c : {Case{1, 1, 1, 1}, Case{1, 2, 1, 1}, Case{1, 3, 2, 2}, Case{1, 7, 2, 3},
                          Case{1, 8, 2, 3}, Case{2, 4, 1, 1}, Case{2, 5, 2, 2},
                          Case{16, 100000, 4, 4}, Case{1, 4294967295u, 21, 32}}) {
        SCOPED_TRACE(std::to_string(c.order) + "/" + std::to_string(c.keys));
        EXPECT_EQ(LevelsMin(c.order, c.keys), c.least);
        EXPECT_EQ(LevelsMax(c.order, c.keys), c.most);
    }
}

// The whole numbers are the real curves rounded inwards, wherever a curve is not too close to a
// whole number for a double to tell.
TEST(Bounds, AreTheCurvesRoundedInwards) {
    for (unsigned order : {1u, 2u, 3u, 16u, 64u})
        for (unsigned n = 1; n <= 20000; n += 7) {
            const double lo = LevelsMinCurve(order, n), hi = LevelsMaxCurve(order, n);
            if (std::abs(lo - std::round(lo)) > 1e-9) {
                EXPECT_EQ(LevelsMin(order, n), static_cast<unsigned>(std::ceil(lo)))
                    << order << " " << n;
            }
            if (std::abs(hi - std::round(hi)) > 1e-9) {
                EXPECT_EQ(LevelsMax(order, n), static_cast<unsigned>(std::floor(hi)))
                    << order << " " << n;
            }
        }
}

// The bounds of the other forms (experiment/bounds.h), worked by hand: a minimum degree t has
// pages of t-1 to 2t-1 keys, a B+ tree of order n holds its keys in leaves of n to 2n.
TEST(Bounds, OfTheOtherFormsWorkedByHand) {
    struct Case {
        int form;
        unsigned ord, keys, least, most;
    };
    for (const Case c : {Case{formMinDegree, 2, 1, 1, 1},    // one root
                         Case{formMinDegree, 2, 3, 1, 2},    // (1 2 3), or (2) over (1) (3)
                         Case{formMinDegree, 2, 1000, 5, 9}, // 4^5 - 1 >= 1000; 2 * 2^8 - 1
                         Case{formMinDegree, 3, 1000, 4, 6}, // 6^4 - 1 >= 1000; 2 * 3^5 - 1
                         Case{formBPlus, 1, 1, 1, 1},
                         Case{formBPlus, 1, 2, 1, 2},    // the root leaf, or (2) over (1) (2)
                         Case{formBPlus, 1, 3, 2, 2},    // a leaf holds 2 at the most
                         Case{formBPlus, 2, 1000, 5, 7}, // 4 * 5^4 >= 1000; 4 * 3^5 <= 1000
                         Case{formClassic, 2, 1000, 5, 6}}) {
        SCOPED_TRACE(testing::Message() << c.form << " " << c.ord << " " << c.keys);
        const PageLimits limits = LimitsOf(c.form, c.ord);
        EXPECT_EQ(LevelsMin(limits, c.keys), c.least);
        EXPECT_EQ(LevelsMax(limits, c.keys), c.most);
        for (const double curve : {LevelsMinCurve(limits, c.keys), LevelsMaxCurve(limits, c.keys)})
            EXPECT_GE(curve, 0.0);
        if (std::abs(LevelsMinCurve(limits, c.keys) - std::round(LevelsMinCurve(limits, c.keys))) >
            1e-9) {
            EXPECT_EQ(c.least, unsigned(std::ceil(LevelsMinCurve(limits, c.keys))));
        }
        if (c.keys > 2 * limits.least) {
            EXPECT_EQ(c.most, unsigned(std::floor(LevelsMaxCurve(limits, c.keys))));
        }
    }
}

class Collect : public PlanListener {
public:
    void OnMeasured(const Measurement& m, unsigned long long, unsigned long long) override {
        rows.push_back(m);
    }
    void OnSkipped(const std::string& why, unsigned long long, unsigned long long) override {
        skipped.push_back(why);
    }
    std::vector<Measurement> rows;
    std::vector<std::string> skipped;
};

TEST(Plan, EveryMeasuredHeightLiesWithinItsBounds) {
    Plan plan;
    plan.orders = {1, 2, 5, 16};
    plan.stores = {Store::pointers, Store::cursors};
    plan.patterns = {std::begin(kAllPatterns), std::end(kAllPatterns)};
    plan.sizes = {1, 2, 3, 10, 57, 300, 2000};
    plan.reps = 2;
    Collect seen;
    ASSERT_EQ(RunPlan(plan, kGoOn, seen), PlanResult::completed);
    ASSERT_EQ(seen.rows.size(), plan.Points());
    for (const Measurement& m : seen.rows) {
        EXPECT_LE(m.levelsMin, m.levels);
        EXPECT_LE(m.levels, m.levelsMax);
        EXPECT_GE(m.fill, 0.5 * (m.pages - 1) / m.pages - 1e-12) << "every page but the root half full";
        EXPECT_LE(m.fill, 1.0);
    }
}

// Every form's trees lie within their form's bounds; the other forms are measured with
// pointers only, and their points with cursors are no part of the plan.
TEST(Plan, EveryFormsHeightsLieWithinItsBounds) {
    Plan plan;
    plan.forms = {formClassic, formMinDegree, formBPlus};
    plan.orders = {2, 3, 9};
    plan.stores = {Store::pointers, Store::cursors};
    plan.patterns = {Pattern::ascending, Pattern::random, Pattern::zigzag};
    plan.sizes = {1, 2, 3, 10, 57, 300, 2000};
    EXPECT_EQ(plan.Points(), (2u + 1 + 1) * 3 * 3 * 7);
    Collect seen;
    ASSERT_EQ(RunPlan(plan, kGoOn, seen), PlanResult::completed);
    ASSERT_EQ(seen.rows.size(), plan.Points());
    std::map<int, int> rows;
    for (const Measurement& m : seen.rows) {
        SCOPED_TRACE(testing::Message() << m.form << " " << m.order << " " << m.keys);
        ++rows[m.form];
        if (m.form != formClassic) {
            EXPECT_EQ(m.store, Store::pointers);
        }
        EXPECT_LE(m.levelsMin, m.levels);
        EXPECT_LE(m.levels, m.levelsMax);
        EXPECT_GT(m.fill, 0.0);
        EXPECT_LE(m.fill, 1.0);
    }
    EXPECT_EQ(rows[formMinDegree], 3 * 3 * 7);
    EXPECT_EQ(rows[formBPlus], 3 * 3 * 7);
}

TEST(Plan, CursorsSizesBeyondOneHeapAreSkippedAndNamed) {
    Plan plan;
    plan.orders = {1};
    plan.stores = {Store::cursors, Store::pointers};
    plan.patterns = {Pattern::random};
    plan.sizes = {100, 21000, 40000};
    Collect seen;
    const unsigned before = HeapPag::CurrentHeap();
    ASSERT_EQ(RunPlan(plan, kGoOn, seen), PlanResult::completed);
    EXPECT_EQ(HeapPag::CurrentHeap(), before) << "every point's heap went with its tree";
    // 40 000 keys can never fit; 21 000 could, but random insertion leaves pages too empty.
    ASSERT_EQ(seen.skipped.size(), 2u);
    EXPECT_NE(seen.skipped[0].find("cursors order 1 random 21000 keys rep 1"), std::string::npos)
        << seen.skipped[0];
    EXPECT_NE(seen.skipped[1].find("cursors order 1 random 40000 keys"), std::string::npos);
    EXPECT_EQ(seen.rows.size(), 4u);
}

TEST(Plan, ARaisedStopEndsTheRunBeforeItsNextOperation) {
    Plan plan;
    plan.orders = {2};
    plan.stores = {Store::pointers};
    plan.patterns = {Pattern::random};
    plan.sizes = {1000};
    const std::atomic<bool> stop{true};
    Collect seen;
    EXPECT_EQ(RunPlan(plan, stop, seen), PlanResult::stopped);
    EXPECT_TRUE(seen.rows.empty());
}

} // namespace
} // namespace experiment
