// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Heap map in the main window: View > Heap Map shows and hides it with its item checked, it
// follows the commands on every document, and while its grid has the keyboard the arrow keys are
// its own, not the tree's walk. With KORVEL_SHOT_DIR set, a picture of two trees sharing a heap.
#include "shell_fixture.h"
#include "dialog_scripts.h"

#include "command_ids.h"
#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "heapmap/heap_grid.h"
#include "heapmap/heap_map_dock.h"
#include "nodes/nod_int.h"
#include "playback/steps_panel.h"
#include "shell/child_frame.h"
#include "shell/main_frame.h"
#include "view/korvel_view.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMdiArea>
#include <QTest>

namespace shell_test {
namespace {

class HeapMapDockTest : public ShellTest {
protected:
    // The program started with a new cursor tree of `order`, shown and active.
    void StartWithCursorTree(unsigned order) {
        m_seam.ExpectModal(testing_seam::TreeType(kCursors, 0, QString::number(order)));
        ASSERT_EQ(Start({}), 1);
        ShowActive();
    }
    // One more cursor tree of `order` by File > New, on the current heap.
    CKorvelDoc* NewCursorTree(unsigned order) {
        m_seam.ExpectModal(testing_seam::TreeType(kCursors, 0, QString::number(order)));
        m_seam.ExpectModal(testing_seam::HeapAnswer(3)); // "&Current"
        Frame().OnCommand(cmd::ID_FILE_NEW);
        return ActiveFrame()->GetDocument();
    }
    static void Fill(CKorvelDoc& doc, std::uint32_t from, std::uint32_t count, std::uint32_t step) {
        for (std::uint32_t i = 0; i < count; ++i) {
            auto* key = new CNodInt(from + i * step);
            if (doc.m_pTree->InsertKey(key) != CKorvelTree::inserted) delete key;
        }
        doc.m_pTree->RootLevel();
        doc.UpdateAllViews(nullptr);
    }
    heapmap::HeapMapDock& Dock() { return *Frame().findChild<heapmap::HeapMapDock*>(); }
};

TEST_F(HeapMapDockTest, ViewItemShowsAndHidesTheMapWhichFollowsTheCommands) {
    StartWithCursorTree(1);
    ASSERT_TRUE(Frame().findChild<heapmap::HeapMapDock*>());
    EXPECT_FALSE(Dock().isVisible());
    Frame().OnCommand(cmd::ID_VIEW_HEAP_MAP);
    EXPECT_TRUE(Dock().isVisible());
    Frame().UpdateCommandUI(cmd::ID_VIEW_HEAP_MAP);
    EXPECT_TRUE(Frame().GetAction(cmd::ID_VIEW_HEAP_MAP)->isChecked());
    EXPECT_EQ(Dock().FiguresText(), "5461 cells: 5460 free, 0 page headers, 0 key cells");

    m_seam.ExpectModal(testing_seam::PositiveNumber("42"));
    Frame().OnCommand(cmd::ID_BTREE_INSERT);
    QTest::qWait(0);
    EXPECT_EQ(Dock().FiguresText(), "5461 cells: 5458 free, 1 page header, 1 key cell");

    NewCursorTree(1); // a second tree on the same heap, in the same tab
    QTest::qWait(0);
    ASSERT_EQ(Dock().Heaps().size(), 1u);
    EXPECT_EQ(Dock().Heaps().front()->owners.size(), 2u);

    Frame().OnCommand(cmd::ID_VIEW_HEAP_MAP);
    EXPECT_FALSE(Dock().isVisible());
    Frame().UpdateCommandUI(cmd::ID_VIEW_HEAP_MAP);
    EXPECT_FALSE(Frame().GetAction(cmd::ID_VIEW_HEAP_MAP)->isChecked());
}

TEST_F(HeapMapDockTest, ArrowKeysAreTheGridsWhileItHasTheKeyboard) {
    StartWithCursorTree(1);
    CKorvelDoc& doc = *ActiveFrame()->GetDocument();
    Fill(doc, 1, 20, 1); // several levels
    Frame().OnCommand(cmd::ID_VIEW_HEAP_MAP);
    heapmap::HeapGrid& grid = *Dock().Grid();
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid.hasFocus(); }));
    const unsigned columns = unsigned(grid.Geometry().columns);
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.CursorCell(), columns);
    EXPECT_EQ(doc.m_pTree->CrtLevel(), 1u); // the tree did not walk

    CKorvelView* view = ActiveFrame()->GetActiveView();
    view->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->hasFocus(); }));
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(doc.m_pTree->CrtLevel(), 2u);
    EXPECT_EQ(grid.CursorCell(), columns);
}

// While the Steps panel shows a step of a cursor tree's film, the map rings the cells the step
// took from the free list and says so; the frame before the first step rings none.
TEST_F(HeapMapDockTest, TheStepShownRingsTheCellsItTookFromTheFreeList) {
    StartWithCursorTree(1);
    Frame().OnCommand(cmd::ID_VIEW_HEAP_MAP);
    m_seam.ExpectModal(testing_seam::PositiveNumber(QStringLiteral("5")));
    Frame().OnCommand(cmd::ID_BTREE_INSERT);
    QCoreApplication::processEvents();
    playback::StepsPanel& steps = *Frame().GetStepsPanel();
    ASSERT_EQ(steps.FilmCount(), 1);
    bool ringed = false;
    for (int frame = 1; frame <= int(steps.Log().size()); ++frame) {
        steps.Go(0, frame);
        if (Dock().Grid()->Highlight().empty()) continue;
        ringed = true;
        EXPECT_TRUE(Dock().StatusText().contains(QStringLiteral("from the free list")))
            << Dock().StatusText().toStdString();
    }
    EXPECT_TRUE(ringed) << "the first key takes a page's cells";
    steps.Go(0, 0);
    EXPECT_TRUE(Dock().Grid()->Highlight().empty());
}

// Two cursor trees in one heap, their cells interleaved and some given back, the links shown.
TEST_F(HeapMapDockTest, ScreenshotOfTwoTreesSharingAHeap) {
    const QString folder = qEnvironmentVariable("KORVEL_SHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "KORVEL_SHOT_DIR is not set";
    StartWithCursorTree(2);
    Frame().resize(1260, 900);
    CKorvelDoc& numbers = *ActiveFrame()->GetDocument();
    CKorvelDoc& others = *NewCursorTree(3);
    for (std::uint32_t round = 0; round < 8; ++round) {
        Fill(numbers, 1000 + round, 150, 8);
        Fill(others, 50000 + round, 100, 8);
    }
    for (std::uint32_t v = 1000; v < 2200; v += 5)
        numbers.m_pTree->Extract(std::make_unique<CNodInt>(v).get());
    numbers.UpdateAllViews(nullptr);
    Frame().GetMdiArea()->tileSubWindows();
    for (CChildFrame* frame : Frames()) {
        Frame().GetMdiArea()->setActiveSubWindow(frame);
        Frame().OnCommand(cmd::ID_DRAW_FIT_WINDOW);
    }
    Frame().OnCommand(cmd::ID_VIEW_HEAP_MAP);
    Frame().resizeDocks({&Dock()}, {640}, Qt::Horizontal);
    Dock().LinksAction()->trigger();
    QTest::qWait(100);
    heapmap::HeapGrid& grid = *Dock().Grid();
    grid.ChoosePage(grid.Snapshot()->owners[1].chains.front().front());
    QTest::mouseMove(grid.viewport(), grid.CellRect(40).center());
    QTest::qWait(100);
    Frame().OnIdle();
    QDir().mkpath(folder);
    EXPECT_TRUE(Frame().grab().save(QDir(folder).filePath("heap-map-two-trees.png")));
    // Time for a screenshot of the real screen, when one is wanted.
    QTest::qWait(qEnvironmentVariableIntValue("KORVEL_SHOT_HOLD_MS"));
}

} // namespace
} // namespace shell_test
