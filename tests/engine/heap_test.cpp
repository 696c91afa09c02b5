// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The cursor page heap: preparation limits, the table of heaps, sharing and release, and what
// each tree operation takes from and gives back to the heap.
#include "zalt_access.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Each test starts and ends without heaps in the table.
class Heap : public ::testing::Test {
protected:
    // Heaps that earlier tests prepared and no tree uses would shift the indexes, and the tests
    // count on their first heap being number 0. A heap still held by a tree stays in the table,
    // and the fatal assertion then skips the test body.
    void SetUp() override {
        HeapAccess::DropUnused();
        ASSERT_EQ(HeapPag::CurrentHeap(), HeapPag::NoHeap);
    }
    // Trees local to a test body are destroyed before this runs, so a heap left in the table means
    // a tree outlived its test, and a nonzero count means a key was not deleted.
    void TearDown() override {
        HeapAccess::DropUnused();
        EXPECT_EQ(HeapPag::CurrentHeap(), HeapPag::NoHeap);
        EXPECT_EQ(IntKey::live, 0);
    }

    // Looked up on each call, so it follows the newest preparation and any compaction of the
    // table. It needs a prepared heap, since NoHeap is not a table index.
    static HeapPag& Current() { return *HeapAccess::At(HeapPag::CurrentHeap()); }
};

TEST_F(Heap, NoHeapBeforeTheFirstPreparation) {
    EXPECT_EQ(HeapPag::CurrentHeap(), 0xFFFFFFFFu);
    EXPECT_EQ(HeapPag::NoFreeNodes(1), 0u);
}

struct CapacityCase {
    const char* name;
    unsigned capacity;
    // Result expected from PrepareHeap: 1 when the heap is made, 0 when the capacity is refused
    // and no heap becomes current.
    int prepared;

    // GoogleTest finds this overload by argument-dependent lookup and prints the case name instead
    // of the bytes of the struct.
    friend void PrintTo(const CapacityCase& c, std::ostream* os) { *os << c.name; }
};

class HeapCapacity : public Heap, public ::testing::WithParamInterface<CapacityCase> {};

TEST_P(HeapCapacity, IsBetweenTwoAnd32768Cells) {
    const CapacityCase& c = GetParam();
    EXPECT_EQ(HeapPag::PrepareHeap(c.capacity), c.prepared);
    if (c.prepared) {
        EXPECT_EQ(HeapPag::CurrentHeap(), 0u);
        EXPECT_EQ(Current().Capacity(), c.capacity);
        // Cell 0 is reserved, so 2 cells leave one to give out and 32768 leave 32767. The counter
        // and the length of the free list must agree on that number.
        EXPECT_EQ(Current().NoFreeCells(), c.capacity - 1);
        EXPECT_EQ(HeapAccess::FreeListLength(Current()), c.capacity - 1);
    } else {
        EXPECT_EQ(HeapPag::CurrentHeap(), HeapPag::NoHeap);
    }
}

INSTANTIATE_TEST_SUITE_P(, HeapCapacity,
                         ::testing::Values(CapacityCase{"Zero", 0, 0}, CapacityCase{"One", 1, 0},
                                           CapacityCase{"Two", 2, 1},
                                           CapacityCase{"Default", 5461, 1},
                                           CapacityCase{"Largest", 32768, 1},
                                           CapacityCase{"TooLarge", 32769, 0},
                                           CapacityCase{"Huge", 0xFFFFFFFFu, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Heap, TableHoldsFiftyHeaps) {
    for (unsigned i = 0; i < HeapPag::MaxHeaps; ++i)
        ASSERT_EQ(HeapPag::PrepareHeap(2), 1);
    // Indexes start at 0, so the fiftieth heap is number 49, and the refused fifty-first leaves it
    // current.
    EXPECT_EQ(HeapPag::CurrentHeap(), 49u);
    EXPECT_EQ(HeapPag::PrepareHeap(2), 0);
    EXPECT_EQ(HeapPag::CurrentHeap(), 49u);
}

TEST_F(Heap, NothingIsPreparedWithoutATable) {
    HeapPag** table = HeapTable;
    HeapTable = nullptr;
    // The check must not be fatal: returning here would skip the restore below and leave the later
    // tests without a table.
    EXPECT_EQ(HeapPag::PrepareHeap(), 0);
    HeapTable = table;
    EXPECT_EQ(HeapPag::CurrentHeap(), HeapPag::NoHeap);
}

TEST_F(Heap, FreshDefaultHeap) {
    ASSERT_EQ(HeapPag::PrepareHeap(), 1);
    EXPECT_EQ(Current().Capacity(), 5461u);
    EXPECT_EQ(Current().NoFreeCells(), 5460u);
    // The expected counts are the free cells divided by 2 * order + 2, rounded down: 5460 / 4 =
    // 1365, 5460 / 8 = 682, 5460 / 2 = 2730. For the largest unsigned order that divisor wraps to
    // 0 in 32-bit arithmetic, and the answer has to be 0 pages.
    EXPECT_EQ(HeapPag::NoFreeNodes(1), 1365u);
    EXPECT_EQ(HeapPag::NoFreeNodes(3), 682u);
    EXPECT_EQ(HeapPag::NoFreeNodes(0), 2730u);
    EXPECT_EQ(HeapPag::NoFreeNodes(0xFFFFFFFFu), 0u);
    // Links of free cells carry the free mark; the last one is a bare 0.
    const HeapCell* cells = HeapAccess::Cells(Current());
    EXPECT_EQ(cells[1].next, 2u | HeapAccess::Mark);
    EXPECT_EQ(cells[5460].next, 0u);
}

TEST_F(Heap, SecondPreparationBecomesCurrent) {
    ASSERT_EQ(HeapPag::PrepareHeap(), 1);
    ZALT first(2, 0);
    ASSERT_EQ(HeapPag::PrepareHeap(), 1);
    EXPECT_EQ(HeapPag::CurrentHeap(), 1u);
    ZALT second(2, 0);
    // A tree is bound to the heap that was current when it was constructed; a later preparation
    // does not move it.
    EXPECT_EQ(&ZaltAccess::Heap(first), HeapAccess::At(0));
    EXPECT_EQ(&ZaltAccess::Heap(second), HeapAccess::At(1));
}

TEST_F(Heap, TreesShareTheCurrentHeapUntilTheLastGoes) {
    ASSERT_EQ(HeapPag::PrepareHeap(), 1);
    auto a = std::make_unique<ZALT>(2, 0);
    auto b = std::make_unique<ZALT>(3, 0);
    EXPECT_EQ(Current().Refs(), 2u);
    ASSERT_EQ(InsertAll(*a, {1, 2, 3, 4, 5, 6}), 6);
    ASSERT_EQ(InsertAll(*b, {6, 5, 4, 3, 2, 1}), 6);
    // Every cell is free or in one page of one tree.
    EXPECT_EQ(Current().NoFreeCells() + a->NoPages() + a->Card() + b->NoPages() + b->Card(),
              Current().Capacity() - 1);
    EXPECT_SOUND(*a);
    EXPECT_SOUND(*b);
    // The reference held by b keeps the heap at index 0. When b goes too, the count reaches zero
    // and the heap leaves the table.
    a.reset();
    EXPECT_EQ(HeapPag::CurrentHeap(), 0u);
    EXPECT_EQ(Current().Refs(), 1u);
    EXPECT_SOUND(*b);
    b.reset();
    EXPECT_EQ(HeapPag::CurrentHeap(), HeapPag::NoHeap);
}

TEST_F(Heap, ReleasingAnOlderHeapCompactsTheTable) {
    std::vector<std::unique_ptr<ZALT>> trees;
    std::vector<HeapPag*> heaps;
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(HeapPag::PrepareHeap(), 1);
        trees.push_back(std::make_unique<ZALT>(1, 0));
        heaps.push_back(HeapAccess::At(HeapPag::CurrentHeap()));
    }
    // This tree was the only user of heap 0, so the heap is released and heaps[0] dangles from
    // here on. The other two move down one place, and the current index falls from 2 to 1.
    trees[0].reset();
    EXPECT_EQ(HeapPag::CurrentHeap(), 1u);
    EXPECT_EQ(HeapAccess::At(0), heaps[1]);
    EXPECT_EQ(HeapAccess::At(1), heaps[2]);
    // Trees settled now still use the newest heap.
    ZALT later(1, 0);
    EXPECT_EQ(&ZaltAccess::Heap(later), heaps[2]);
    // The tree named later shares this heap, so the count drops from 2 to 1 and the heap stays
    // current.
    trees[2].reset();
    EXPECT_EQ(HeapPag::CurrentHeap(), 1u);
    EXPECT_EQ(heaps[2]->Refs(), 1u);
}

TEST_F(Heap, VoidGivesEveryCellBack) {
    ASSERT_EQ(HeapPag::PrepareHeap(), 1);
    ZALT t(2, 0);
    const unsigned pagesBefore = HeapPag::NoFreeNodes(2);
    std::vector<int> keys;
    for (int i = 0; i < 500; ++i)
        keys.push_back((i * 7919) % 1000);
    ASSERT_EQ(InsertAll(t, keys), 500);
    EXPECT_LT(HeapPag::NoFreeNodes(2), pagesBefore);
    ASSERT_EQ(t.Void(), 1);
    EXPECT_EQ(HeapPag::NoFreeNodes(2), pagesBefore);
    EXPECT_EQ(Current().NoFreeCells(), 5460u);
    EXPECT_SOUND(t);
}

TEST_F(Heap, AssignmentCopiesIntoTheCurrentHeap) {
    ASSERT_EQ(HeapPag::PrepareHeap(), 1);
    ZALT src(1, 0);
    ASSERT_EQ(InsertAll(src, {1, 2, 3, 4, 5, 6, 7}), 7);
    HeapPag* older = HeapAccess::At(0);
    const unsigned olderFree = older->NoFreeCells();
    ASSERT_EQ(HeapPag::PrepareHeap(), 1);
    HeapPag* newer = HeapAccess::At(1);

    ZALT copy;
    ASSERT_EQ(copy.Assign(src), 1);
    EXPECT_EQ(&ZaltAccess::Heap(copy), newer);
    // A page takes one cell for its header and one for each key. The seven ascending keys make (3
    // 5) / (1 2) (4) (6 7), so the copy takes 4 + 7 = 11 cells and leaves 5449.
    EXPECT_EQ(newer->NoFreeCells(), 5460u - src.NoPages() - src.Card());
    EXPECT_EQ(older->NoFreeCells(), olderFree);
    EXPECT_EQ(ZaltAccess::Shape(copy), ZaltAccess::Shape(src));
    EXPECT_SOUND(copy);
    EXPECT_SOUND(src);
}

// One step of a cursor tree of order 1 and what it takes from the heap (negative) or gives back.
struct CellStep {
    const char* what;
    int key; // > 0 insert, < 0 extract
    int cells;
    // Expected pages level by level from the root, with a slash between levels; empty for a tree
    // without keys.
    const char* shape;
};

TEST_F(Heap, CellsTakenAndGivenBackByEachKindOfStep) {
    // Each row starts from the tree the previous one left, so the order matters. In the root
    // split, 3 overflows (1 2): the new key takes one cell, and 2 moves up into a new root of two
    // cells while its old cell becomes the header of the right page, three in all. The six
    // insertions take ten cells and the six extractions give ten back, so the heap ends as full of
    // free cells as it began.
    const std::vector<CellStep> steps = {
        {"first key: header and key", 1, -2, "(1)"},
        {"further key", 2, -1, "(1 2)"},
        {"root split: key and a new root", 3, -3, "(2) / (1) (3)"},
        {"further key", 4, -1, "(2) / (1) (3 4)"},
        {"overflow into the left sibling", 5, -1, "(3) / (1 2) (4 5)"},
        {"split below the root: key and separator", 6, -2, "(3 5) / (1 2) (4) (6)"},
        {"extraction from a leaf", -2, 1, "(3 5) / (1) (4) (6)"},
        {"merge: key and separator", -6, 2, "(3) / (1) (4 5)"},
        {"borrow from the right sibling", -1, 1, "(4) / (3) (5)"},
        {"merge that empties the root", -5, 3, "(3 4)"},
        {"last key: page and key", -4, 1, "(3)"},
        {"empty tree", -3, 2, ""},
    };
    ASSERT_EQ(HeapPag::PrepareHeap(), 1);
    ZALT t(1, 0);
    for (const CellStep& step : steps) {
        SCOPED_TRACE(step.what);
        // Converted to int because an insertion lowers the count, and the unsigned difference
        // would wrap instead of going negative.
        const int before = int(Current().NoFreeCells());
        if (step.key > 0)
            ASSERT_EQ(InsertAll(t, {step.key}), 1);
        else
            ASSERT_EQ(ExtractValue(t, -step.key), 1);
        EXPECT_EQ(int(Current().NoFreeCells()) - before, step.cells);
        EXPECT_EQ(ZaltAccess::Shape(t), step.shape);
        EXPECT_SOUND(t);
    }
}

} // namespace
