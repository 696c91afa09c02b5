// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fit to Window: the whole subtree under the current page in the window, centred, with keys no
// smaller than legible; and the window that scrolls when even legible keys are too many.
#include "view_window.h"

#include <QScrollBar>

namespace {

using namespace view_testing;

class FitToWindow : public ViewWindow {
protected:
    // A tree of order 1 with `count` keys of colour values 1, 2, ...
    void OpenMany(int count) {
        MakeTree(1, {});
        for (int n = 1; n <= count; ++n)
            InsertColorRef(n, std::uint32_t(n) * 97u);
        InitialUpdate(*m_view);
        Settle();
    }
    const TreeLayout& Layout() const { return m_view->Painter().LastLayout(); }
};

TEST_F(FitToWindow, TheWholeTreeFitsCentred) {
    OpenMany(40);
    ASSERT_TRUE(m_view->OnCmdMsg(cmd::ID_DRAW_FIT_WINDOW));
    Settle();
    EXPECT_TRUE(m_view->IsFitted());
    EXPECT_EQ(Layout().depth, Tree().NoLevels()) << "every level is drawn";
    const QSize total = m_view->GetTotalSize();
    const QSize window = m_view->viewport()->size();
    EXPECT_LE(total.width(), window.width());
    EXPECT_LE(total.height(), window.height());
    EXPECT_GT(total.width(), window.width() * 3 / 4) << "and uses the window";
    EXPECT_GE(int(m_view->Settings().nNodeSize), CNodColor(1).LegibleSide());

    // Centred: the frames' extent has as much room on the left as on the right.
    const QRect drawn = BoundsOf(OnScreen(), kBlack);
    EXPECT_LE(std::abs(drawn.left() - (window.width() - 1 - drawn.right())), 2) << drawn.left();
    EXPECT_LE(std::abs(drawn.top() - (window.height() - 1 - drawn.bottom())), 8) << drawn.top();
}

TEST_F(FitToWindow, TooManyKeysStayLegibleAndTheWindowScrolls) {
    OpenMany(3000);
    ASSERT_TRUE(m_view->OnCmdMsg(cmd::ID_DRAW_FIT_WINDOW));
    Settle();
    EXPECT_EQ(int(m_view->Settings().nNodeSize), CNodColor(1).LegibleSide());
    EXPECT_GT(m_view->horizontalScrollBar()->maximum(), 0);
}

TEST_F(FitToWindow, FollowsTheWindowsSizeUntilAnotherDisplayCommand) {
    OpenMany(40);
    ASSERT_TRUE(m_view->OnCmdMsg(cmd::ID_DRAW_FIT_WINDOW));
    const unsigned fitted = m_view->Settings().nNodeSize;
    m_view->resize(m_view->size() / 2);
    Settle();
    EXPECT_LT(m_view->Settings().nNodeSize, fitted);
    EXPECT_LE(m_view->GetTotalSize().width(), m_view->viewport()->width());

    ASSERT_TRUE(m_view->OnCmdMsg(cmd::ID_DRAW_ZOOMIN));
    EXPECT_FALSE(m_view->IsFitted());
    EXPECT_EQ(m_view->PaintOrigin(), m_view->GetScrollPosition()) << "no centring any more";
}

} // namespace
