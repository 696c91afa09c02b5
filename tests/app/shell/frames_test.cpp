// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Document windows: New Window and the window titles, the Window menu's list, closing windows and
// documents, Exit, the lock item's text, dropped files and the recent-file list.
#include "shell_fixture.h"

#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "platform/doc_manager.h"
#include "shell/child_frame.h"
#include "command_ids.h"
#include "shell/main_frame.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QUrl>

namespace shell_test {
namespace {

using namespace cmd;

// Drives a main frame holding one small tree document through its commands, menu actions, window
// closes and posted-in events, and checks the windows, titles, documents and menus that result.
// SetUp opens the file, and the tests then reach the document through the frame list or the active
// frame. Questions and dialogs are answered by a script in m_seam, so an answer has to be queued
// before the step that raises the question. Menu and action states are read after an explicit
// update, as no user opens a menu here.
class FramesTest : public ShellTest {
protected:
    void SetUp() override {
        m_path = WriteTree(QStringLiteral("t.btr"), 0, {"1", "2", "3"});
        ASSERT_EQ(Start({m_path}), 1);
    }

    // The titles come raw, in the order of Frames(). They keep Qt's "[*]" placeholder, the spot
    // where Qt draws the modified mark, so it stands in the expected strings of unmodified
    // documents too.
    QStringList Titles() {
        QStringList titles;
        for (CChildFrame* frame : Frames())
            titles.append(frame->windowTitle());
        return titles;
    }

    // Searches the menus of resource 229, the set in use while a document is open; the title must
    // match with its ampersand. Gives null when none matches, so callers check before use.
    QMenu* WindowMenu() {
        for (QMenu* menu : Frame().GetMenus(229))
            if (menu->title() == QStringLiteral("&Window")) return menu;
        return nullptr;
    }

    // Kept so that the recent-file test can tell which entry remains.
    QString m_path;
};

TEST_F(FramesTest, NewWindowShowsTheDocumentTwiceWithNumberedTitles) {
    // Starting has already shown a view, so only the increase from here on counts.
    const int displayDialogs = m_nDisplayDialogs;
    ASSERT_TRUE(Frame().OnCommand(ID_WINDOW_NEW));
    EXPECT_EQ(m_nDisplayDialogs, displayDialogs + 1); // the new view's first update
    ASSERT_EQ(Frames().size(), 2);
    EXPECT_EQ(Frames().at(0)->GetDocument(), Frames().at(1)->GetDocument());
    EXPECT_NE(Frames().at(0)->GetActiveView(), Frames().at(1)->GetActiveView());
    EXPECT_EQ(Titles(), (QStringList{"t.btr:1[*]", "t.btr:2[*]"}));
    EXPECT_EQ(ActiveFrame(), Frames().at(1));

    // With one window left the number goes as well: "t.btr:1" becomes "t.btr" again.
    Frames().at(1)->close();
    EXPECT_EQ(Titles(), (QStringList{"t.btr[*]"}));
    EXPECT_EQ(App().GetDocManager().Documents().size(), 1); // one window closed, not the document
}

TEST_F(FramesTest, WindowMenuListsTheWindowsAndActivatesTheChosenOne) {
    Frame().OnCommand(ID_WINDOW_NEW);
    QMenu* menu = WindowMenu();
    ASSERT_TRUE(menu);
    // Sent by hand in place of opening the menu; Qt emits this signal just before a menu shows.
    emit menu->aboutToShow();
    EXPECT_EQ(MenuTexts(menu->actions()),
              (QStringList{"&New Window", "&Cascade", "&Tile", "-", "&1 t.btr:1", "&2 t.btr:2"}));
    // The second window is the active one, since New Window has just made it.
    EXPECT_TRUE(menu->actions().last()->isChecked());
    // Three commands and the "-" entry take indexes 0 to 3, so index 4 is the first window.
    menu->actions().at(4)->trigger();
    EXPECT_EQ(ActiveFrame(), Frames().at(0));

    EXPECT_TRUE(Frame().OnCommand(ID_WINDOW_CASCADE));
    EXPECT_TRUE(Frame().OnCommand(ID_WINDOW_TILE_HORZ));
    EXPECT_EQ(Frames().size(), 2);
}

TEST_F(FramesTest, ClosingTheLastWindowOfAModifiedDocumentAsksToSave) {
    CKorvelDoc* doc = ActiveFrame()->GetDocument();
    doc->SetModifiedFlag(true);
    // The modified state is held by the window's flag, not by the title text, which stays the
    // same.
    EXPECT_EQ(ActiveFrame()->windowTitle(), QStringLiteral("t.btr[*]"));
    EXPECT_TRUE(ActiveFrame()->isWindowModified());

    // Cancel refuses the close: close() returns false and the window stays.
    m_seam.AnswerMessage(platform::IDCANCEL);
    EXPECT_FALSE(ActiveFrame()->close());
    EXPECT_EQ(Frames().size(), 1);
    ASSERT_EQ(m_seam.Messages().size(), 1u);
    EXPECT_EQ(m_seam.Messages()[0].text, QStringLiteral("Save changes to t.btr?"));

    // No drops the changes, and with its last window the document goes too.
    m_seam.AnswerMessage(platform::IDNO);
    ActiveFrame()->close();
    EXPECT_TRUE(Frames().isEmpty());
    EXPECT_TRUE(App().GetDocManager().Documents().isEmpty());
    // Lets pending events run before the frame is checked for its state without documents: menu
    // 228 and the bare program name.
    QApplication::processEvents();
    EXPECT_EQ(Frame().GetMenuResource(), 228);
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Korvel"));
}

TEST_F(FramesTest, CloseCommandClosesEveryWindowOfTheDocument) {
    Frame().OnCommand(ID_WINDOW_NEW);
    ASSERT_EQ(Frames().size(), 2);
    EXPECT_TRUE(Frame().OnCommand(ID_FILE_CLOSE));
    EXPECT_TRUE(Frames().isEmpty());
    EXPECT_TRUE(App().GetDocManager().Documents().isEmpty());
}

TEST_F(FramesTest, ExitAsksToSaveModifiedDocumentsAndCancelKeepsEverything) {
    ActiveFrame()->GetDocument()->SetModifiedFlag(true);
    m_seam.AnswerMessage(platform::IDCANCEL);
    Frame().OnCommand(ID_APP_EXIT);
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_EQ(Frames().size(), 1);

    m_seam.AnswerMessage(platform::IDNO);
    Frame().OnCommand(ID_APP_EXIT);
    EXPECT_FALSE(Frame().isVisible());
    EXPECT_TRUE(App().GetDocManager().Documents().isEmpty());
    // One question for each attempt to exit, the cancelled one included.
    EXPECT_EQ(m_seam.Messages().size(), 2u);
}

TEST_F(FramesTest, LockItemNamesWhatTheCommandWillDo) {
    Frame().UpdateCommandUI(ID_BTREE_LOCK);
    EXPECT_EQ(Frame().GetAction(ID_BTREE_LOCK)->text(), QStringLiteral("&Lock\tTab"));
    CKorvelTree* tree = ActiveFrame()->GetDocument()->m_pTree;
    tree->Lock();
    Frame().UpdateCommandUI(ID_BTREE_LOCK);
    EXPECT_EQ(Frame().GetAction(ID_BTREE_LOCK)->text(), QStringLiteral("Un&lock\tTab"));
    // Balances the Lock() above, so the tree is not left locked when the test ends.
    tree->Unlock();
}

TEST_F(FramesTest, CommandsWithoutHandlerAreDisabledAndViewTogglesAreChecked) {
    Frame().OnCommand(ID_FILE_CLOSE);
    // The idle pass refreshes the actions after the close, when Save and Insert have no document
    // to act on.
    Frame().OnIdle();
    EXPECT_FALSE(Frame().GetAction(ID_FILE_SAVE)->isEnabled());
    EXPECT_FALSE(Frame().GetAction(ID_BTREE_INSERT)->isEnabled());
    EXPECT_TRUE(Frame().GetAction(ID_FILE_NEW)->isEnabled());
    EXPECT_TRUE(Frame().GetAction(ID_BTREE_STATISTIC)->isEnabled());

    // A child widget counts as visible only while its window is shown; without this the toolbar
    // would read as hidden from the start.
    Frame().show();
    Frame().UpdateCommandUI(ID_VIEW_TOOLBAR);
    EXPECT_TRUE(Frame().GetAction(ID_VIEW_TOOLBAR)->isChecked());
    Frame().GetAction(ID_VIEW_TOOLBAR)->trigger();
    auto* toolbar = Frame().findChild<QToolBar*>(QStringLiteral("toolbar"));
    EXPECT_FALSE(toolbar->isVisible());
    Frame().UpdateCommandUI(ID_VIEW_TOOLBAR);
    EXPECT_FALSE(Frame().GetAction(ID_VIEW_TOOLBAR)->isChecked());
    Frame().GetAction(ID_VIEW_STATUS_BAR)->trigger();
    EXPECT_FALSE(Frame().statusBar()->isVisible());
}

TEST_F(FramesTest, PrintGoesToTheViewAndPrintSetupToTheApplication) {
    QStringList dialogs;
    // Notes the real class and title of each dialog, then rejects it so that nothing is printed.
    // It is queued twice, once for each command below.
    const auto record = [&](QDialog& dlg) {
        dialogs.append(QString::fromLatin1(dlg.metaObject()->className()) + QLatin1Char(' ') +
                       dlg.windowTitle());
        dlg.reject();
    };
    m_seam.ExpectModal(record);
    m_seam.ExpectModal(record);
    EXPECT_TRUE(Frame().OnCommand(ID_FILE_PRINT));
    EXPECT_TRUE(Frame().OnCommand(ID_FILE_PRINT_SETUP));
    // Print Setup is a print dialog too, one that chooses the printer without printing.
    ASSERT_EQ(dialogs.size(), 2);
    EXPECT_TRUE(dialogs[0].startsWith(QStringLiteral("QPrintDialog"))) << dialogs[0].toStdString();
    EXPECT_EQ(dialogs[1], QStringLiteral("QPrintDialog Print Setup"));
}

TEST_F(FramesTest, DroppedFilesOpen) {
    const QString other = WriteTree(QStringLiteral("dropped.btr"), 1, {"#00ff00"});
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(other)});
    // The events hold only a pointer to the mime data, which therefore has to outlive both sends.
    // In a real drag, Qt delivers the drop only where the drag was accepted.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Frame(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Frame(), &drop);
    ASSERT_EQ(Frames().size(), 2);
    EXPECT_EQ(ActiveFrame()->GetDocument()->GetPathName(), other);
}

TEST_F(FramesTest, RecentFilesOpenAndAFileThatIsGoneLeavesTheList) {
    const QString gone = WriteTree(QStringLiteral("gone.btr"), 0, {"9"});
    App().OpenDocumentFile(gone);
    // Closes only gone.btr; t.btr stays open for the last step.
    Frame().OnCommand(ID_FILE_CLOSE);
    ASSERT_EQ(App().GetRecentFileList().GetSize(), 2);
    EXPECT_EQ(App().GetRecentFileList().GetPath(0), gone);
    // Two entries fill the first two items, so the item at offset 1 shows and the one at offset 2
    // stays hidden.
    EXPECT_TRUE(Frame().GetAction(ID_FILE_MRU_FILE1 + 1)->isVisible());
    EXPECT_FALSE(Frame().GetAction(ID_FILE_MRU_FILE1 + 2)->isVisible());

    QFile::remove(gone);
    Frame().OnCommand(ID_FILE_MRU_FILE1); // reports the missing file
    ASSERT_EQ(m_seam.Messages().size(), 1u);
    ASSERT_EQ(App().GetRecentFileList().GetSize(), 1);
    // With the missing file dropped, t.btr moves up from index 1 to 0, and the same command now
    // means that file.
    EXPECT_EQ(App().GetRecentFileList().GetPath(0), m_path);

    Frame().OnCommand(ID_FILE_MRU_FILE1); // the open document's window comes forward
    EXPECT_EQ(Frames().size(), 1);
}

} // namespace
} // namespace shell_test
