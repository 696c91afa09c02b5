// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The view's layout step: scroll sizes per orientation, the document's updates, frame
// activation, a picture too large to lay out, and the window's paint with and without a
// statistics run.
#include "platform/run_flags.h"
#include "view/korvel_view.h"
#include "view_fixture.h"

#include <QScrollBar>
#include <memory>

namespace {

using namespace view_testing;

class ViewLayout : public ColourDocument {
protected:
    void SetUp() override {
        m_view = std::make_unique<CKorvelView>(&m_doc);
        m_view->resize(120, 100);
        m_view->show(); // lays the viewport out in the window
    }
    void TearDown() override { g_bWorkerActive = 0; }

    // Resizes the view so that its window (inside the frame and the scroll bars) is `size`.
    void SetWindow(QSize size) {
        for (int i = 0; i < 2; ++i)
            m_view->resize(size + m_view->size() - m_view->viewport()->size());
        ASSERT_EQ(m_view->viewport()->size(), size);
    }
    // The window as its paint shows it.
    QImage Shown() {
        return m_view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    std::unique_ptr<CKorvelView> m_view;
};

struct ScrollCase {
    const char* name;
    int vertical;
    QSize total, line, page;
};

TEST_F(ViewLayout, ScrollSizesFollowTheOrientation) {
    // Order 2, one key: the picture is 2 * 15 + 36 - 1 = 65 wide, 35 + 10 high.
    const ScrollCase cases[] = {
        {"horizontal", 0, QSize(65, 45), QSize(50, 185), QSize(100, 370)},
        {"vertical", 1, QSize(45, 65), QSize(185, 50), QSize(370, 100)},
        {"horizontal again", 0, QSize(65, 45), QSize(50, 185), QSize(100, 370)},
    };
    MakeTree(2, {1});
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_view->Settings().bVertical = c.vertical;
        m_view->UpdateLayout();
        EXPECT_EQ(m_view->GetTotalSize(), c.total);
        EXPECT_EQ(m_view->GetLineSize(), c.line);
        EXPECT_EQ(m_view->GetPageSize(), c.page);
        EXPECT_EQ(m_view->horizontalScrollBar()->singleStep(), c.line.width());
        EXPECT_EQ(m_view->verticalScrollBar()->pageStep(), c.page.height());
    }
}

TEST_F(ViewLayout, ScrollBarsCoverThePictureBeyondTheWindow) {
    MakeTree(1, {1, 2, 3, 4, 5, 6}); // 201 x 230 pixels
    InitialUpdate(*m_view);
    const QSize window = m_view->viewport()->size();
    EXPECT_EQ(m_view->horizontalScrollBar()->maximum(), 201 - window.width());
    EXPECT_EQ(m_view->verticalScrollBar()->maximum(), 230 - window.height());
}

TEST_F(ViewLayout, DocumentUpdatesLayTheTreeOutAgain) {
    MakeTree(2, {1});
    InitialUpdate(*m_view);
    EXPECT_EQ(m_view->GetTotalSize(), QSize(65, 45));
    Insert(2);
    m_doc.UpdateAllViews(nullptr);
    EXPECT_EQ(m_view->GetTotalSize(), QSize(65 + 36, 45));
    Insert(3);
    m_doc.UpdateAllViews(m_view.get()); // the view that made the change is up to date
    EXPECT_EQ(m_view->GetTotalSize(), QSize(65 + 36, 45));
}

TEST_F(ViewLayout, FrameActivationRestoresTheViewsOwnLayout) {
    MakeTree(2, {1});
    InitialUpdate(*m_view);
    // Another tree laid out since, with other sizes, has changed the engine's shared layout.
    CKorvelDoc other;
    ASSERT_EQ(other.NewTree(2, 1, NOD_COLOR), 1);
    ASSERT_EQ(other.m_pTree->InsertKey(new CNodColor(1)), CKorvelTree::inserted);
    other.m_pTree->RootLevel();
    TreePainter big;
    big.m_settings.nNodeSize = 80;
    unsigned w = 0, h = 0;
    ASSERT_NE(big.Layout(*other.m_pTree, w, h), 0u);

    m_view->OnActivateFrame();
    const QImage shown = Shown();
    EXPECT_TRUE(IsOutline(shown, QRect(14, 4, 37, 37)));
}

TEST_F(ViewLayout, APictureThatCannotBeLaidOutKeepsTheScrollSizesAndPaintsNothing) {
    MakeTree(1000, {1});
    InitialUpdate(*m_view);
    const QSize before = m_view->GetTotalSize();
    // A root of 1000 keys needs 15 + 1000 * 36 + 14 pixels, more than 32767.
    for (int n = 2; n <= 1000; ++n)
        InsertColorRef(n, 0x800000u + std::uint32_t(n));
    m_view->UpdateLayout();
    EXPECT_EQ(m_view->Painter().m_bDrawable, 0);
    EXPECT_EQ(m_view->GetTotalSize(), before);
    EXPECT_TRUE(BoundsOf(Shown(), kBlack).isNull());
}

TEST_F(ViewLayout, AnEmptiedTreeShowsAnEmptyWindow) {
    MakeTree(2, {1});
    InitialUpdate(*m_view);
    ASSERT_EQ(Tree().Void(), 1);
    m_doc.UpdateAllViews(nullptr);
    EXPECT_TRUE(BoundsOf(Shown(), kBlack).isNull());
}

TEST_F(ViewLayout, ScrolledWindowShowsThePictureMovedAndKeepsTheBoxes) {
    MakeTree(1, {1, 2, 3, 4, 5, 6}); // 201 x 230 pixels; the leaf (5, 6) has its box at (114, 190)
    InitialUpdate(*m_view);
    SetWindow(QSize(95, 188));
    const QImage still = Shown();
    const QPoint leafBox = BoxOf(5);
    m_view->ScrollToPosition(QPoint(100, 40));
    ASSERT_EQ(m_view->GetScrollPosition(), QPoint(100, 40));
    const QImage scrolled = Shown();
    EXPECT_EQ(BoxOf(5), leafBox);
    EXPECT_FALSE(IsOutline(still, QRect(14, 149, 73, 37)));
    EXPECT_TRUE(IsOutline(scrolled, QRect(14, 149, 73, 37)));
}

TEST_F(ViewLayout, NothingIsLaidOutOrPaintedWhileAStatisticsRunIsActive) {
    MakeTree(2, {1});
    InitialUpdate(*m_view);
    g_bWorkerActive = 1;
    EXPECT_TRUE(BoundsOf(Shown(), kBlack).isNull()) << "uncovering paints nothing";
    Insert(2);
    m_view->UpdateLayout();
    EXPECT_EQ(m_view->GetTotalSize(), QSize(65, 45)) << "no layout";
    g_bWorkerActive = 0;
    m_view->UpdateLayout();
    EXPECT_EQ(m_view->GetTotalSize(), QSize(65 + 36, 45));
    EXPECT_FALSE(BoundsOf(Shown(), kBlack).isNull());
}

} // namespace
