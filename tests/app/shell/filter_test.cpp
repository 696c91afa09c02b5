// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main frame's command filter: nothing but Statistic while a benchmark run is wanted or
// active, whichever way the command comes; and the copy source that New records.
#include "shell_fixture.h"

#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "platform/doc_manager.h"
#include "shell/child_frame.h"
#include "command_ids.h"
#include "shell/command_table.h"
#include "shell/main_frame.h"
#include "platform/run_flags.h"
#include "stats/statistic_dlg.h"

#include <QAction>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace shell_test {
namespace {

using namespace cmd;

class FilterTest : public ShellTest {
protected:
    void SetUp() override {
        m_path = WriteTree(QStringLiteral("t.btr"), 0, {"1", "2", "3"});
        ASSERT_EQ(Start({m_path}), 1);
        App().m_bRecording = true;
    }

    QString m_path;
};

TEST_F(FilterTest, OnlyStatisticPassesWhileARunIsActiveOrWanted) {
    for (std::atomic<int>* flag : {&g_bWorkerActive, &g_bRunRequested}) {
        *flag = 1;
        for (const CommandInfo& info : Commands()) {
            App().m_received.clear();
            const bool handled = Frame().OnCommand(info.id);
            EXPECT_EQ(handled, info.id == ID_BTREE_STATISTIC) << info.id;
            const std::vector<int> expected =
                info.id == ID_BTREE_STATISTIC ? std::vector<int>{info.id} : std::vector<int>{};
            EXPECT_EQ(App().m_received, expected) << info.id;
        }
        // The window list's items are commands too.
        EXPECT_FALSE(Frame().OnCommand(ID_WINDOW_FIRST_CHILD));
        *flag = 0;
    }
    EXPECT_EQ(Frames().size(), 1);
}

TEST_F(FilterTest, MenuItemsAndToolbarButtonsAreRefusedDuringARun) {
    for (const CommandInfo& info : Commands())
        Frame().UpdateCommandUI(info.id); // all enabled by the recording application
    g_bWorkerActive = 1;
    Frame().GetAction(ID_FILE_NEW)->trigger();
    Frame().GetAction(ID_APP_EXIT)->trigger();
    auto* toolbar = Frame().findChild<QToolBar*>(QStringLiteral("toolbar"));
    QTest::mouseClick(toolbar->widgetForAction(Frame().GetAction(ID_BTREE_INSERT)), Qt::LeftButton);
    QTest::mouseClick(toolbar->widgetForAction(Frame().GetAction(ID_BTREE_STATISTIC)),
                      Qt::LeftButton);
    Frame().GetAction(ID_BTREE_STATISTIC)->trigger();
    EXPECT_EQ(App().m_received, (std::vector<int>{ID_BTREE_STATISTIC, ID_BTREE_STATISTIC}));
}

TEST_F(FilterTest, StatisticShowsTheDialogDuringARun) {
    App().m_bRecording = false;
    g_bWorkerActive = 1;
    EXPECT_TRUE(Frame().OnCommand(ID_BTREE_STATISTIC));
    EXPECT_TRUE(App().GetStatisticDlg()->isVisible());
    g_bWorkerActive = 0;
    App().GetStatisticDlg()->SendCommand(CStatisticDlg::IDC_CLOSE);
    EXPECT_FALSE(App().GetStatisticDlg()->isVisible());
}

TEST_F(FilterTest, NewRecordsTheActiveTreeOnlyWhileShiftIsHeld) {
    CKorvelTree* active = ActiveFrame()->GetDocument()->m_pTree;
    g_pCopySource = active;
    Frame().OnCommand(ID_FILE_NEW);
    EXPECT_EQ(g_pCopySource, nullptr);

    m_seam.SetShift(true);
    Frame().OnCommand(ID_FILE_NEW);
    EXPECT_EQ(g_pCopySource, active);
    EXPECT_EQ(App().m_received, (std::vector<int>{ID_FILE_NEW, ID_FILE_NEW}));

    // Any other command leaves it as it is.
    Frame().OnCommand(ID_FILE_OPEN);
    EXPECT_EQ(g_pCopySource, active);
}

TEST_F(FilterTest, ShiftNewWithoutADocumentCopiesNothing) {
    App().m_bRecording = false;
    Frame().OnCommand(ID_FILE_CLOSE);
    ASSERT_TRUE(Frames().isEmpty());
    App().m_bRecording = true;
    g_pCopySource = reinterpret_cast<CKorvelTree*>(this); // any stale value
    m_seam.SetShift(true);
    Frame().OnCommand(ID_FILE_NEW);
    EXPECT_EQ(g_pCopySource, nullptr);
}

TEST_F(FilterTest, ShiftNewCopiesTheActiveTreeIntoANewDocument) {
    App().m_bRecording = false;
    m_seam.SetShift(true);
    EXPECT_TRUE(Frame().OnCommand(ID_FILE_NEW));
    EXPECT_EQ(m_seam.ModalRuns(), 0); // no new-tree dialog
    ASSERT_EQ(Frames().size(), 2);
    CKorvelDoc* copy = ActiveFrame()->GetDocument();
    EXPECT_EQ(copy->GetTitle(), QStringLiteral("BTree1"));
    EXPECT_TRUE(copy->IsModified());
    EXPECT_EQ(copy->m_pTree->Card(), 3u);
    EXPECT_EQ(ActiveFrame()->windowTitle(), QStringLiteral("BTree1[*]"));
    EXPECT_TRUE(ActiveFrame()->isWindowModified());
}

// A real run on the documents of the shell: the command filter holds while the worker runs, and
// closing the main window stops the run, puts the trees back and only then closes.
TEST_F(FilterTest, ClosingTheMainWindowDuringARunStopsItFirst) {
    App().m_bRecording = false;
    ShowActive();
    CStatisticDlg* dlg = App().GetStatisticDlg();
    ASSERT_TRUE(Frame().OnCommand(ID_BTREE_STATISTIC));
    dlg->BigSlider()->setValue(5); // 90 000 iterations: the run outlasts the test
    dlg->SmallSlider()->setValue(9);
    QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("id1062")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(g_bWorkerActive.load(), 5000);

    EXPECT_FALSE(Frame().OnCommand(ID_FILE_NEW));
    EXPECT_FALSE(Frame().OnCommand(ID_APP_EXIT)); // Exit is a command: refused like the others
    EXPECT_TRUE(Frame().isVisible());

    EXPECT_TRUE(Frame().close()); // the window's own close is no command
    EXPECT_FALSE(g_bWorkerActive.load());
    EXPECT_FALSE(g_bRunRequested.load());
    EXPECT_FALSE(g_bRestorePending.load());
    EXPECT_TRUE(App().GetDocManager().Documents().isEmpty());
}

} // namespace
} // namespace shell_test
