// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up: the command line, the new document before the main window, failures that end the
// program, and a second start handing its files to the first.
#include "shell_fixture.h"

#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "document/tree_type_dlg.h"
#include "platform/doc_manager.h"
#include "platform/file_io.h"
#include "shell/child_frame.h"
#include "shell/instance_channel.h"
#include "shell/main_frame.h"
#include "stats/statistic_dlg.h"
#include "view/breadcrumb.h"
#include "view/korvel_view.h"
#include "view/minimap.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <QUuid>
#include <thread>

#include <cstdio>
#include <unistd.h>

namespace shell_test {
namespace {

using StartupTest = ShellTest;

TEST_F(StartupTest, NoArgumentShowsTheNewTreeDialogBeforeTheWindowAndCancelLeavesAnEmptyFrame) {
    bool frameHidden = false;
    // The script runs inside Start, while the dialog is up, so the frame's visibility has to be
    // sampled here; after Start the window is already shown. The captured local outlives the call.
    m_seam.ExpectModal([&](QDialog& dlg) {
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("B Tree Type"));
        frameHidden = !App().GetMainFrame()->isVisible();
        dlg.reject();
    });
    ASSERT_EQ(Start({}), 1);
    EXPECT_TRUE(frameHidden);
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_TRUE(Frames().isEmpty());
    EXPECT_TRUE(App().GetDocManager().Documents().isEmpty());
    // 228 is the menu without a document; with one open, the next test expects 229.
    EXPECT_EQ(Frame().GetMenuResource(), 228);
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Korvel"));
}

TEST_F(StartupTest, NoArgumentWithOkOpensBTree1InItsWindow) {
    // The dialog object is global and holds the choices, so they are set before the start and the
    // script only has to press OK. The order text "3" comes back as Ord() == 3.
    g_dlgTreeType.m_nImpl = 1;
    g_dlgTreeType.m_nNodType = 0;
    g_dlgTreeType.m_strOrder = QStringLiteral("3");
    m_seam.ExpectModalOk();
    ASSERT_EQ(Start({}), 1);
    ASSERT_EQ(Frames().size(), 1);
    CKorvelDoc* doc = Frames().first()->GetDocument();
    EXPECT_EQ(doc->GetTitle(), QStringLiteral("BTree1"));
    EXPECT_EQ(doc->m_pTree->Ord(), 3u);
    // windowTitle() returns Qt's modified-mark placeholder "[*]" unexpanded; the main frame's
    // title carries none.
    EXPECT_EQ(Frames().first()->windowTitle(), QStringLiteral("BTree1[*]"));
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Korvel - BTree1"));
    EXPECT_EQ(Frame().GetMenuResource(), 229);
    // The global dialog outlives this test, so the order goes back to "1" for the tests that
    // follow in the same process.
    g_dlgTreeType.m_strOrder = QStringLiteral("1");
}

TEST_F(StartupTest, TreeFileArgumentOpensItWithoutDialog) {
    const QString path = WriteTree(QStringLiteral("numbers.btr"), 0, {"4", "2", "6", "1", "3"});
    ASSERT_EQ(Start({path}), 1);
    // Opening the view does run "Display features", but the fixture answers that before the script
    // sees it, so the script's count stays at 0.
    EXPECT_EQ(m_seam.ModalRuns(), 0);
    ASSERT_EQ(Frames().size(), 1);
    CKorvelDoc* doc = Frames().first()->GetDocument();
    EXPECT_EQ(doc->GetTitle(), QStringLiteral("numbers.btr"));
    EXPECT_EQ(doc->m_pTree->Card(), 5u);
    EXPECT_FALSE(doc->IsModified());
    ASSERT_EQ(App().GetRecentFileList().GetSize(), 1);
    EXPECT_EQ(App().GetRecentFileList().GetPath(0), path);
}

// A window is laid out once before its first paint: its activation lays it out, and neither its
// first update nor the "Display features" dialog cancelled does it again. The hidden minimap
// reads nothing of the tree until it is shown.
TEST_F(StartupTest, EachNewWindowIsLaidOutOnceAndTheHiddenMinimapReadsNothing) {
    const QString path = WriteTree(QStringLiteral("numbers.btr"), 0, {"4", "2", "6", "1", "3"});
    ASSERT_EQ(Start({path}), 1);
    ShowActive();
    CKorvelView* first = ActiveFrame()->GetActiveView();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(first));
    // Delivers the events still queued after exposure, so that a second layout, if one were
    // requested, would show in the count.
    QCoreApplication::processEvents();
    EXPECT_EQ(first->LayoutsMade(), 1u);
    EXPECT_EQ(first->Breadcrumb()->Crumbs(), QStringList{QStringLiteral("Root 2")});
    EXPECT_TRUE(Frame().GetMinimap()->Map().pages.empty());

    ASSERT_TRUE(Frame().OnCommand(cmd::ID_WINDOW_NEW));
    CKorvelView* second = ActiveFrame()->GetActiveView();
    ASSERT_NE(second, first);
    QCoreApplication::processEvents();
    EXPECT_EQ(second->LayoutsMade(), 1u);
    // One dialog for the view opened at start-up and one for the new window.
    EXPECT_EQ(m_nDisplayDialogs, 2);

    ASSERT_TRUE(Frame().OnCommand(cmd::ID_VIEW_MINIMAP));
    QCoreApplication::processEvents();
    // The map was empty above; showing the minimap is what fills it, with one entry for each page
    // of the tree.
    EXPECT_EQ(Frame().GetMinimap()->Map().pages.size(), first->GetDocument()->m_pTree->NoPages())
        << "read once shown";
}

TEST_F(StartupTest, SeveralFileArgumentsOpenEachInOrder) {
    const QString a = WriteTree(QStringLiteral("a.btr"), 0, {"1"});
    // Node type 1 takes a colour as its key text, so the two files also differ in the type of
    // their keys.
    const QString b = WriteTree(QStringLiteral("b.btr"), 1, {"#ff0000"});
    ASSERT_EQ(Start({a, b}), 1);
    ASSERT_EQ(Frames().size(), 2);
    EXPECT_EQ(Frames().at(0)->GetDocument()->GetTitle(), QStringLiteral("a.btr"));
    EXPECT_EQ(Frames().at(1)->GetDocument()->GetTitle(), QStringLiteral("b.btr"));
    EXPECT_EQ(ActiveFrame(), Frames().at(1));
}

TEST_F(StartupTest, AFileNameThatIsNoUtf8OpensUnderItsOwnBytes) {
    // In UTF-8 the byte E9 opens a three-byte sequence, but here "t" and "." follow it, so the
    // name is invalid. The hex escapes end where they should because neither of those characters
    // is a hex digit.
    const QByteArray bytes = QFile::encodeName(m_dir.path()) + "/\xE9t\xE9.btr";
    const QString written = WriteTree(QStringLiteral("plain.btr"), 0, {"4", "2"});
    // WriteTree takes a QString, so the file is written under a plain name first and then renamed
    // with raw bytes.
    ASSERT_EQ(::rename(QFile::encodeName(written).constData(), bytes.constData()), 0);
    ASSERT_EQ(Start({platform::DecodeFileName(bytes)}), 1);
    ASSERT_EQ(Frames().size(), 1);
    // Decoding the argument and encoding the document's path again must give the same bytes, or
    // saving would go to another name.
    EXPECT_EQ(platform::EncodeFileName(Frames().first()->GetDocument()->GetPathName()), bytes);
    EXPECT_EQ(::unlink(bytes.constData()), 0); // QTemporaryDir cannot spell it
}

TEST_F(StartupTest, MissingFileReportsTheErrorAndEnds) {
    const QString missing = m_dir.filePath(QStringLiteral("missing.btr"));
    // The start fails with 0, yet the main frame exists by then, which is why Frame() can still be
    // asked below whether it is visible.
    EXPECT_EQ(Start({missing}), 0);
    EXPECT_NE(App().GetExitCode(), 0);
    ASSERT_EQ(m_seam.Messages().size(), 1u);
    EXPECT_TRUE(m_seam.Messages()[0].text.contains(QStringLiteral("missing.btr")));
    EXPECT_FALSE(Frame().isVisible());
}

TEST_F(StartupTest, BadCommandLinesEndWithTheUsage) {
    const struct {
        const char* name;
        QStringList arguments;
    } rows[] = {
        {"unknown option", {"--frobnicate"}},
        {"print without a file", {"--print"}},
        {"print-to without a printer", {"--print-to"}},
        {"print with two files", {"--print", "a.btr", "b.btr"}},
    };
    for (const auto& row : rows) {
        CKorvelApp::Options options = AppOptions();
        // Each row needs a fresh application, since InitInstance ends in failure every time; the
        // fixture's own m_pApp stays empty.
        RecordingApp app(options);
        // The seam keeps its messages from row to row, so each row is measured against the count
        // before it: exactly one more.
        const size_t before = m_seam.Messages().size();
        EXPECT_EQ(app.InitInstance(row.arguments), 0) << row.name;
        EXPECT_NE(app.GetExitCode(), 0) << row.name;
        ASSERT_EQ(m_seam.Messages().size(), before + 1) << row.name;
        EXPECT_TRUE(m_seam.Messages().back().text.contains(QStringLiteral("Usage: korvel")))
            << row.name;
        app.ExitInstance();
    }
}

TEST_F(StartupTest, PrintToAnUnknownPrinterEndsWithoutADialog) {
    const QString path = WriteTree(QStringLiteral("p.btr"), 0, {"1", "2"});
    EXPECT_EQ(Start({"--print-to", "no-such-printer", path}), 0);
    EXPECT_EQ(App().GetExitCode(), 1);
    EXPECT_TRUE(m_seam.Messages().empty());
    // Neither count can be negative, so a sum of 0 rules out both a scripted dialog and a view's
    // own dialog.
    EXPECT_EQ(m_seam.ModalRuns() + m_nDisplayDialogs, 0);
    EXPECT_TRUE(App().GetDocManager().Documents().isEmpty());
    EXPECT_FALSE(Frame().isVisible());
}

TEST_F(StartupTest, StatisticDialogExistsHiddenWithItsSliderRanges) {
    // Without arguments the start asks for a new tree; Cancel is enough here, as the statistic
    // dialog needs no document.
    m_seam.ExpectModalCancel();
    ASSERT_EQ(Start({}), 1);
    CStatisticDlg* dlg = App().GetStatisticDlg();
    ASSERT_TRUE(dlg);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Statistic"));
    EXPECT_EQ(dlg->parentWidget(), &Frame());
    EXPECT_EQ(dlg->SmallSlider()->minimum(), 1);
    EXPECT_EQ(dlg->SmallSlider()->maximum(), 9);
    EXPECT_EQ(dlg->BigSlider()->minimum(), 1);
    EXPECT_EQ(dlg->BigSlider()->maximum(), 5);
    EXPECT_EQ(dlg->SmallSlider()->value(), 1);
    EXPECT_EQ(dlg->BigSlider()->value(), 1);
}

TEST_F(StartupTest, RecentFilesSurviveTheNextStart) {
    const QString path = WriteTree(QStringLiteral("kept.btr"), 0, {"7"});
    ASSERT_EQ(Start({path}), 1);
    // Same order as in the fixture's destructor: ExitInstance, then destruction. With m_pApp
    // empty, the next Start makes a second application on the same profile.ini, and the list has
    // to come back from there.
    m_pApp->ExitInstance();
    m_pApp.reset();

    m_seam.ExpectModalCancel();
    ASSERT_EQ(Start({}), 1);
    ASSERT_EQ(App().GetRecentFileList().GetSize(), 1);
    EXPECT_EQ(App().GetRecentFileList().GetPath(0), path);
    // The menu item puts the mnemonic digit before the path, so the first entry reads "&1 " and
    // then the file.
    EXPECT_EQ(Frame().GetAction(57616)->text(), QStringLiteral("&1 ") + path);
}

// A second start runs on another thread here: its hand-over blocks until the first answers from
// its event loop.
TEST_F(StartupTest, SecondStartHandsItsFilesToTheRunningInstance) {
    // The random part keeps the name apart from that of any other run on the machine.
    const QString name = m_dir.filePath(
        QStringLiteral("instance-%1").arg(QUuid::createUuid().toString(QUuid::Id128)));
    CKorvelApp::Options options = AppOptions();
    options.singleInstance = true;
    options.instanceName = name;
    // Set before Start, because App() would otherwise create an object with singleInstance off.
    m_pApp = std::make_unique<RecordingApp>(options);
    m_seam.ExpectModalCancel();
    ASSERT_EQ(Start({}), 1);

    const QString path = WriteTree(QStringLiteral("handed.btr"), 0, {"5", "6"});
    // -1 means no answer yet, 0 refused and 1 accepted; the loop below waits for the value to
    // leave -1.
    std::atomic<int> handed{-1};
    std::thread second([&] { handed = InstanceChannel(name).HandOff({path}) ? 1 : 0; });
    // Joining at once would deadlock: the thread waits for an answer that only this event loop can
    // give. Each turn handles events for at most 20 ms before the flag is read again.
    while (handed < 0)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    second.join();
    // One more turn for work the hand-over may have left queued, before the windows are counted.
    QApplication::processEvents();

    EXPECT_EQ(handed, 1);
    ASSERT_EQ(Frames().size(), 1);
    EXPECT_EQ(Frames().first()->GetDocument()->GetPathName(), path);
}

TEST_F(StartupTest, NoRunningInstanceMeansAStartOfItsOwn) {
    const QString name = m_dir.filePath(QStringLiteral("nobody"));
    // Nobody listens under this name, so the hand-over fails and x.btr need not exist. The start
    // below uses the same name and must open its file itself.
    EXPECT_FALSE(InstanceChannel(name).HandOff({m_dir.filePath(QStringLiteral("x.btr"))}, 500));

    CKorvelApp::Options options = AppOptions();
    options.singleInstance = true;
    options.instanceName = name;
    m_pApp = std::make_unique<RecordingApp>(options);
    const QString path = WriteTree(QStringLiteral("own.btr"), 0, {"1"});
    ASSERT_EQ(Start({path}), 1);
    EXPECT_EQ(Frames().size(), 1);
}

} // namespace
} // namespace shell_test
