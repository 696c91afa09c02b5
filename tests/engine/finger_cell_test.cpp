// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The search finger never names a released page or cell: each case puts the finger on exactly the
// page or cell an extraction releases, and the validator then checks that the finger names a live
// page or cell of the tree. Another tree in the same heap then reuses the released cells, so a
// stale finger would scan cells of another tree.
#include "store_fixture.h"

namespace {

class FingerCell : public StoreTest {
protected:
    // A cursor tree of order 1, and a second tree in the same heap to take up released cells.
    ZALT& Cursors(const std::vector<int>& values) {
        ZALT& t = Tree(0, 1, values);
        trees.push_back(std::make_unique<ZALT>(1, 0));
        return t;
    }
    void ReuseReleasedCells() { EXPECT_EQ(InsertAll(*trees.back(), Ascending(100, 110)), 11); }

    // The finger still leads to every key: searches and insertions behave.
    void ExpectUsable(ZALT& t, int present, int absent) {
        EXPECT_SOUND(t);
        ReuseReleasedCells();
        EXPECT_SOUND(t);
        EXPECT_EQ(SearchFor(t, present), 1);
        EXPECT_EQ(SearchFor(t, absent), 0);
        EXPECT_EQ(InsertAll(t, {absent}), 1);
        EXPECT_EQ(SearchFor(t, absent), 1);
        EXPECT_SOUND(t);
    }
};

TEST_F(FingerCell, OnAKeyCellReturnedToTheHeap) {
    ZALT& t = Tree(0, 2, Ascending(1, 6)); // (3) / (1 2) (4 5 6)
    trees.push_back(std::make_unique<ZALT>(2, 0));
    ASSERT_EQ(SearchFor(t, 5), 1); // the finger is the cell before 5: key 4's cell
    ASSERT_EQ(ZaltAccess::FingerCell(t), ZaltAccess::CellOf(t, 4));
    ASSERT_EQ(ExtractValue(t, 4), 1);
    EXPECT_EQ(ZaltAccess::Shape(t), "(3) / (1 2) (5 6)");
    EXPECT_EQ(ZaltAccess::FingerCell(t), ZaltAccess::PageOf(t, 5)); // that page's header
    ExpectUsable(t, 5, 4);
}

TEST_F(FingerCell, OnASeparatorCellReleasedByAMerge) {
    ZALT& t = Cursors({1, 2, 3, 4, 5, 6});
    ASSERT_EQ(ExtractValue(t, 2), 1);
    ASSERT_EQ(ZaltAccess::Shape(t), "(3 5) / (1) (4) (6)");
    ASSERT_EQ(SearchFor(t, 5), 1); // found in the root: the finger is separator 3's cell
    ASSERT_EQ(ZaltAccess::FingerCell(t), ZaltAccess::CellOf(t, 3));
    ASSERT_EQ(ExtractValue(t, 1), 1); // (1) and (4) merge around 3, whose cell goes
    EXPECT_EQ(ZaltAccess::Shape(t), "(5) / (3 4) (6)");
    EXPECT_EQ(ZaltAccess::FingerCell(t), ZaltAccess::PageOf(t, 5)); // the parent's header
    ExpectUsable(t, 4, 1);
}

TEST_F(FingerCell, OnAHeaderThatAMergeTurnsIntoAKeyCell) {
    ZALT& t = Cursors({1, 2, 3, 4, 5, 6});
    ASSERT_EQ(ExtractValue(t, 2), 1); // (3 5) / (1) (4) (6)
    ASSERT_EQ(SearchFor(t, 4), 1);    // first key of its page: the finger is that page's header
    ASSERT_EQ(ZaltAccess::FingerCell(t), ZaltAccess::PageOf(t, 4));
    ASSERT_EQ(ExtractValue(t, 1), 1);
    EXPECT_EQ(ZaltAccess::FingerCell(t), ZaltAccess::PageOf(t, 5));
    ExpectUsable(t, 3, 1);
}

TEST_F(FingerCell, OnARootReleasedWhenItEmpties) {
    ZALT& t = Cursors({1, 2, 3});
    ASSERT_EQ(ZaltAccess::Shape(t), "(2) / (1) (3)");
    ASSERT_EQ(SearchFor(t, 2), 1); // first key of the root: the finger is the root's header
    ASSERT_EQ(ExtractValue(t, 3), 1);
    EXPECT_EQ(ZaltAccess::Shape(t), "(1 2)");
    EXPECT_EQ(ZaltAccess::FingerCell(t), ZaltAccess::Store(t).root.cur);
    ExpectUsable(t, 1, 3);
}

TEST_F(FingerCell, PointerPageReleasedByAMerge) {
    ZALT& t = Tree(1, 1, Ascending(1, 5)); // (2 4) / (1) (3) (5)
    ASSERT_EQ(SearchFor(t, 3), 1);         // the finger page is (3)
    const PagImpl& s = ZaltAccess::Store(t);
    ASSERT_EQ(s.fingerpage.ptr, s.ChildAt(s.root, 1).ptr);
    ASSERT_EQ(ExtractValue(t, 1), 1); // (1) absorbs (3), which goes
    EXPECT_EQ(ZaltAccess::Shape(t), "(4) / (2 3) (5)");
    EXPECT_EQ(s.fingerpage.ptr, s.ChildAt(s.root, 0).ptr);
    EXPECT_SOUND(t);
    EXPECT_EQ(SearchFor(t, 3), 1);
}

TEST_F(FingerCell, PointerRootReleasedWhenItEmpties) {
    ZALT& t = Tree(1, 1, Ascending(1, 3)); // (2) / (1) (3)
    ASSERT_EQ(SearchFor(t, 2), 1);         // the finger page is the root
    ASSERT_EQ(ExtractValue(t, 1), 1);
    const PagImpl& s = ZaltAccess::Store(t);
    EXPECT_EQ(ZaltAccess::Shape(t), "(2 3)");
    EXPECT_EQ(s.fingerpage.ptr, s.root.ptr);
    EXPECT_SOUND(t);
}

} // namespace
