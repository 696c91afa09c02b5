// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Heap map against the engine: its roles account for the heap, its free count is the heap's,
// each key cell it shows holds a key of its tree; it follows the documents, shows every heap in
// a tab, says what a cell holds, and rings the cells it is asked to.
#include "heapmap_fixture.h"

#include "heapmap/cell_style.h"
#include "heapmap/heap_grid.h"
#include "heapmap/heap_legend.h"
#include "heapmap/heap_text.h"
#include "platform/run_flags.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QToolTip>
#include <algorithm>

namespace heapmap_test {
namespace {

using heapmap::HeapSnapshot;

std::vector<std::uint32_t> Numbers(std::uint32_t count, std::uint32_t step) {
    std::vector<std::uint32_t> keys;
    for (std::uint32_t i = 1; i <= count; ++i)
        keys.push_back(i * step % 100003 + 1);
    return keys;
}

QStringList TabTexts(const QTabBar& tabs) {
    QStringList texts;
    for (int i = 0; i < tabs.count(); ++i)
        texts.append(tabs.tabText(i));
    return texts;
}

TEST_F(HeapMapTest, RolesAccountForTheHeapAndEveryKeyCellHoldsAKeyOfItsTree) {
    CKorvelDoc* first = AddTree(kCursors, 2, Numbers(300, 7919));
    CKorvelDoc* second = AddTree(kCursors, 1, Numbers(120, 613));
    AddTree(kPointers, 1, {1, 2, 3});
    first->m_pTree->Extract(std::make_unique<CNodInt>(7920).get()); // a cell given back
    first->UpdateAllViews(nullptr);

    ASSERT_EQ(Dock().Heaps().size(), 1u);
    const HeapSnapshot& shot = *Dock().Heaps().front();
    const tagHeapLookZALT& look = shot.look;
    const HeapPag* heap = HeapTable[0];
    EXPECT_EQ(look.count[cellFree] + look.count[cellHeader] + look.count[cellKey] +
                  look.count[cellTaken],
              heap->Capacity() - 1);
    EXPECT_EQ(look.count[cellFree], heap->NoFreeCells());
    EXPECT_EQ(look.count[cellTaken], 0u);
    EXPECT_EQ(look.count[cellHeader], first->m_pTree->NoPages() + second->m_pTree->NoPages());
    ASSERT_EQ(shot.owners.size(), 2u);
    EXPECT_EQ(shot.owners[0].name, "BTree1");
    EXPECT_EQ(shot.owners[1].name, "BTree2");

    const CKorvelTree* trees[] = {first->m_pTree, second->m_pTree};
    std::vector<const NodZALT*> keys[2];
    for (int t = 0; t < 2; ++t) {
        tagShape shape;
        ASSERT_TRUE(trees[t]->GetShape(shape, &keys[t]));
    }
    unsigned keyCells = 0;
    for (const tagHeapCellZALT& cell : look.cells) {
        if (cell.role != cellKey) continue;
        ++keyCells;
        ASSERT_TRUE(cell.owner == 0 || cell.owner == 1);
        const std::vector<const NodZALT*>& own = keys[cell.owner];
        EXPECT_NE(std::find(own.begin(), own.end(), cell.key), own.end());
    }
    EXPECT_EQ(keyCells, first->m_pTree->Card() + second->m_pTree->Card());
    EXPECT_EQ(Dock().Legend()->Entries(),
              QStringList({QStringLiteral("Free: %1 cells").arg(heap->NoFreeCells()),
                           "Cell 0: never handed out",
                           QStringLiteral("BTree1: %1 pages, 299 keys").arg(first->m_pTree->NoPages()),
                           QStringLiteral("BTree2: %1 pages, 120 keys").arg(second->m_pTree->NoPages())}));
}

TEST_F(HeapMapTest, FollowsEveryDocumentAndShowsEveryHeapInATab) {
    CKorvelDoc* first = AddTree(kCursors, 1, {10, 20, 30});
    EXPECT_EQ(Dock().FiguresText(), "5461 cells: 5454 free, 3 page headers, 3 key cells");

    // A command on the tree: one reading in the same turn of the event loop.
    Insert(*first, {40});
    Settle();
    EXPECT_EQ(Dock().FiguresText(), "5461 cells: 5453 free, 3 page headers, 4 key cells");

    // A tree on a heap of its own: a second tab, shown since it is the current heap.
    CKorvelDoc* second = AddTree(kCursors, 1, {5}, true);
    Settle();
    EXPECT_EQ(TabTexts(*Dock().Tabs()), QStringList({"Heap 1", "Heap 2 (current)"}));
    EXPECT_EQ(Dock().ShownHeap(), 1);
    EXPECT_EQ(Dock().FiguresText(), "5461 cells: 5458 free, 1 page header, 1 key cell");
    Dock().Tabs()->setCurrentIndex(0);
    EXPECT_EQ(Dock().Grid()->Snapshot()->index, 0u);

    // Its document closes: its heap goes with its last tree, and the first heap is current again.
    docs->CloseDocument(second);
    Settle();
    EXPECT_EQ(TabTexts(*Dock().Tabs()), QStringList({"Heap 1 (current)"}));

    // A hidden map reads nothing until it is shown again.
    Dock().hide();
    Insert(*first, {50});
    Settle();
    EXPECT_EQ(Dock().Heaps().front()->look.count[cellKey], 4u);
    Dock().show();
    EXPECT_EQ(Dock().Heaps().front()->look.count[cellKey], 5u);

    docs->CloseDocument(first);
    Settle();
    EXPECT_TRUE(Dock().Heaps().empty());
    EXPECT_EQ(Dock().FiguresText(), "No page heap yet: the first cursor tree prepares one.");
    EXPECT_FALSE(Dock().Tabs()->isVisible());
}

// Order 1, keys 10, 20, 30 inserted in that order into a fresh heap: pages 5 (cells 5, 6: the
// root, 20), 1 (cells 1, 2: 10) and 3 (cells 3, 4: 30); the free list starts at cell 7.
class HandWorkedHeap : public HeapMapTest {
protected:
    void SetUp() override {
        HeapMapTest::SetUp();
        AddTree(kCursors, 1, {10, 20, 30});
        Dock();
    }
};

TEST_F(HandWorkedHeap, CellWordsNameRolePageKeyAndSuccessor) {
    const std::pair<unsigned, const char*> cases[] = {
        {0, "Cell 0: never handed out (cell 0 stands for no cell)"},
        {5, "Cell 5: header of page 5 of BTree1, 1 key; leftmost child: page 1; next: cell 6"},
        {6, "Cell 6: key 20 of page 5 of BTree1 (key 1 of 1); child right of it: page 3; next: "
            "none (the page's last key)"},
        {1, "Cell 1: header of page 1 of BTree1, 1 key; leftmost child: none (a leaf); next: cell 2"},
        {7, "Cell 7: free, place 1 on the free list; next: cell 8"},
        {5460, "Cell 5460: free, place 5454 on the free list; next: none (the last free cell)"},
    };
    for (const auto& [cell, words] : cases)
        EXPECT_EQ(heapmap::CellText(*Dock().Heaps().front(), cell), QString::fromUtf8(words));
}

TEST_F(HandWorkedHeap, HoverAndKeysSayWhatTheCellHolds) {
    heapmap::HeapGrid& grid = *Dock().Grid();
    const QPoint at = grid.CellRect(6).center();
    QMouseEvent move(QEvent::MouseMove, at, grid.viewport()->mapToGlobal(at), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grid.viewport(), &move);
    EXPECT_EQ(Dock().StatusText(), heapmap::CellText(*Dock().Heaps().front(), 6));
    QHelpEvent help(QEvent::ToolTip, at, grid.viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(grid.viewport(), &help);
    EXPECT_EQ(QToolTip::text(), Dock().StatusText());

    // The keyboard's cell: from the cell clicked, one to the left, then its page chosen.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(3).center());
    EXPECT_EQ(grid.ChainPage(), 3u);
    QTest::keyClick(&grid, Qt::Key_Left);
    EXPECT_EQ(grid.CursorCell(), 2u);
    EXPECT_EQ(Dock().StatusText(), heapmap::CellText(*Dock().Heaps().front(), 2));
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(grid.ChainPage(), 1u);
    QTest::keyClick(&grid, Qt::Key_Home);
    EXPECT_EQ(grid.CursorCell(), 0u);

    // While a statistics run owns the trees no key is read.
    grid.SetCursorCell(5);
    g_bWorkerActive = 1;
    QTest::keyClick(&grid, Qt::Key_Right);
    g_bWorkerActive = 0;
    EXPECT_TRUE(Dock().StatusText().startsWith("Cell 6: a key of page 5 of BTree1"))
        << Dock().StatusText().toStdString();
}

TEST_F(HandWorkedHeap, TextFormListsFiguresAndChains) {
    EXPECT_EQ(Dock().Text(), "Heap 1 (current)\ncapacity: 5461\nfree: 5454\nheaders: 3\n"
                             "keycells: 3\nBTree1: 3 pages, 3 keys\npage 5: 5 6\npage 1: 1 2\n"
                             "page 3: 3 4\n");
}

// The grid's picture of `cell`'s square, and of the pixel just outside it, in the widget.
QRgb Inside(heapmap::HeapGrid& grid, unsigned cell) {
    const QImage image = grid.viewport()->grab().toImage();
    return image.pixel(grid.CellRect(cell).center());
}
QRgb Outside(heapmap::HeapGrid& grid, unsigned cell) {
    const QImage image = grid.viewport()->grab().toImage();
    return image.pixel(grid.CellRect(cell).topLeft() - QPoint(1, 1));
}

TEST_F(HandWorkedHeap, HighlightRingsTheCellsOfItsHeapOnly) {
    heapmap::HeapGrid& grid = *Dock().Grid();
    grid.SetPitch(12);
    const QRgb plain = Outside(grid, 6);
    Dock().HighlightCells(HeapTable[0], {5, 6});
    EXPECT_EQ(grid.Highlight(), (std::vector<unsigned>{5, 6}));
    EXPECT_NE(Outside(grid, 6), plain);
    EXPECT_EQ(Outside(grid, 9), plain);

    AddTree(kCursors, 1, {1}, true); // a second heap, shown as the current one
    Settle();
    EXPECT_TRUE(grid.Highlight().empty());
    Dock().HighlightCells(HeapTable[0], {6}); // shows the heap it rings
    EXPECT_EQ(Dock().ShownHeap(), 0);
    EXPECT_EQ(grid.Highlight(), std::vector<unsigned>{6});
    Dock().HighlightCells(HeapTable[0], {});
    EXPECT_TRUE(grid.Highlight().empty());
    EXPECT_EQ(Outside(grid, 6), plain);
}

TEST_F(HandWorkedHeap, StylesTellRolesAndTreesApart) {
    heapmap::HeapGrid& grid = *Dock().Grid();
    grid.SetPitch(12);
    const QColor hue = heapmap::OwnerHue(0);
    EXPECT_EQ(Inside(grid, 6), hue.rgb());                // a key cell of the first tree
    EXPECT_EQ(Inside(grid, 5), hue.lighter(150).rgb());   // a header's pale centre
    EXPECT_NE(Inside(grid, 7), Inside(grid, 6));          // free
    // Each tree's key cells have a pattern of their own, not only a hue.
    for (int owner = 1; owner < 6; ++owner) {
        const QImage a = heapmap::CellTile(heapmap::KeyStyle(0), 9);
        const QImage b = heapmap::CellTile(heapmap::KeyStyle(owner), 9);
        int inked = 0;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                inked += b.pixel(x, y) != heapmap::OwnerHue(owner).rgb();
        EXPECT_GT(inked, 0) << owner;
        EXPECT_NE(a, b);
    }
}

TEST_F(HandWorkedHeap, LinksShowTheFreeListAndTheChosenPagesChain) {
    heapmap::HeapGrid& grid = *Dock().Grid();
    grid.SetPitch(12);
    const QImage without = grid.viewport()->grab().toImage();
    Dock().LinksAction()->trigger();
    EXPECT_TRUE(grid.LinksShown());
    EXPECT_EQ(grid.ChainPage(), 5u); // the first tree's root until a page is chosen
    EXPECT_TRUE(Dock().Legend()->Entries().contains("Chain of page 5"));
    EXPECT_TRUE(Dock().Legend()->Entries().contains("Free list from its head"));
    const QImage with = grid.viewport()->grab().toImage();
    // The arrow from header 5 to its key cell 6 crosses the gap between them.
    const QPoint gap(grid.CellRect(6).left() - 1, grid.CellRect(6).center().y());
    EXPECT_NE(with.pixel(gap), without.pixel(gap));
    grid.ChoosePage(2);
    EXPECT_TRUE(Dock().Legend()->Entries().contains("Chain of page 1"));
}

TEST_F(HeapMapTest, DefaultHeapFitsAtTheDefaultSizeAndTheLargestWithZoom) {
    AddTree(kCursors, 1, {1});
    ASSERT_TRUE(HeapPag::PrepareHeap(HeapPag::MaxCells));
    ASSERT_EQ(Dock().Heaps().size(), 2u);
    heapmap::HeapGrid grid;
    grid.SetSnapshot(Dock().Heaps()[0]);
    grid.resize(grid.sizeHint());
    grid.show();
    EXPECT_TRUE(grid.IsFitting());
    EXPECT_GE(grid.Pitch(), 5);
    EXPECT_EQ(grid.verticalScrollBar()->maximum(), 0);

    grid.SetSnapshot(Dock().Heaps()[1]);
    ASSERT_EQ(grid.Snapshot()->look.capacity, HeapPag::MaxCells);
    grid.resize(530 + 2 * grid.frameWidth(), 270 + 2 * grid.frameWidth());
    EXPECT_EQ(grid.Pitch(), heapmap::HeapGrid::kMinPitch);
    EXPECT_EQ(grid.verticalScrollBar()->maximum(), 0);
    grid.ZoomIn();
    EXPECT_FALSE(grid.IsFitting());
    EXPECT_GT(grid.verticalScrollBar()->maximum(), 0);
    QTest::keyClick(&grid, Qt::Key_End);
    EXPECT_EQ(grid.CursorCell(), HeapPag::MaxCells - 1);
    EXPECT_EQ(grid.verticalScrollBar()->value(), grid.verticalScrollBar()->maximum());
    QTest::keyClick(&grid, Qt::Key_Home);
    EXPECT_EQ(grid.verticalScrollBar()->value(), 0);
    grid.ZoomToFit();
    EXPECT_EQ(grid.Pitch(), heapmap::HeapGrid::kMinPitch);
}

} // namespace
} // namespace heapmap_test
