// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's size on a first start, and its geometry and dock layout remembered in the
// profile from one run to the next, beside a recent-file list whose format stays as it was.
#include "shell_fixture.h"

#include "command_ids.h"
#include "shell/history_dock.h"
#include "shell/main_frame.h"
#include "playback/steps_panel.h"

#include <QDockWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

namespace shell_test {
namespace {

// Each side is taken as two thirds rounded down, raised to 800 or 600, then cut to the screen. For
// 800 x 470 that gives 533 x 313, then 800 x 600, then 800 x 470; cutting before raising would let
// the window outgrow the screen.
TEST(InitialSize, TwoThirdsOfTheScreenAtLeastTheOldSizeNeverMoreThanTheScreen) {
    const struct {
        const char* name;
        QSize available;
        QSize expected;
    } rows[] = {
        {"a 1600 x 1000 screen", {1600, 1000}, {1066, 666}},
        {"a 4K screen", {3840, 2110}, {2560, 1406}},
        {"two thirds too small: the old 800 x 600", {1024, 700}, {800, 600}},
        {"a 1000-px screen at scale 2 keeps the status bar in sight", {800, 470}, {800, 470}},
        {"narrower than 800", {640, 900}, {640, 600}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(CMainFrame::InitialSize(row.available), row.expected) << row.name;
}

class WindowLayoutTest : public ShellTest {
protected:
    // Opens the settings file the application is started with. A QSettings cannot be copied, so it
    // is built directly in the return value.
    QSettings Profile() const { return {AppOptions().settingsFile, QSettings::IniFormat}; }

    // Ends the run before starting the next: ExitInstance writes the layout that the new start
    // reads. Pointers to the old frame and its docks are invalid afterwards, so tests fetch them
    // again. A failed ASSERT here leaves only this function, not the calling test.
    void Restart() {
        m_pApp->ExitInstance();
        m_pApp.reset();
        m_seam.ExpectModalCancel();
        ASSERT_EQ(Start({}), 1);
    }

    // Finds a dock by its object name, which must match exactly; findChild gives null for a name
    // that no dock has.
    QDockWidget* Dock(const char* name) {
        return Frame().findChild<QDockWidget*>(QLatin1String(name));
    }
};

TEST_F(WindowLayoutTest, AFirstStartFitsTheScreenItOpensOn) {
    m_seam.ExpectModalCancel();
    ASSERT_EQ(Start({}), 1);
    const QRect available = Frame().screen()->availableGeometry();
    EXPECT_EQ(Frame().size(), CMainFrame::InitialSize(available.size()));
    // The right size alone could still hang over an edge, so the position is checked too.
    EXPECT_TRUE(available.contains(Frame().geometry()));
}

TEST_F(WindowLayoutTest, TheNextStartHasTheSameGeometryAndDocks) {
    const QString tree = WriteTree(QStringLiteral("kept.btr"), 0, {"1", "2", "3"});
    ASSERT_EQ(Start({tree}), 1);
    ShowActive();
    // 700 is narrower than the 800 that InitialSize gives on any screen at least that wide, so a
    // start that ignored the profile would show there.
    Frame().setGeometry(QRect(QPoint(30, 40), QSize(700, 520)));
    Frame().OnCommand(cmd::ID_EDIT_HISTORY);
    Frame().OnCommand(cmd::ID_VIEW_HEAP_MAP);
    Frame().GetStepsPanel()->show(); // the films' panel, shown with the last one
    // Read back once the docks are open, so the comparison uses the geometry really in effect and
    // not the one asked for.
    const QRect before = Frame().geometry();
    const int historyWidth = Frame().GetHistoryDock()->width();

    Restart();
    EXPECT_EQ(Frame().geometry(), before);
    // isVisible() is false for every child of a hidden window, so the dock checks need the frame
    // shown first.
    Frame().show();
    EXPECT_TRUE(Frame().GetHistoryDock()->isVisible());
    EXPECT_EQ(Frame().GetHistoryDock()->width(), historyWidth);
    EXPECT_TRUE(Dock("heapMapDock")->isVisible());
    EXPECT_FALSE(Dock("minimap")->isVisible());
    // Panels that come with what they show start hidden again: no film yet, no questions.
    EXPECT_FALSE(Frame().GetStepsPanel()->isVisible());
    EXPECT_FALSE(Dock("predictPanel")->isVisible());

    // Closed again, the History window stays closed the time after.
    Frame().GetHistoryDock()->hide();
    // The heap map was left open, so this also shows that closing one dock does not lose the
    // other.
    Restart();
    Frame().show();
    EXPECT_FALSE(Frame().GetHistoryDock()->isVisible());
    EXPECT_TRUE(Dock("heapMapDock")->isVisible());
}

TEST_F(WindowLayoutTest, TheRecentFilesKeepTheirGroupAndEntriesBesideTheLayout) {
    const QString tree = WriteTree(QStringLiteral("listed.btr"), 0, {"7"});
    ASSERT_EQ(Start({tree}), 1);
    // The application is ended before the profile is opened, so the values checked are those it
    // left in the file.
    m_pApp->ExitInstance();
    m_pApp.reset();
    QSettings profile = Profile();
    EXPECT_EQ(profile.value(QStringLiteral("Recent File List/File1")).toString(), tree);
    EXPECT_FALSE(profile.value(QStringLiteral("Main Window/Geometry")).toByteArray().isEmpty());
    EXPECT_FALSE(profile.value(QStringLiteral("Main Window/Layout")).toByteArray().isEmpty());
}

TEST_F(WindowLayoutTest, ALayoutThatCannotBeReadLeavesTheFirstStartsWindow) {
    {
        // The inner block destroys the QSettings, which writes its values to the file before Start
        // reads them.
        QSettings profile = Profile();
        profile.setValue(QStringLiteral("Main Window/Geometry"), QByteArray("not a geometry"));
        // The g is no hex digit, so the escape ends at \x02 and the text follows as plain letters.
        profile.setValue(QStringLiteral("Main Window/Layout"), QByteArray("\x01\x02garbage"));
    }
    m_seam.ExpectModalCancel();
    ASSERT_EQ(Start({}), 1);
    Frame().show();
    EXPECT_EQ(Frame().size(), CMainFrame::InitialSize(Frame().screen()->availableGeometry().size()));
    EXPECT_FALSE(Frame().GetHistoryDock()->isVisible());
    EXPECT_FALSE(Frame().GetStepsPanel()->isVisible());
}

} // namespace
} // namespace shell_test
