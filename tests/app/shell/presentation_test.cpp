// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// View > Presentation (F11): the picture and the Steps panel alone, full screen, large keys and
// captions, every key still working; F11 again puts the window back exactly as it was.
#include "dialog_scripts.h"
#include "shell_fixture.h"

#include "command_ids.h"
#include "playback/film_view.h"
#include "playback/steps_panel.h"
#include "shell/child_frame.h"
#include "shell/main_frame.h"
#include "shell/presentation.h"
#include "view/korvel_view.h"

#include <QDockWidget>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

namespace shell_test {
namespace {

class PresentationTest : public ShellTest {
protected:
    void SetUp() override {
        ASSERT_EQ(Start({WriteTree(QStringLiteral("tree.btr"), 0, {"10", "20", "30", "40", "50"})}),
                  1);
        Frame().resize(1000, 760);
        ShowActive();
    }
    playback::StepsPanel& Panel() { return *Frame().GetStepsPanel(); }
    CKorvelView& View() { return *ActiveFrame()->GetActiveView(); }
    void Key(Qt::Key key) {
        QTest::keyClick(View().viewport(), key);
        QCoreApplication::processEvents();
    }

    // What leaving must give back, as the user sees it.
    struct Seen {
        QRect geometry;
        Qt::WindowStates state;
        QStringList shownDocks;
        bool toolBar, menuBar, statusBar;
        QRect child;
        DisplaySettings settings;
        bool operator==(const Seen&) const = default;
    };
    Seen Look() {
        Seen seen{Frame().geometry(),        Frame().windowState(), {}, false, false, false,
                  ActiveFrame()->geometry(), View().Settings()};
        for (QDockWidget* dock : Frame().findChildren<QDockWidget*>())
            if (dock->isVisible()) seen.shownDocks.append(dock->objectName());
        seen.shownDocks.sort();
        seen.toolBar = Frame().findChild<QToolBar*>(QStringLiteral("toolbar"))->isVisible();
        seen.menuBar = Frame().menuBar()->isVisible();
        seen.statusBar = Frame().statusBar()->isVisible();
        return seen;
    }
};

TEST_F(PresentationTest, F11ShowsThePictureAndTheStepsAloneAndF11AgainPutsAllBack) {
    Frame().OnCommand(cmd::ID_EDIT_HISTORY); // a dock that presentation hides
    m_seam.ExpectModal(testing_seam::PositiveNumber(QStringLiteral("60")));
    Frame().OnCommand(cmd::ID_BTREE_INSERT);
    QCoreApplication::processEvents();
    Frame().OnCommand(cmd::ID_STEPS_PLAY); // paused mid-film
    ASSERT_FALSE(Panel().IsPlaying());
    const Seen before = Look();
    ASSERT_TRUE(before.shownDocks.contains("stepsPanel"));
    ASSERT_TRUE(before.toolBar && before.menuBar && before.statusBar);

    Key(Qt::Key_F11);
    ASSERT_TRUE(Frame().GetPresentation().IsOn());
    EXPECT_TRUE(Frame().isFullScreen());
    const Seen on = Look();
    EXPECT_EQ(on.shownDocks, QStringList{"stepsPanel"});
    EXPECT_FALSE(on.toolBar || on.menuBar || on.statusBar);
    EXPECT_TRUE(ActiveFrame()->isMaximized());
    EXPECT_GE(View().Settings().nNodeSize, Presentation::PresentedKeySide)
        << "a small tree is drawn with large keys";
    EXPECT_TRUE(Panel().IsPresenting());
    Frame().OnIdle(); // the view fitted itself again as the window grew
    EXPECT_EQ(Panel().View()->Settings(), View().Settings()) << "the film follows the view";

    // The same keys as ever: the steps, Esc as Redraw (which shows the film's end).
    const int frame = Panel().Frame();
    Key(Qt::Key_PageDown);
    EXPECT_EQ(Panel().Frame(), frame + 1);
    Key(Qt::Key_Escape);
    EXPECT_TRUE(Frame().GetPresentation().IsOn()) << "Esc stays Redraw";
    EXPECT_EQ(Panel().Frame(), int(Panel().Log().size()));

    Key(Qt::Key_F11);
    EXPECT_FALSE(Frame().GetPresentation().IsOn());
    EXPECT_FALSE(Panel().IsPresenting());
    const Seen after = Look();
    EXPECT_EQ(after.geometry, before.geometry);
    EXPECT_EQ(after.state, before.state);
    EXPECT_EQ(after.shownDocks, before.shownDocks);
    EXPECT_EQ(after.child, before.child);
    EXPECT_TRUE(after.settings == before.settings) << "the view's own key size again";
    EXPECT_TRUE(after.toolBar && after.menuBar && after.statusBar);
}

} // namespace
} // namespace shell_test
