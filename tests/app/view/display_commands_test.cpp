// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The view's display commands, given by their command ids: the zoom arithmetic and its limits,
// Rotate, Customize with the "Display features" dialog (opened by every new view), and drawing on
// demand, which lays out without repainting.
#include "view_window.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

namespace {

using namespace view_testing;
using testing_seam::Ctl;
using testing_seam::ScriptedSeam;

// Sends display commands to a view by their ids and checks what each one leaves behind: the three
// distances in the view's settings, the scroll sizes of the new layout, and the pixels. The tests
// that give a command first call Open() with an order and some keys. Distances are set either by
// plain assignment, which lays nothing out until a command follows, or in the dialog, whose
// handling must be scripted in a ScriptedSeam before the command that opens it. The last test
// compares OnScreen() at several moments to tell a new layout from a repaint.
class DisplayCommands : public ViewWindow {
protected:
    // Goes through the id rather than a handler, so an id the view does not route fails here with
    // its number in the message.
    void Command(int id) { EXPECT_TRUE(m_view->OnCmdMsg(id)) << id; }
    QSize Distances() const {
        return QSize(int(m_view->Settings().nNodeSize), int(m_view->Settings().nPageGap));
    }
};

// A run of commands started from the distances 35, 15 and 150, with the values it must end on.
struct ZoomCase {
    const char* name;
    std::vector<int> commands;
    unsigned nodeSize, pageGap, levelGap;
};

TEST_F(DisplayCommands, ZoomChangesKeySidePageGapAndLevelGap) {
    const int in = cmd::ID_DRAW_ZOOMIN;
    const int out = cmd::ID_DRAW_ZOOMOUT;
    const int fit = cmd::ID_DRAW_ZOOMFIT;
    // A step changes each distance by 5, and none falls below 1. Seven steps out take the key side
    // from 35 down to 5 and then to 1 instead of 0; the page gap is held at 1 from the third step;
    // the level gap only reaches 150 - 7 * 5 = 115. Zooming in again counts from the held value,
    // so 1 becomes 6.
    const ZoomCase cases[] = {
        {"zoom in", {in}, 40, 20, 155},
        {"zoom out", {out}, 30, 10, 145},
        {"seven zoom outs hold at 1", {out, out, out, out, out, out, out}, 1, 1, 115},
        {"fit after zooming in", {in, in, fit}, 10, 10, 10},
        {"fit after zooming out", {out, out, out, out, out, out, out, fit}, 10, 10, 10},
        {"in after holding at 1", {out, out, out, out, out, out, out, in}, 6, 6, 120},
    };
    Open(2, {1});
    for (const ZoomCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The window stays open across the cases, so each must start from the same distances
        // again. The commands that follow do the layout.
        m_view->Settings().nNodeSize = 35;
        m_view->Settings().nPageGap = 15;
        m_view->Settings().nLevelGap = 150;
        for (int id : c.commands)
            Command(id);
        EXPECT_EQ(m_view->Settings().nNodeSize, c.nodeSize);
        EXPECT_EQ(m_view->Settings().nPageGap, c.pageGap);
        EXPECT_EQ(m_view->Settings().nLevelGap, c.levelGap);
        // Laid out again with them: order 2, one line step across and down.
        EXPECT_EQ(m_view->GetLineSize(),
                  QSize(int(c.nodeSize + c.pageGap), int(c.nodeSize + c.levelGap)));
    }
}

TEST_F(DisplayCommands, ZoomInStopsAt32752) {
    Open(2, {1});
    m_view->Settings().nNodeSize = 32750;
    m_view->Settings().nPageGap = 32752;
    m_view->Settings().nLevelGap = 32767; // the dialog allows up to 32767; zooming in never shrinks it
    // The first pass would take the key side to 32755 and is cut to 32752; the second starts at
    // the limit and must stay there.
    for (int i = 0; i < 2; ++i) {
        Command(cmd::ID_DRAW_ZOOMIN);
        EXPECT_EQ(m_view->Settings().nNodeSize, 32752u);
        EXPECT_EQ(m_view->Settings().nPageGap, 32752u);
        EXPECT_EQ(m_view->Settings().nLevelGap, 32767u);
    }
}

TEST_F(DisplayCommands, RotateTurnsThePictureAndTwiceRestoresIt) {
    Open(1, {1, 2, 3, 4, 5, 6, 7});
    const QSize total = m_view->GetTotalSize();
    const QSize line = m_view->GetLineSize();
    const QSize page = m_view->GetPageSize();
    const QImage picture = Painted();

    Command(cmd::ID_DRAW_ROTATE);
    EXPECT_EQ(m_view->Settings().bVertical, 1);
    // Turning swaps the two axes and leaves the distances alone, so each size is exactly the old
    // one with width and height exchanged.
    EXPECT_EQ(m_view->GetTotalSize(), total.transposed());
    EXPECT_EQ(m_view->GetLineSize(), line.transposed());
    EXPECT_EQ(m_view->GetPageSize(), page.transposed());
    const QImage turned = Painted();
    EXPECT_NE(turned, picture);
    // Levels now run from left to right: the root's frame is at the left, mid-height.
    EXPECT_TRUE(IsOutline(turned, QRect(BoxOf(4) - QPoint(1, 0), QSize(37, 37))));
    // The outline checked above begins one pixel further left, at x = 4.
    EXPECT_EQ(BoxOf(4).x(), 5);

    Command(cmd::ID_DRAW_ROTATE);
    EXPECT_EQ(m_view->Settings().bVertical, 0);
    EXPECT_EQ(m_view->GetTotalSize(), total);
    EXPECT_EQ(m_view->GetLineSize(), line);
    EXPECT_EQ(m_view->GetPageSize(), page);
    EXPECT_EQ(Painted(), picture);
}

TEST_F(DisplayCommands, TheDisplayCommandsAreEnabled) {
    for (int id :
         {cmd::ID_DRAW_ZOOMIN, cmd::ID_DRAW_ZOOMOUT, cmd::ID_DRAW_ZOOMFIT,
          cmd::ID_DRAW_ROTATE, cmd::ID_DRAW_CUSTOMIZE}) {
        CCmdUI ui(id);
        EXPECT_TRUE(m_view->OnUpdateCmdUI(ui)) << id;
        // Both flags are needed: m_bEnabled alone would not show that the view's update handler
        // had set it.
        EXPECT_TRUE(ui.m_bEnableSet && ui.m_bEnabled) << id;
    }
}

TEST_F(DisplayCommands, EveryNewViewLaysOutThenOpensTheDisplayFeaturesDialog) {
    MakeTree(2, {1});
    for (int window = 1; window <= 2; ++window) {
        SCOPED_TRACE(window == 1 ? "first window" : "second window on the same document");
        // The fixture's view is moved out only in the first pass; the second creates another
        // window on the same document. Either way the dialog script below can refer to `view`.
        std::unique_ptr<CKorvelView> view =
            window == 1 ? std::move(m_view) : OpenWindow(QSize(200, 200));
        ScriptedSeam seam;
        // Has to be queued before OnInitialUpdate(), which runs the dialog and returns only after
        // it closes.
        seam.ExpectModal([&](QDialog& dlg) {
            EXPECT_EQ(dlg.windowTitle(), "Display features");
            // One key of order 2: 2 * 15 + 36 - 1 = 65 wide and 35 + 10 = 45 high.
            EXPECT_EQ(view->GetTotalSize(), QSize(65, 45)) << "laid out before the dialog";
            EXPECT_EQ(Ctl<QLineEdit>(dlg, 1022)->text(), "35");
            Ctl<QPushButton>(dlg, 2)->click();
        });
        view->OnInitialUpdate();
        EXPECT_EQ(seam.ModalRuns(), 1);
        // Gives the fixture its view back, which would otherwise be destroyed at the end of this
        // pass.
        if (window == 1) m_view = std::move(view);
    }
}

TEST_F(DisplayCommands, CustomizeShowsTheViewsSettingsAndLaysOutWithWhatItGivesBack) {
    Open(2, {1});
    // Moves the distances off 35, 15 and 150, so the dialog can only show 40, 20 and 155 by
    // reading this view's settings.
    Command(cmd::ID_DRAW_ZOOMIN);
    ScriptedSeam seam;
    seam.ExpectModal([](QDialog& dlg) {
        EXPECT_EQ(Ctl<QLineEdit>(dlg, 1022)->text(), "40");
        EXPECT_EQ(Ctl<QLineEdit>(dlg, 1023)->text(), "20");
        EXPECT_EQ(Ctl<QLineEdit>(dlg, 1020)->text(), "155");
        Ctl<QCheckBox>(dlg, 1039)->click(); // vertical
        Ctl<QPushButton>(dlg, 1)->click();
    });
    // Cancel keeps the choices but not the numbers typed.
    seam.ExpectModal([](QDialog& dlg) {
        EXPECT_TRUE(Ctl<QCheckBox>(dlg, 1039)->isChecked());
        QLineEdit* size = Ctl<QLineEdit>(dlg, 1022);
        // Without the selection the typed digits would join the 40 already in the field.
        size->selectAll();
        QTest::keyClicks(size, "60");
        Ctl<QRadioButton>(dlg, 1031)->click(); // ellipse, not taken on Cancel
        Ctl<QPushButton>(dlg, 2)->click();
    });
    Command(cmd::ID_DRAW_CUSTOMIZE);
    EXPECT_EQ(m_view->Settings().bVertical, 1);
    // Vertical, so the level step of 40 + 155 is now the width and the page step of 40 + 20 the
    // height.
    EXPECT_EQ(m_view->GetLineSize(), QSize(40 + 155, 40 + 20));
    Command(cmd::ID_DRAW_CUSTOMIZE);
    // The typed 60 is in the settings although button 2 closed the dialog, while the click on the
    // ellipse has been dropped.
    EXPECT_EQ(m_view->Settings().nNodeSize, 60u);
    EXPECT_EQ(m_view->Settings().bEllipse, 0);
    EXPECT_EQ(m_view->GetLineSize(), QSize(60 + 155, 60 + 20));
}

TEST_F(DisplayCommands, OnDemandTheWindowKeepsItsPictureUntilItIsRepainted) {
    Open(1, {1, 2, 3, 4, 5, 6, 7});
    const QImage before = OnScreen();
    // The later comparisons mean something only if the window starts out showing its current
    // layout.
    ASSERT_EQ(before, Painted());
    ScriptedSeam seam;
    seam.ExpectModal([](QDialog& dlg) {
        Ctl<QRadioButton>(dlg, 1029)->click(); // "On &demand"
        QLineEdit* size = Ctl<QLineEdit>(dlg, 1022);
        size->selectAll();
        QTest::keyClicks(size, "30");
        Ctl<QPushButton>(dlg, 1)->click();
    });
    Command(cmd::ID_DRAW_CUSTOMIZE);
    EXPECT_EQ(m_view->Settings().bOnDemand, 1);
    EXPECT_EQ(OnScreen(), before) << "the layout on closing does not repaint";

    const QSize total = m_view->GetTotalSize();
    Command(cmd::ID_DRAW_ZOOMIN);
    EXPECT_NE(m_view->GetTotalSize(), total);
    // The dialog's 30 plus one step is 35, the key side the test began with, but the gaps have
    // grown to 20 and 155, so the picture due is still a different one.
    EXPECT_EQ(m_view->GetLineSize(), QSize(35 + 20, 35 + 155));
    EXPECT_EQ(OnScreen(), before) << "Zoom In does not repaint";

    // update() only queues a paint; OnScreen() below must already show its result.
    m_view->viewport()->update(); // what Redraw does to the document's first view
    const QImage after = OnScreen();
    EXPECT_NE(after, before);
    EXPECT_EQ(after, Painted());
}

} // namespace
