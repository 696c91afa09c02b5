// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Both page stores against std::set: seeded random insertions, extractions and searches over a
// sweep of orders, with the validator after every operation, copies and emptying along the way,
// and every key object accounted for at the end.
#include "store_fixture.h"

#include <random>
#include <set>
#include <tuple>

namespace {

// Drives one tree and a std::set through the same operations, for each pairing of store type and
// order, and compares every return value with the set's. After each step ExpectSameKeys compares
// size and extremes, and Verify checks the tree itself. ExpectCellsAddUp balances the heap shared
// by the tree and its copy, after each copy and at the end.
class Model : public StoreTest, public ::testing::WithParamInterface<std::tuple<int, unsigned>> {
protected:
    int type() const { return std::get<0>(GetParam()); }
    unsigned ord() const { return std::get<1>(GetParam()); }

    // Looks only at the count and both ends; a wrong key in between shows up through later return
    // values.
    static void ExpectSameKeys(const ZALT& t, const std::set<int>& model) {
        ASSERT_EQ(t.Card(), model.size());
        if (model.empty()) {
            EXPECT_EQ(t.Min(), nullptr);
            EXPECT_EQ(t.Max(), nullptr);
            return;
        }
        EXPECT_EQ(ValueOf(t.Min()), *model.begin());
        EXPECT_EQ(ValueOf(t.Max()), *model.rbegin());
    }

    // Cursor trees of one heap: every cell is free or in one page of one of them.
    static void ExpectCellsAddUp(const ZALT& a, const ZALT& b) {
        if (a.Type() != 0 || b.Type() != 0) return;
        const HeapPag& h = ZaltAccess::Heap(a);
        ASSERT_EQ(&h, &ZaltAccess::Heap(b));
        EXPECT_EQ(HeapAccess::FreeListLength(h), h.NoFreeCells());
        // Each page and each key takes one cell, and one cell of the capacity stays out of the
        // sum: at capacity 4096, two trees of 10 pages and 30 keys each leave 4095 - 80 = 4015
        // free.
        EXPECT_EQ(h.NoFreeCells() + a.NoPages() + a.Card() + b.NoPages() + b.Card(),
                  h.Capacity() - 1);
    }
};

TEST_P(Model, AgreesWithStdSet) {
    constexpr int Operations = 3000;
    constexpr int KeyRange = 700;
    std::mt19937 rng(20240601u + 100u * ord() + unsigned(type()));
    std::uniform_int_distribution<int> keyOf(0, KeyRange - 1);
    std::uniform_int_distribution<int> opOf(0, 99);

    ZALT& t = Tree(type(), ord(), {}, 4096);
    ZALT copy(ord(), type()); // shares t's heap
    std::set<int> model;
    unsigned inserts = 0;
    unsigned extracts = 0;
    for (int step = 0; step < Operations; ++step) {
        const int key = keyOf(rng);
        const int op = opOf(rng);
        if (op < 45) {
            auto* k = new IntKey(key);
            const int inserted = t.Insert(k);
            // A refused key still belongs to the caller; without the delete the final count of
            // live keys would be too high.
            if (!inserted) delete k;
            ASSERT_EQ(inserted, model.insert(key).second ? 1 : 0) << "insert " << key;
            inserts += unsigned(inserted);
        } else if (op < 80) {
            const int extracted = ExtractValue(t, key);
            ASSERT_EQ(extracted, int(model.erase(key))) << "extract " << key;
            extracts += unsigned(extracted);
        } else {
            ASSERT_EQ(SearchFor(t, key), int(model.count(key))) << "search " << key;
        }
        // A fatal assertion in the helper returns only from the helper, so the macro is needed to
        // stop the test here.
        ASSERT_NO_FATAL_FAILURE(ExpectSameKeys(t, model));
        const std::vector<std::string> problems = t.Verify();
        ASSERT_TRUE(problems.empty()) << "after step " << step << ": " << problems.front();

        // Runs after steps 499, 999 and so on to 2999, so from the second time on Assign replaces
        // a copy that was filled before.
        if (step % 500 == 499) {
            ASSERT_EQ(copy.Assign(t), 1);
            EXPECT_EQ(ZaltAccess::Shape(copy), ZaltAccess::Shape(t));
            EXPECT_SOUND(copy);
            ExpectCellsAddUp(t, copy);
        }
        if (step == 2000) {
            ASSERT_EQ(t.Void(), 1);
            // The tallies are not reset here: the status counters must run on across Void and not
            // count its removals as extractions.
            model.clear();
        }
    }
    tagStatus st{};
    ASSERT_EQ(t.GetStatus(&st), 1);
    EXPECT_EQ(st.inserts, inserts);
    EXPECT_EQ(st.extracts, extracts);
    ExpectCellsAddUp(t, copy);
    // The copy owns key objects of its own, so both trees' keys are added.
    EXPECT_EQ(unsigned(IntKey::live), t.Card() + copy.Card());
}

INSTANTIATE_TEST_SUITE_P(, Model,
                         ::testing::Combine(::testing::Values(0, 1),
                                            ::testing::Values(1u, 2u, 3u, 5u, 16u, 64u)),
                         [](const auto& info) {
                             return std::string(StoreLabel(std::get<0>(info.param))) + "Order" +
                                    std::to_string(std::get<1>(info.param));
                         });

} // namespace
