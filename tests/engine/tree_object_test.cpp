// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tree object: settling, guards, locking, emptying, copying, counters and destruction.
#include "zalt_access.h"

#include <gtest/gtest.h>

#include <cstring>
#include <new>

namespace {

// Each test starts and ends without heaps, so that a cursor tree can be settled only when the
// test prepares one.
class TreeObject : public ::testing::Test {
protected:
    // Heaps are shared by all tests in the process, so unused ones are dropped first. ASSERT ends
    // the test here if a heap is still current, since tests such as
    // CursorTreeWithoutAHeapStaysUnsettled need none.
    void SetUp() override {
        HeapAccess::DropUnused();
        ASSERT_EQ(HeapPag::CurrentHeap(), HeapPag::NoHeap);
    }
    // GoogleTest calls this after the test body has returned, so trees and stack keys local to the
    // body are already destroyed. Any key still counted in IntKey::live has leaked.
    void TearDown() override {
        HeapAccess::DropUnused();
        EXPECT_EQ(IntKey::live, 0);
    }
};

// Meant for settled trees: GetStatus returns 0 for an unsettled one, which fails the expectation
// here but still returns the record to the caller.
tagStatus StatusOf(const ZALT& t) {
    tagStatus s{};
    EXPECT_EQ(t.GetStatus(&s), 1);
    return s;
}

// Compares the raw bytes of the whole record, so a counter added to tagStatus is covered without a
// change here.
bool Same(const tagStatus& a, const tagStatus& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST_F(TreeObject, UnsettledTreeGivesItsFailureValues) {
    ZALT t;
    IntKey k(1);
    tagStatus st{};
    EXPECT_EQ(t.Insert(k), 0);
    EXPECT_EQ(t.Extract(k), 0);
    EXPECT_EQ(t.Search(k), 0);
    EXPECT_EQ(t.Max(), nullptr);
    EXPECT_EQ(t.Min(), nullptr);
    // The unsigned argument selects the form of operator[] that takes a position; the forms taking
    // a key reference or pointer are searches.
    EXPECT_EQ(t[1u], nullptr);
    EXPECT_EQ(t.CacheHitRate(), -1.0);
    EXPECT_EQ(t.GetStatus(&st), 0);
    EXPECT_EQ(t.SetStatus(&st), 0);
    EXPECT_EQ(t.MemUsage(), 0.0);
    // Emptying a tree that holds nothing counts as success, unlike the other operations here that
    // return 0 when unsettled.
    EXPECT_EQ(t.Void(), 1);
    EXPECT_EQ(t.IsVoid(), 1);
    EXPECT_EQ(t.Card() + t.NoPages() + t.NoLevels(), 0u);
    EXPECT_SOUND(t);
}

// One row of the settling table. The field settles is both the expected result of SettleToBe and
// the switch for the checks that need a working tree.
struct SettleCase {
    const char* name;
    unsigned ord;
    int type;
    int settles;

    // GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its
    // bytes.
    friend void PrintTo(const SettleCase& c, std::ostream* os) { *os << c.name; }
};

class Settling : public TreeObject, public ::testing::WithParamInterface<SettleCase> {};

TEST_P(Settling, AcceptsOrdersFromOneToMaxOrder) {
    const SettleCase& c = GetParam();
    // The heap is prepared for the order-zero cursor row too, so that its refusal comes from the
    // order and not from a lack of heap.
    if (c.type == 0) {
        ASSERT_EQ(HeapPag::PrepareHeap(), 1);
    }
    ZALT t;
    EXPECT_EQ(t.SettleToBe(c.ord, c.type), c.settles);
    // The hit rate tells the two states apart: -1.0 means unsettled, and 1.0 is what a settled
    // tree reports before its first search.
    EXPECT_EQ(t.CacheHitRate(), c.settles ? 1.0 : -1.0);
    if (c.settles) {
        EXPECT_EQ(t.Ord(), c.ord);
        // The type is reported as it was given: the row with -7 expects -7 back, not a normalised
        // 1.
        EXPECT_EQ(t.Type(), c.type);
        EXPECT_EQ(InsertAll(t, {3, 1, 2}), 3);
        EXPECT_EQ(ValueOf(t.Min()), 1);
        EXPECT_EQ(ValueOf(t.Max()), 3);
    }
    EXPECT_SOUND(t);
}

// The rows probe both sides of each limit: 0 and 1, MaxOrder and MaxOrder + 1. The row names
// become test name suffixes, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    , Settling,
    ::testing::Values(SettleCase{"OrderZeroRefused", 0, 1, 0}, SettleCase{"OrderOne", 1, 1, 1},
                      SettleCase{"MaxOrder", ZALT::MaxOrder, 1, 1},
                      SettleCase{"AboveMaxOrderRefused", ZALT::MaxOrder + 1, 1, 0},
                      SettleCase{"HugeOrderRefused", 0xFFFFFFFFu, 1, 0},
                      SettleCase{"AnyNonZeroTypeIsPointers", 3, -7, 1},
                      SettleCase{"CursorsOrderZeroRefused", 0, 0, 0},
                      SettleCase{"CursorsInTheCurrentHeap", 2, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The second call asks for both a different order and a different type, so a partial change would
// show in Ord or Type.
TEST_F(TreeObject, SettlingTwiceChangesNothing) {
    ZALT t(2, 1);
    ASSERT_EQ(InsertAll(t, {1, 2}), 2);
    EXPECT_EQ(t.SettleToBe(5, 0), 0);
    EXPECT_EQ(t.Ord(), 2u);
    EXPECT_EQ(t.Type(), 1);
    EXPECT_EQ(t.Card(), 2u);
}

TEST_F(TreeObject, CursorTreeWithoutAHeapStaysUnsettled) {
    ZALT t;
    EXPECT_EQ(t.SettleToBe(2, 0), 0);
    EXPECT_EQ(t.CacheHitRate(), -1.0);
    IntKey k(1);
    EXPECT_EQ(t.Insert(k), 0);
    ZALT u(2, 0);
    EXPECT_EQ(u.CacheHitRate(), -1.0);
    // Once a heap exists, the same tree settles.
    ASSERT_EQ(HeapPag::PrepareHeap(), 1);
    // A failed SettleToBe leaves the tree free to try again. The single reference expected next is
    // t's; u stayed unsettled and holds none.
    EXPECT_EQ(t.SettleToBe(2, 0), 1);
    EXPECT_EQ(HeapAccess::At(0)->Refs(), 1u);
}

TEST_F(TreeObject, ModificationsNeedAKeyAndAnUnlockedTree) {
    ZALT t(2, 1);
    EXPECT_EQ(t.Insert(nullptr), 0);
    EXPECT_EQ(t.Extract(nullptr), 0);
    EXPECT_EQ(t.Search(nullptr), 0);
    ASSERT_EQ(InsertAll(t, {1, 2, 3}), 3);
    const std::string before = ZaltAccess::StateOf(t);

    ASSERT_EQ(t.Lock(), 1);
    // The lock does not nest: a second Lock is refused, and the single Unlock below releases it.
    EXPECT_EQ(t.Lock(), 0);
    auto* k4 = new IntKey(4);
    // A stack key used only as a probe. Extract finds the tree's own key of equal value and
    // removes that one, so k1 itself never belongs to the tree.
    IntKey k1(1);
    EXPECT_EQ(t.Insert(k4), 0);
    EXPECT_EQ(t.Extract(k1), 0);
    EXPECT_EQ(t.Void(), 0);
    EXPECT_EQ(ZaltAccess::StateOf(t), before);
    // Searching and the status record stay available.
    EXPECT_EQ(t.Search(k1), 1);
    tagStatus st = StatusOf(t);
    EXPECT_EQ(t.SetStatus(&st), 1);

    ASSERT_EQ(t.Unlock(), 1);
    EXPECT_EQ(t.Unlock(), 0);
    // The key refused under the lock still belonged to the test and can be offered again. Once
    // accepted it is the tree's to free.
    EXPECT_EQ(t.Insert(k4), 1);
    EXPECT_EQ(t.Extract(k1), 1);
    EXPECT_SOUND(t);
}

TEST_F(TreeObject, OperatorFormsMatchTheNamedOnes) {
    ZALT t(1, 1);
    auto* k5 = new IntKey(5);
    IntKey k3(3);
    // A separate object equal to k5, which shows that lookup goes by value and not by address.
    IntKey k5b(5);
    EXPECT_EQ(t += k5, 1);
    EXPECT_EQ(t += new IntKey(3), 1);
    auto* again = new IntKey(3);
    EXPECT_EQ(t += again, 0);
    delete again;
    EXPECT_EQ(t[k3], 1);
    EXPECT_EQ(t[&k5b], 1);
    EXPECT_EQ(ValueOf(+t), 5);
    EXPECT_EQ(ValueOf(-t), 3);
    EXPECT_EQ(!t, 0);
    EXPECT_EQ(t -= k3, 1);
    EXPECT_EQ(t -= &k3, 0);
    // Key 5 is still in the tree at this point, so this empties a tree that holds something and
    // frees k5.
    EXPECT_EQ(~t, 1);
    EXPECT_EQ(!t, 1);
}

TEST_F(TreeObject, EmptySettledTree) {
    ZALT t(3, 1);
    EXPECT_EQ(t.IsVoid(), 1);
    EXPECT_EQ(t.Min(), nullptr);
    EXPECT_EQ(t.Max(), nullptr);
    EXPECT_EQ(t[1u], nullptr);
    // With no pages the usage formula would divide by zero; an empty tree reports 0.0 instead.
    EXPECT_EQ(t.MemUsage(), 0.0);
    EXPECT_EQ(t.CacheHitRate(), 1.0);
    EXPECT_SOUND(t);
}

TEST_F(TreeObject, VoidKeepsCountersHitRateAndSettlement) {
    for (int type : {0, 1}) {
        if (type == 0) {
            ASSERT_EQ(HeapPag::PrepareHeap(), 1);
        }
        ZALT t(2, type);
        ASSERT_EQ(InsertAll(t, {5, 1, 4, 2, 3, 9, 7}), 7);
        ASSERT_EQ(SearchFor(t, 9), 1);
        // The snapshot is taken after the search, so the counters and the hit rate compared below
        // include its effect.
        const tagStatus st = StatusOf(t);
        const double rate = t.CacheHitRate();
        ASSERT_EQ(t.Void(), 1);
        EXPECT_EQ(IntKey::live, 0);
        EXPECT_EQ(t.Card() + t.NoPages() + t.NoLevels(), 0u);
        EXPECT_TRUE(Same(st, StatusOf(t)));
        EXPECT_EQ(t.CacheHitRate(), rate);
        EXPECT_EQ(t.Ord(), 2u);
        EXPECT_SOUND(t);
        EXPECT_EQ(InsertAll(t, {8}), 1); // still settled
        EXPECT_EQ(t.NoLevels(), 1u);
        EXPECT_SOUND(t);
    }
}

TEST_F(TreeObject, SetStatusReplacesTheCounters) {
    ZALT t(2, 1);
    // Eight different values, so that counters swapped or dropped on the way in or out would show.
    const tagStatus st{1, 2, 3, 4, 5, 6, 7, 8};
    ASSERT_EQ(t.SetStatus(&st), 1);
    EXPECT_TRUE(Same(st, StatusOf(t)));
    EXPECT_EQ(t.SetStatus(nullptr), 0);
    EXPECT_EQ(t.GetStatus(nullptr), 0);
}

// 100 x (card / (ord + 2) / pages) for pointers; 100 x card / (card + pages) for cursors.
TEST_F(TreeObject, MemUsageArithmetic) {
    ASSERT_EQ(HeapPag::PrepareHeap(), 1);
    ZALT pointers(2, 1);
    ZALT cursors(2, 0);
    for (ZALT* t : {&pointers, &cursors})
        ASSERT_EQ(InsertAll(*t, {1, 2, 3, 4, 5}), 5);
    // The page counts are checked first because the expected figures rest on them: pointers give 5
    // / 4 / 3, about 41.67 percent, and cursors 5 / (5 + 3), exactly 62.5. The pointer figure is
    // compared exactly, so its divisions follow the formula's order.
    ASSERT_EQ(pointers.NoPages(), 3u);
    ASSERT_EQ(cursors.NoPages(), 3u);
    EXPECT_EQ(pointers.MemUsage(), 100.0 * (5.0 / 4.0 / 3.0));
    EXPECT_EQ(cursors.MemUsage(), 62.5);
}

TEST_F(TreeObject, AssignmentCopiesKeysCountersAndStatus) {
    for (int type : {0, 1}) {
        if (type == 0) {
            ASSERT_EQ(HeapPag::PrepareHeap(), 1);
        }
        ZALT src(1, type);
        ASSERT_EQ(InsertAll(src, {4, 8, 1, 9, 3, 7, 2, 6, 5}), 9);
        ASSERT_EQ(SearchFor(src, 9), 1); // from the root: the hit rate drops
        // The source must be below 1.0 here; otherwise the 1.0 expected of the copy could not tell
        // a fresh hit rate from a copied one.
        ASSERT_LT(src.CacheHitRate(), 1.0);

        ZALT copy;
        EXPECT_EQ(copy.Assign(src), 1);
        // Nine keys in the source plus nine clones in the copy.
        EXPECT_EQ(IntKey::live, 18);
        EXPECT_EQ(ZaltAccess::Shape(copy), ZaltAccess::Shape(src));
        EXPECT_EQ(copy.Ord(), 1u);
        EXPECT_EQ(copy.Type(), type);
        EXPECT_EQ(copy.Card(), src.Card());
        EXPECT_EQ(copy.NoPages(), src.NoPages());
        EXPECT_EQ(copy.NoLevels(), src.NoLevels());
        EXPECT_TRUE(Same(StatusOf(src), StatusOf(copy)));
        EXPECT_EQ(copy.CacheHitRate(), 1.0);
        EXPECT_NE(copy.Min(), src.Min()); // its own key objects
        EXPECT_SOUND(copy);

        // The copy's finger is the first key of its root: a search for it is a finger hit.
        const PagImpl& store = ZaltAccess::Store(copy);
        // Reads the value at position 1 of the copy's root page. Had the finger been elsewhere,
        // this first search would pull the rate below 1.0.
        IntKey first(ValueOf(store.KeyAt(store.root, 1)));
        ASSERT_EQ(copy.Search(first), 1);
        EXPECT_EQ(copy.CacheHitRate(), 1.0);
        // The copy lives on its own.
        IntKey k4(4);
        ASSERT_EQ(copy.Extract(k4), 1);
        EXPECT_EQ(src.Search(k4), 1);
        EXPECT_SOUND(copy);
        EXPECT_SOUND(src);

        ZALT constructed(src);
        EXPECT_EQ(ZaltAccess::Shape(constructed), ZaltAccess::Shape(src));
        EXPECT_SOUND(constructed);
    }
}

TEST_F(TreeObject, AssignmentTakesTheSourcesOrderAndType) {
    ASSERT_EQ(HeapPag::PrepareHeap(), 1);
    ZALT src(1, 1);
    ASSERT_EQ(InsertAll(src, {1, 2, 3}), 3);
    ZALT t(4, 0);
    ASSERT_EQ(InsertAll(t, {10, 20}), 2);
    t = src;
    EXPECT_EQ(t.Type(), 1);
    EXPECT_EQ(t.Ord(), 1u);
    // Levels are separated by a slash: at order 1 the three keys form a root holding 2 over the
    // leaves 1 and 3.
    EXPECT_EQ(ZaltAccess::Shape(t), "(2) / (1) (3)");
    // Three keys in each tree. The two keys that t held before must have been freed, or the count
    // would be 8.
    EXPECT_EQ(IntKey::live, 6);
    EXPECT_SOUND(t);
}

TEST_F(TreeObject, AssignmentRefusals) {
    ZALT src(2, 1);
    ASSERT_EQ(InsertAll(src, {1, 2, 3}), 3);
    ZALT locked(1, 1);
    ASSERT_EQ(InsertAll(locked, {7}), 1);
    ASSERT_EQ(locked.Lock(), 1);
    EXPECT_EQ(locked.Assign(src), 0);
    EXPECT_EQ(ZaltAccess::Shape(locked), "(7)");
    EXPECT_EQ(locked.Ord(), 1u);
    ASSERT_EQ(locked.Unlock(), 1);

    const std::string before = ZaltAccess::StateOf(src);
    src = src;
    // Assigning a tree to itself reports success and must leave the state as it was, rather than
    // empty the tree before copying from it.
    EXPECT_EQ(src.Assign(src), 1);
    EXPECT_EQ(ZaltAccess::StateOf(src), before);

    ZALT unsettled;
    // The target is unlocked by now, so this refusal is due to the unsettled source; the target
    // keeps its key.
    EXPECT_EQ(locked.Assign(unsettled), 0);
    EXPECT_EQ(ZaltAccess::Shape(locked), "(7)");
    ZALT copyOfUnsettled(unsettled);
    EXPECT_EQ(copyOfUnsettled.CacheHitRate(), -1.0);
    EXPECT_SOUND(copyOfUnsettled);
}

TEST_F(TreeObject, AssignmentOfAnEmptyTree) {
    ZALT src(3, 1);
    ZALT copy(src);
    // An empty but settled source gives a settled copy, which can take keys at once, unlike the
    // copy of an unsettled tree.
    EXPECT_EQ(copy.CacheHitRate(), 1.0);
    EXPECT_EQ(copy.IsVoid(), 1);
    EXPECT_EQ(InsertAll(copy, {1, 2}), 2);
    IntKey k2(2);
    EXPECT_EQ(copy.Search(k2), 1);
    EXPECT_SOUND(copy);
}

// A locked tree's destructor refuses to release anything: keys, pages, store, level records.
TEST_F(TreeObject, DestroyingALockedTreeReleasesNothing) {
    for (int type : {0, 1}) {
        if (type == 0) {
            ASSERT_EQ(HeapPag::PrepareHeap(), 1);
        }
        // The tree is built in raw storage so that its destructor runs exactly once, by the
        // explicit call below, and not again at the end of the scope.
        alignas(ZALT) unsigned char storage[sizeof(ZALT)];
        ZALT* t = new (storage) ZALT(1, type);
        ASSERT_EQ(InsertAll(*t, {1, 2, 3, 4, 5}), 5);
        // These pointers must be taken before the destructor runs, since the tree cannot be asked
        // for them afterwards and ReleaseAbandoned needs them to free what was left behind.
        PagImpl* store = &ZaltAccess::Store(*t);
        LevelRec* head = ZaltAccess::Head(*t);
        LevelRec* spare = ZaltAccess::Spare(*t);
        const unsigned freeCells = type == 0 ? ZaltAccess::Heap(*t).NoFreeCells() : 0;
        ASSERT_EQ(t->Lock(), 1);
        t->~ZALT();
        EXPECT_EQ(IntKey::live, 5);
        if (type == 0) {
            EXPECT_EQ(HeapAccess::At(0)->Refs(), 1u);
            EXPECT_EQ(HeapAccess::At(0)->NoFreeCells(), freeCells);
        }
        ZaltAccess::ReleaseAbandoned(store, head, spare);
        EXPECT_EQ(IntKey::live, 0);
        // For the cursor tree, the heap goes away once the abandoned store gives up the last
        // reference. The pointer round never prepares one.
        EXPECT_EQ(HeapPag::CurrentHeap(), HeapPag::NoHeap); // the store's reference went too
    }
}

} // namespace
