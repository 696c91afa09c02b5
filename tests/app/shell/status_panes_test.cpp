// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The status bar: the idle text, the five figure panes with and without a document, and their
// freeze during a benchmark run.
#include "shell_fixture.h"

#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "shell/child_frame.h"
#include "command_ids.h"
#include "shell/main_frame.h"
#include "platform/run_flags.h"

#include <QLabel>
#include <QMdiArea>

namespace shell_test {
namespace {

using namespace cmd;

// Reads the figure panes as one list, so that a test compares all five texts at once. Most tests
// start the application, call OnUpdatePanes themselves instead of waiting for idle time, and then
// compare.
class StatusPanesTest : public ShellTest {
protected:
    QStringList Panes() {
        QStringList texts;
        // Relies on the pane ids being consecutive, from order to level with both ends included;
        // the expected lists follow the same sequence.
        for (int id = ID_INDICATOR_ORDER; id <= ID_INDICATOR_LEVEL; ++id)
            texts.append(Frame().GetPane(id)->text());
        return texts;
    }
};

TEST_F(StatusPanesTest, PanesStartWithTheirLabelsAndAreEightyPixelsWide) {
    // The start-up's new-tree dialog comes before the first update of the panes.
    m_seam.ExpectModal([&](QDialog& dlg) {
        // Checked while the dialog is still open, since the bare labels give way to figures at the
        // first update.
        EXPECT_EQ(Panes(), (QStringList{"Ordin", "Noduri", "Pagini", "Nivele", "Nivel"}));
        dlg.reject();
    });
    ASSERT_EQ(Start({}), 1);
    for (int id = ID_INDICATOR_ORDER; id <= ID_INDICATOR_LEVEL; ++id)
        EXPECT_EQ(Frame().GetPane(id)->width(), CMainFrame::kPaneWidth) << id;
    auto* idle = Frame().findChild<QLabel*>(QStringLiteral("idleText"));
    ASSERT_TRUE(idle);
    EXPECT_EQ(idle->text(), QStringLiteral("BTree Demo"));
}

TEST_F(StatusPanesTest, WithoutADocumentThePanesShowZero) {
    m_seam.ExpectModalCancel();
    ASSERT_EQ(Start({}), 1);
    // With no document open, the update replaces the labels with zeros.
    Frame().OnUpdatePanes();
    EXPECT_EQ(Panes(), (QStringList{"Order 0", "Nodes 0", "Pages 0", "Levels 0", "Level 0"}));
}

TEST_F(StatusPanesTest, PanesShowTheActiveTree) {
    const QString small = WriteTree(QStringLiteral("small.btr"), 0, {"1"}, 3);
    const QString big =
        WriteTree(QStringLiteral("big.btr"), 0, {"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    ASSERT_EQ(Start({small, big}), 1);
    // The file opened last is active, so this is the tree of order 1 with nine keys.
    CKorvelTree* tree = ActiveFrame()->GetDocument()->m_pTree;
    Frame().OnUpdatePanes();
    EXPECT_EQ(Panes(),
              (QStringList{"Order 1", "Nodes 9", QStringLiteral("Pages %1").arg(tree->NoPages()),
                           QStringLiteral("Levels %1").arg(tree->NoLevels()), "Level 1"}));
    // A page of order 1 holds at most two keys, so nine keys need more than one level. NextLevel
    // depends on that to have a level to move down to.
    ASSERT_GT(tree->NoLevels(), 1u);
    ASSERT_TRUE(tree->NextLevel());
    Frame().OnUpdatePanes();
    EXPECT_EQ(Panes().last(), QStringLiteral("Level 2"));

    Frame().GetMdiArea()->setActiveSubWindow(Frames().first());
    // No OnUpdatePanes call comes before this check: activating the other window has to refresh
    // the panes by itself. The level reads 1 again because it belongs to each tree.
    EXPECT_EQ(Panes(), (QStringList{"Order 3", "Nodes 1", "Pages 1", "Levels 1", "Level 1"}));
}

// A tree of another form is named by its window's title and by the order pane.
TEST_F(StatusPanesTest, TheTitleAndTheOrderPaneNameTheForm) {
    // Three keys fit in one page of order 2, which holds up to four, hence one page and one level
    // below.
    const QString plus = WriteTree(QStringLiteral("plus.btr"), 0, {"1", "2", "3"}, 2, formBPlus);
    const QString degree =
        WriteTree(QStringLiteral("degree.btr"), 0, {"1", "2", "3"}, 3, formMinDegree);
    ASSERT_EQ(Start({plus, degree}), 1);
    Frame().OnUpdatePanes();
    EXPECT_EQ(ActiveFrame()->windowTitle(), "degree.btr (B-tree of minimum degree 3)[*]");
    EXPECT_EQ(Panes().first(), "Degree 3");
    Frame().GetMdiArea()->setActiveSubWindow(Frames().first());
    EXPECT_EQ(ActiveFrame()->windowTitle(), "plus.btr (B+ tree of order 2)[*]");
    EXPECT_EQ(Panes(), (QStringList{"B+ order 2", "Nodes 3", "Pages 1", "Levels 1", "Level 1"}));
}

TEST_F(StatusPanesTest, PanesKeepTheirTextsDuringARun) {
    const QString path = WriteTree(QStringLiteral("t.btr"), 0, {"1", "2", "3"});
    ASSERT_EQ(Start({path}), 1);
    Frame().OnUpdatePanes();
    const QStringList before = Panes();
    // Raises the flag of a running benchmark by hand; no worker is started. Both the idle handler
    // and the direct update must then leave the texts alone.
    g_bWorkerActive = 1;
    Frame().OnIdle();
    Frame().OnUpdatePanes();
    EXPECT_EQ(Panes(), before);
    g_bWorkerActive = 0;
}

} // namespace
} // namespace shell_test
