// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The read-only look at a heap's cells and a cursor tree's page chains: roles that account for
// every cell, the free list in its order, each tree's headers and key cells with their keys, and
// a heap left exactly as it was.
#include "store_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using Chains = std::vector<std::vector<std::uint32_t>>;

class HeapLook : public StoreTest {
protected:
    // Two cursor trees in one heap of `cells` cells, the second made while the first's heap is
    // still current.
    void TwoTreesInOneHeap(unsigned cells) {
        ASSERT_EQ(HeapPag::PrepareHeap(cells), 1);
        for (int t = 0; t < 2; ++t)
            trees.push_back(std::make_unique<ZALT>(1u, 0));
        InsertAll(*trees[0], Ascending(1, 40));
        InsertAll(*trees[1], Descending(300, 260));
        // Extractions give cells back in an order that is not the heap's.
        for (int v = 3; v <= 40; v += 4)
            ExtractValue(*trees[0], v);
        ASSERT_EQ(trees[0]->PageHeap(), trees[1]->PageHeap());
    }
    const HeapPag& SharedHeap() const { return *trees[0]->PageHeap(); }
    std::vector<const ZALT*> Named() const { return {trees[0].get(), trees[1].get()}; }

    static tagHeapLookZALT LookAt(const HeapPag& heap, const std::vector<const ZALT*>& named) {
        tagHeapLookZALT look;
        EXPECT_EQ(heap.Look(look, named.data(), unsigned(named.size())), 1);
        return look;
    }
};

TEST_F(HeapLook, FreshHeapIsCellZeroAndOneFreeListInAscendingOrder) {
    ASSERT_EQ(HeapPag::PrepareHeap(6), 1);
    const tagHeapLookZALT look = LookAt(*HeapAccess::At(0), {});
    EXPECT_EQ(look.capacity, 6u);
    EXPECT_EQ(look.freehead, 1u);
    EXPECT_EQ(look.count[cellReserved], 1u);
    EXPECT_EQ(look.count[cellFree], 5u);
    ASSERT_EQ(look.cells.size(), 6u);
    EXPECT_EQ(look.cells[0].role, cellReserved);
    for (unsigned i = 1; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(look.cells[i].role, cellFree);
        EXPECT_EQ(look.cells[i].place, i);
        EXPECT_EQ(look.cells[i].next, i < 5 ? i + 1 : 0u); // the free mark is not shown
    }
}

// Order 1, keys 10, 20, 30 in a fresh heap: the first page takes cells 1 (header) and 2 (10),
// 20 takes 3 and 30 takes 4; the root split makes cell 3 the right page's header and moves 20
// up into a new root of cells 5 and 6.
TEST_F(HeapLook, PageChainsOfAHandWorkedTree) {
    ZALT& tree = Tree(0, 1, {10, 20, 30}, 16);
    Chains chains;
    ASSERT_EQ(tree.PageChains(chains), 1);
    EXPECT_EQ(chains, (Chains{{5, 6}, {1, 2}, {3, 4}}));

    const tagHeapLookZALT look = LookAt(*tree.PageHeap(), {&tree});
    const tagHeapCellZALT& root = look.cells[5];
    EXPECT_EQ(root.role, cellHeader);
    EXPECT_EQ(root.size, 1u);
    EXPECT_EQ(root.child, 1u);
    EXPECT_EQ(root.next, 6u);
    const tagHeapCellZALT& up = look.cells[6];
    EXPECT_EQ(up.role, cellKey);
    EXPECT_EQ(ValueOf(up.key), 20);
    EXPECT_EQ(up.page, 5u);
    EXPECT_EQ(up.place, 1u);
    EXPECT_EQ(up.child, 3u);
    EXPECT_EQ(up.next, 0u);
    EXPECT_EQ(look.freehead, 7u);
}

TEST_F(HeapLook, RolesAccountForEveryCellOfTwoTrees) {
    TwoTreesInOneHeap(512);
    const tagHeapLookZALT look = LookAt(SharedHeap(), Named());
    unsigned total = 0;
    for (unsigned role = 0; role < cellRoles; ++role)
        total += look.count[role];
    EXPECT_EQ(total, look.capacity);
    EXPECT_EQ(look.count[cellReserved], 1u);
    EXPECT_EQ(look.count[cellFree], SharedHeap().NoFreeCells());
    EXPECT_EQ(look.count[cellHeader], trees[0]->NoPages() + trees[1]->NoPages());
    EXPECT_EQ(look.count[cellKey], trees[0]->Card() + trees[1]->Card());
    EXPECT_EQ(look.count[cellTaken], 0u);
}

TEST_F(HeapLook, EveryKeyCellHoldsAKeyOfItsOwnerInItsPage) {
    TwoTreesInOneHeap(512);
    const tagHeapLookZALT look = LookAt(SharedHeap(), Named());
    for (int owner = 0; owner < 2; ++owner) {
        SCOPED_TRACE(owner);
        tagShape shape;
        std::vector<const NodZALT*> keys;
        ASSERT_EQ(trees[owner]->GetShape(shape, &keys), 1);
        Chains chains;
        ASSERT_EQ(trees[owner]->PageChains(chains), 1);
        ASSERT_EQ(chains.size(), shape.sizes.size());
        for (std::size_t p = 0; p < chains.size(); ++p) {
            const std::vector<std::uint32_t>& chain = chains[p];
            EXPECT_EQ(chain.size(), shape.sizes[p] + 1u); // pre-order, as GetShape
            EXPECT_EQ(look.cells[chain[0]].size, shape.sizes[p]);
            for (std::size_t k = 0; k < chain.size(); ++k) {
                const tagHeapCellZALT& cell = look.cells[chain[k]];
                EXPECT_EQ(cell.role, k == 0 ? cellHeader : cellKey);
                EXPECT_EQ(cell.owner, owner);
                EXPECT_EQ(cell.page, chain[0]);
                EXPECT_EQ(cell.next, k + 1 < chain.size() ? chain[k + 1] : 0u);
                if (k == 0) continue;
                EXPECT_EQ(cell.place, k);
                EXPECT_NE(std::find(keys.begin(), keys.end(), cell.key), keys.end());
            }
        }
    }
}

TEST_F(HeapLook, FreeListIsWalkedInItsOwnOrder) {
    TwoTreesInOneHeap(512);
    const tagHeapLookZALT look = LookAt(SharedHeap(), Named());
    unsigned place = 0;
    bool backwards = false; // a link to a lower cell: not the fresh heap's ascending order
    for (unsigned c = look.freehead; c != 0; c = look.cells[c].next) {
        ASSERT_EQ(look.cells[c].role, cellFree);
        EXPECT_EQ(look.cells[c].place, ++place);
        backwards = backwards || (look.cells[c].next != 0 && look.cells[c].next < c);
    }
    EXPECT_EQ(place, look.count[cellFree]);
    EXPECT_TRUE(backwards);
}

TEST_F(HeapLook, TreesNotNamedOrElsewhereLeaveTheirCellsTaken) {
    TwoTreesInOneHeap(512);
    ZALT& pointers = Tree(1, 2, {1, 2, 3});
    ZALT& elsewhere = Tree(0, 1, {5, 6, 7}, 64); // the new current heap
    const std::vector<const ZALT*> named{nullptr, trees[1].get(), &pointers, &elsewhere};
    const tagHeapLookZALT look = LookAt(SharedHeap(), named);
    EXPECT_EQ(look.count[cellTaken], trees[0]->NoPages() + trees[0]->Card());
    EXPECT_EQ(look.count[cellKey], trees[1]->Card());
    for (const tagHeapCellZALT& cell : look.cells) {
        if (cell.role == cellHeader || cell.role == cellKey) {
            EXPECT_EQ(cell.owner, 1);
        }
    }

    Chains chains{{1}};
    EXPECT_EQ(pointers.PageHeap(), nullptr);
    EXPECT_EQ(pointers.PageChains(chains), 0);
    EXPECT_TRUE(chains.empty());
    EXPECT_EQ(ZALT().PageChains(chains), 0);
}

TEST_F(HeapLook, LookingChangesNothing) {
    TwoTreesInOneHeap(512);
    const HeapPag& heap = SharedHeap();
    const std::vector<HeapCell> before(HeapAccess::Cells(heap), HeapAccess::Cells(heap) + 512);
    const unsigned freeBefore = heap.NoFreeCells();
    const std::string shape = ZaltAccess::Shape(*trees[0]);
    LookAt(heap, Named());
    Chains chains;
    trees[0]->PageChains(chains);
    EXPECT_EQ(std::memcmp(before.data(), HeapAccess::Cells(heap), 512 * sizeof(HeapCell)), 0);
    EXPECT_EQ(heap.NoFreeCells(), freeBefore);
    EXPECT_EQ(HeapAccess::FreeHead(heap), LookAt(heap, {}).freehead);
    EXPECT_EQ(ZaltAccess::Shape(*trees[0]), shape);
    EXPECT_SOUND(*trees[0]);
    EXPECT_SOUND(*trees[1]);
}

TEST_F(HeapLook, EmptyTreeHasNoChains) {
    ZALT& tree = Tree(0, 2, {}, 16);
    Chains chains{{1}};
    EXPECT_EQ(tree.PageChains(chains), 1);
    EXPECT_TRUE(chains.empty());
    EXPECT_EQ(LookAt(*tree.PageHeap(), {&tree}).count[cellFree], 15u);
}

} // namespace
