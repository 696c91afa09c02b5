// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Several document windows at once: every window shows its own tree with its own settings after
// each window was activated in turn, after Tile and after Cascade, pixel for pixel as the same
// view's picture painted alone.
#include "shell_fixture.h"

#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "command_ids.h"
#include "shell/child_frame.h"
#include "shell/main_frame.h"
#include "view/korvel_view.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>

namespace shell_test {
namespace {

using namespace cmd;

class PictureWindows : public ShellTest {
protected:
    void SetUp() override {
        // Two documents and a second window on the first, each at other sizes or orientation.
        ASSERT_EQ(Start({WriteTree(QStringLiteral("a.btr"), 0,
                                   {"1", "2", "3", "4", "5", "6", "7", "8", "9"})}),
                  1);
        ShowActive();
        Frame().resize(900, 700);
        ASSERT_TRUE(App().OpenDocumentFile(WriteTree(QStringLiteral("b.btr"), 1,
                                                     {"#FF0000", "#00FF00", "#0000FF", "#808080"},
                                                     2)));
        ASSERT_TRUE(Frame().OnCommand(ID_WINDOW_FIRST_CHILD)); // a.btr
        ASSERT_TRUE(Frame().OnCommand(ID_WINDOW_NEW));
        ASSERT_EQ(Frames().size(), 3);
        View(0).OnZoomOut();
        View(1).OnRotate();
        View(2).OnZoomIn();
        View(2).OnZoomIn();
        Settle();
    }

    CKorvelView& View(int i) { return *Frames().at(i)->GetActiveView(); }

    static void Settle() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // What the window of view `i` shows on the screen now, without painting it again.
    QImage OnScreen(int i) {
        Settle();
        QWidget* viewport = View(i).viewport();
        QWidget* top = viewport->window();
        const QImage window = top->screen()->grabWindow(top->winId()).toImage();
        const QRect inside(viewport->mapTo(top, QPoint(0, 0)), viewport->size());
        return window.copy(inside).convertToFormat(QImage::Format_RGB32);
    }

    // View `i`'s picture painted alone: its settings, its tree from its current page, at its
    // scroll position, on a picture of its window's size.
    QImage Alone(int i) {
        CKorvelView& view = View(i);
        CKorvelDoc& doc = *view.GetDocument();
        TreePainter painter;
        painter.m_settings = view.Settings();
        painter.m_bMarkTopPage = true;
        unsigned w = 0;
        unsigned h = 0;
        EXPECT_NE(painter.Layout(*doc.m_pTree, w, h), 0u);
        QImage image(view.viewport()->size(), QImage::Format_RGB32);
        image.fill(view.viewport()->palette().color(QPalette::Base));
        QPainter p(&image);
        TreePainter::SelectDefaults(p);
        painter.DrawTree(p, doc.m_pTree, doc.m_pNod, view.GetScrollPosition());
        return image;
    }

    // The view's own paint (a grab paints it afresh) and, where no window covers another, what
    // the screen shows, both equal to the picture painted alone.
    void ExpectEveryWindowShowsItsOwnPicture(const char* after, bool uncovered) {
        for (int i = 0; i < 3; ++i) {
            const QImage alone = Alone(i);
            const QImage painted =
                View(i).viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            EXPECT_TRUE(painted == alone) << after << ", window " << i << " painted";
            if (!uncovered) continue;
            const QImage shown = OnScreen(i);
            EXPECT_TRUE(shown == alone) << after << ", window " << i << " on the screen";
            if (shown != alone) {
                shown.save(QStringLiteral("/tmp/k17-shown-%1.png").arg(i));
                alone.save(QStringLiteral("/tmp/k17-alone-%1.png").arg(i));
            }
        }
    }
};

TEST_F(PictureWindows, EachWindowShowsItsOwnTreeWhateverWasActivatedOrArranged) {
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Frame().OnCommand(ID_WINDOW_FIRST_CHILD + i));
        ExpectEveryWindowShowsItsOwnPicture("activation", false);
    }
    ASSERT_TRUE(Frame().OnCommand(ID_WINDOW_TILE_HORZ));
    ExpectEveryWindowShowsItsOwnPicture("Tile", true);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Frame().OnCommand(ID_WINDOW_FIRST_CHILD + i));
        ExpectEveryWindowShowsItsOwnPicture("activation after Tile", true);
    }
    ASSERT_TRUE(Frame().OnCommand(ID_WINDOW_CASCADE));
    ExpectEveryWindowShowsItsOwnPicture("Cascade", false);
}

TEST_F(PictureWindows, RepaintingAnInactiveWindowPaintsItsOwnLayout) {
    ASSERT_TRUE(Frame().OnCommand(ID_WINDOW_TILE_HORZ));
    ASSERT_TRUE(Frame().OnCommand(ID_WINDOW_FIRST_CHILD + 2));
    // Exposure of the inactive windows: they repaint while another view laid out last.
    for (int i = 0; i < 2; ++i)
        View(i).viewport()->repaint();
    ExpectEveryWindowShowsItsOwnPicture("repaint", true);
}

} // namespace
} // namespace shell_test
