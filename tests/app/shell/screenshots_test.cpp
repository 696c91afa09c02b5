// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures of the main window and of the shell's dialogs, for looking at them. Written only when
// KORVEL_SHOT_DIR names a folder; otherwise skipped.
#include "shell_fixture.h"
#include "dialog_scripts.h"

#include "command_ids.h"
#include "document/korvel_doc.h"
#include "history/tree_history.h"
#include "nodes/nod_int.h"
#include "shell/child_frame.h"
#include "shell/history_dock.h"
#include "shell/main_frame.h"
#include "view/korvel_view.h"


#include <QDir>
#include <QMdiArea>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QTest>

namespace shell_test {
namespace {

// Starts the program on freshly written trees, drives it with menu commands and scripted dialogs,
// and saves what it then looks like as PNG files in one folder. A dialog's script is queued before
// the call that opens the dialog, because a modal dialog is answered while that call is still
// running. Tests let the event loop run before a picture so that layout and painting are done.
// PictureScreenshots builds on the same folder and skip rule, adding generated keys and pictures
// read from the screen. Few results are checked; the pictures are meant for the eye.
class ScreenshotTest : public ShellTest {
protected:
    // An empty variable counts as unset. The skip leaves SetUp before the folder is made, and the
    // test body does not run, so no program is started.
    void SetUp() override {
        m_strFolder = qEnvironmentVariable("KORVEL_SHOT_DIR");
        if (m_strFolder.isEmpty()) GTEST_SKIP() << "KORVEL_SHOT_DIR is not set";
        QDir().mkpath(m_strFolder);
    }

    // The widget paints itself into the pixmap, so windows lying over it do not show. The suffix
    // of `name` selects the image format, and a failed save is reported without ending the test.
    void Save(QWidget& widget, const char* name) {
        const QString path = QDir(m_strFolder).filePath(QString::fromLatin1(name));
        EXPECT_TRUE(widget.grab().save(path)) << path.toStdString();
    }

    QString m_strFolder;
};

// A random run of 20 keys and three single inserts on a file's tree, then two undos: the
// History window beside the tree, and the Edit menu naming the next undo.
TEST_F(ScreenshotTest, HistoryAfterARandomRunAndTwoUndos) {
    const QString numbers = WriteTree(QStringLiteral("numbers.btr"), 0, {"40", "20", "60"});
    ASSERT_EQ(Start({numbers}), 1);
    Frame().resize(1100, 640);
    ShowActive();
    CKorvelDoc& doc = *Frame().GetActiveFrame()->GetDocument();
    // Shift is held only for this one command, which asks three dialogs in the order queued here.
    // The single inserts below run without it and ask for one number each.
    m_seam.SetShift(true);
    m_seam.ExpectModal(testing_seam::RandomNodes("20", 1039));
    m_seam.ExpectModal(testing_seam::PositiveNumber("1"));
    m_seam.ExpectModal(testing_seam::PositiveNumber("30"));
    Frame().OnCommand(cmd::ID_BTREE_INSERT);
    m_seam.SetShift(false);
    for (const char* v : {"42", "17", "99"}) {
        m_seam.ExpectModal(testing_seam::PositiveNumber(v));
        Frame().OnCommand(cmd::ID_BTREE_INSERT);
    }
    Frame().OnCommand(cmd::ID_EDIT_UNDO);
    Frame().OnCommand(cmd::ID_EDIT_UNDO);
    Frame().OnCommand(cmd::ID_EDIT_HISTORY);
    Frame().resizeDocks({Frame().GetHistoryDock()}, {560}, Qt::Horizontal);
    // Runs the event loop so that the new dock width is laid out and painted before the grab.
    QTest::qWait(50);
    Frame().OnIdle();
    // The random run counts as one step: 1 run + 3 inserts = 4, and two undos lead back to 2.
    EXPECT_EQ(doc.History().Current(), 2u);
    Save(Frame(), "history-after-random-run-and-two-undos.png");
    for (QMenu* menu : Frame().GetMenus(229)) {
        if (menu->title() != QStringLiteral("&Edit")) continue;
        // popup() returns at once, where exec() would block until the menu closed, so the open
        // menu can be grabbed. It takes screen coordinates, hence mapToGlobal.
        menu->popup(Frame().mapToGlobal(QPoint(60, 30)));
        QTest::qWait(50);
        Save(*menu, "menu-edit.png");
        menu->hide();
    }
}

TEST_F(ScreenshotTest, MainWindowWithTwoDocuments) {
    const QString numbers =
        WriteTree(QStringLiteral("numbers.btr"), 0, {"4", "2", "6", "1", "3", "5", "7", "9", "8"});
    const QString colours = WriteTree(
        QStringLiteral("colours.btr"), 1,
        {"#ff0000", "#00ff00", "#0000ff", "#ffff00", "#ff00ff", "#00ffff", "#808080", "#ff8000"},
        2);
    ASSERT_EQ(Start({numbers, colours}), 1);
    Frame().resize(1000, 700);
    ShowActive();
    Frame().GetMdiArea()->tileSubWindows();
    QTest::qWait(50);
    Frame().OnIdle();
    Save(Frame(), "main-window-two-documents.png");

    // Titles are compared whole, including the & that marks the access key.
    const std::pair<const char*, const char*> menus[] = {{"&File", "menu-file.png"},
                                                         {"&Btree", "menu-btree.png"},
                                                         {"&Draw", "menu-draw.png"},
                                                         {"&Window", "menu-window.png"}};
    for (QMenu* menu : Frame().GetMenus(229)) {
        for (const auto& [title, file] : menus) {
            if (menu->title() != QString::fromLatin1(title)) continue;
            menu->popup(Frame().mapToGlobal(QPoint(100, 30)));
            QTest::qWait(50);
            Save(*menu, file);
            menu->hide();
        }
    }
}

TEST_F(ScreenshotTest, Dialogs) {
    // A start without files asks for a new tree, so this script must be queued before Start.
    // Rejecting the dialog leaves the main window empty for the next picture.
    m_seam.ExpectModal([&](QDialog& dlg) {
        QTest::qWait(20);
        Save(dlg, "new-tree-dialog.png");
        dlg.reject();
    });
    ASSERT_EQ(Start({}), 1);
    Save(Frame(), "main-window-empty.png");
    m_seam.ExpectModal([&](QDialog& about) {
        QTest::qWait(20);
        Save(about, "about-dialog.png");
        about.reject(); // Explain
        about.accept();
    });
    // Queued before the command too, since this dialog opens from within About's script, ahead of
    // the accept() that closes About.
    m_seam.ExpectModal([&](QDialog& explain) {
        QTest::qWait(20);
        Save(explain, "explain-dialog.png");
        explain.accept();
    });
    Frame().OnCommand(cmd::ID_APP_ABOUT);
}

// The tree pictures: several windows, long keys, Fit to Window, the breadcrumb, the minimap.
class PictureScreenshots : public ScreenshotTest {
protected:
    // Gives keys from 1 to 99991 in a fixed, repeatable order. With the default step, i = 12 gives
    // 95029 and i = 13 wraps round: 102947 % 99991 + 1 = 2957. The + 1 keeps 0 out, and the 64-bit
    // product cannot overflow. As 99991 is prime, smaller counts give no duplicates unless the
    // step is a multiple of it.
    static QStringList Numbers(int count, std::uint32_t step = 7919) {
        QStringList keys;
        for (int i = 1; i <= count; ++i)
            keys.append(QString::number(std::uint64_t(i) * step % 99991 + 1));
        keys.removeDuplicates();
        return keys;
    }
    void StartWith(const QStringList& files) {
        ASSERT_EQ(Start(files), 1);
        Frame().resize(1200, 860);
        ShowActive();
        QTest::qWait(50);
    }
    // The screen as it is (a real display shows what every window last painted).
    void SaveScreen(const char* name) {
        QTest::qWait(100);
        Frame().OnIdle();
        // A second wait, so that anything OnIdle changed is painted before the screen is read.
        QTest::qWait(50);
        const QString path = QDir(m_strFolder).filePath(QString::fromLatin1(name));
        const QPixmap shot = Frame().screen()->grabWindow(Frame().winId());
        // Where the platform cannot read the screen the pixmap is null, and the frame's own
        // painting is saved instead.
        EXPECT_TRUE((shot.isNull() ? Frame().grab() : shot).save(path)) << path.toStdString();
    }
    CKorvelView& ActiveView() { return *ActiveFrame()->GetActiveView(); }
};

TEST_F(PictureScreenshots, ThreeTiledWindowsAfterSwitching) {
    StartWith({WriteTree(QStringLiteral("numbers.btr"), 0, Numbers(40), 2),
               WriteTree(QStringLiteral("colours.btr"), 1,
                         {"#ff0000", "#00ff00", "#0000ff", "#ffff00", "#ff00ff", "#00ffff",
                          "#808080", "#ff8000"},
                         1)});
    Frame().OnCommand(cmd::ID_WINDOW_NEW);
    ActiveView().OnRotate();
    ActiveView().OnZoomOut();
    Frame().OnCommand(cmd::ID_WINDOW_TILE_HORZ);
    // The window commands have consecutive ids. Each window is activated once, then the middle one
    // again, so the picture shows windows that were painted and afterwards lost activation.
    for (int i : {0, 1, 2, 1})
        Frame().OnCommand(cmd::ID_WINDOW_FIRST_CHILD + i);
    SaveScreen("17-three-tiled-windows.png");
}

TEST_F(PictureScreenshots, FiveAndTenDigitKeysAtTheDefaultSize) {
    // Lengths run from one digit to ten, up to 4294967295, the largest unsigned 32-bit value.
    StartWith({WriteTree(QStringLiteral("long.btr"), 0,
                         {"7", "12345", "65535", "4000000000", "4294967295", "987654"}, 2)});
    SaveScreen("17-five-and-ten-digit-keys.png");
}

TEST_F(PictureScreenshots, FitToWindowOn300Keys) {
    StartWith({WriteTree(QStringLiteral("k300.btr"), 0, Numbers(300, 37), 2)});
    ActiveFrame()->showMaximized();
    // Lets the maximized size take effect before the fit is asked for.
    QTest::qWait(50);
    Frame().OnCommand(cmd::ID_DRAW_FIT_WINDOW);
    SaveScreen("17-fit-to-window-300.png");
    ActiveView().OnRotate();
    // Turning changes the picture's proportions, so the fit is asked for again.
    Frame().OnCommand(cmd::ID_DRAW_FIT_WINDOW);
    SaveScreen("17-fit-to-window-300-vertical.png");
}

TEST_F(PictureScreenshots, BreadcrumbAfterTwoWalksDown) {
    StartWith({WriteTree(QStringLiteral("walk.btr"), 0, Numbers(60), 1)});
    ActiveFrame()->showMaximized();
    Frame().OnCommand(cmd::ID_WALK_DOWN);
    Frame().OnCommand(cmd::ID_WALK_RIGHT);
    Frame().OnCommand(cmd::ID_WALK_DOWN);
    SaveScreen("17-breadcrumb-two-walks-down.png");
}

TEST_F(PictureScreenshots, MinimapOn5000Keys) {
    // With step 13 the products end at 65000, below 99991, so the keys rise from 14 to 65001 and
    // all 5000 are distinct.
    StartWith({WriteTree(QStringLiteral("k5000.btr"), 0, Numbers(5000, 13), 2)});
    ActiveFrame()->showMaximized();
    Frame().OnCommand(cmd::ID_VIEW_MINIMAP);
    Frame().OnCommand(cmd::ID_WALK_DOWN);
    Frame().OnCommand(cmd::ID_WALK_RIGHT);
    Frame().OnCommand(cmd::ID_WALK_RIGHT);
    SaveScreen("17-minimap-5000.png");
}

} // namespace
} // namespace shell_test
