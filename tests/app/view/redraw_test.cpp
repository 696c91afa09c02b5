// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The document's Redraw (Esc) on views that draw on demand: all of them are laid out again, and
// the document's first view (the earliest of its views still open) repaints at once.
#include "view_window.h"

#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace view_testing;
using testing_seam::Ctl;
using testing_seam::ScriptedSeam;

class Redraw : public ViewWindow {
protected:
    // `view` draws on demand from here on (chosen in its "Display features" dialog).
    static void DrawOnDemand(CKorvelView& view) {
        ScriptedSeam seam;
        seam.ExpectModal([](QDialog& dlg) {
            Ctl<QRadioButton>(dlg, 1029)->click(); // "On &demand"
            Ctl<QPushButton>(dlg, 1)->click();
        });
        view.OnCmdMsg(cmd::ID_DRAW_CUSTOMIZE);
        ASSERT_EQ(view.Settings().bOnDemand, 1);
    }

    // What `view`'s window shows right now, without painting it.
    static QImage Shown(CKorvelView& view) {
        Settle();
        const QRect inside(view.viewport()->mapTo(&view, QPoint(0, 0)), view.viewport()->size());
        return view.screen()
            ->grabWindow(view.winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32)
            .copy(inside);
    }

    static QImage Fresh(CKorvelView& view) {
        return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    void RunRedraw() { EXPECT_TRUE(m_doc.OnCmdMsg(cmd::ID_DRAW_REDRAW)); }
};

TEST_F(Redraw, RepaintsTheFirstViewThatDrawsOnDemandAfterZoomIn) {
    Open(1, {1, 2, 3, 4, 5, 6, 7});
    DrawOnDemand(*m_view);
    const QImage before = Shown(*m_view);
    ASSERT_EQ(before, Fresh(*m_view));

    m_view->OnCmdMsg(cmd::ID_DRAW_ZOOMIN);
    EXPECT_EQ(Shown(*m_view), before) << "on demand, Zoom In leaves the picture";

    RunRedraw();
    const QImage after = Shown(*m_view);
    EXPECT_NE(after, before);
    EXPECT_EQ(after, Fresh(*m_view));
}

TEST_F(Redraw, OnlyTheFirstViewStillOpenRepaints) {
    Open(1, {1, 2, 3, 4, 5, 6, 7});
    std::unique_ptr<CKorvelView> second = OpenWindow(QSize(480, 480));
    InitialUpdate(*second);
    std::unique_ptr<CKorvelView> third = OpenWindow(QSize(480, 480));
    InitialUpdate(*third);
    for (CKorvelView* view : {m_view.get(), second.get(), third.get()})
        DrawOnDemand(*view);

    // A walk down lays every view out again with the left subtree on top; none repaints.
    const QImage whole = Shown(*second);
    ASSERT_TRUE(m_doc.OnCmdMsg(cmd::ID_WALK_DOWN));
    ASSERT_EQ(Shown(*m_view), whole);
    ASSERT_EQ(Shown(*second), whole);

    RunRedraw();
    EXPECT_NE(Shown(*m_view), whole);
    EXPECT_EQ(Shown(*m_view), Fresh(*m_view));
    EXPECT_EQ(Shown(*second), whole) << "not the document's first view";
    EXPECT_EQ(Shown(*third), whole);

    // With the first window closed, the second is the document's first view.
    m_view.reset();
    RunRedraw();
    EXPECT_NE(Shown(*second), whole);
    EXPECT_EQ(Shown(*second), Fresh(*second));
    EXPECT_EQ(Shown(*third), whole);
}

} // namespace
