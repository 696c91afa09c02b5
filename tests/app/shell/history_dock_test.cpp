// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The History window on a document: a line per point with the figures after it, the marker on
// the current point, the text copied as shown, the limit and its rule, a double-click asking for
// a move.
#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "history/tree_history.h"
#include "nodes/nod_int.h"
#include "scripted_seam.h"
#include "shell/history_dock.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// Drives the History dock over a real document and reads its lines through the view's model, as
// Cell does. The fixture inserts 5, 3 and 8 and undoes the last, so each test begins with four
// lines, Start and three changes, and the current point at row 2 with one change left to redo. The
// tests then move the document, set the limit or click a line, and look at what the dock shows or
// asks for.
QString Cell(const QTreeView* lines, int row, int column) {
    return lines->model()->index(row, column).data().toString();
}

class HistoryDockTest : public ::testing::Test {
protected:
    HistoryDockTest() {
        EXPECT_TRUE(doc.NewTree(1, 1, 0));
        for (std::uint32_t v : {5, 3, 8}) {
            // The value goes into the document's pending key and m_bAsk is cleared before each
            // command, so the insert takes it from there and no dialog answer has to be scripted.
            static_cast<CNodInt*>(doc.m_pNod)->m_dwValue = v;
            doc.m_bAsk = 0;
            doc.OnCmdMsg(cmd::ID_BTREE_INSERT);
        }
        doc.OnCmdMsg(cmd::ID_EDIT_UNDO);
        dock.SetDocument(&doc);
    }
    // Members are destroyed in reverse order: the dock goes before the document it points to.
    testing_seam::ScriptedSeam seam;
    CKorvelDoc doc;
    HistoryDock dock;
};

TEST_F(HistoryDockTest, ShowsALinePerPointWithTheMarkerOnTheCurrentOne) {
    const QString marker = QString::fromUtf8("\u25B6");
    QTreeView* lines = dock.Lines();
    ASSERT_EQ(lines->model()->rowCount(), 4);
    EXPECT_EQ(Cell(lines, 0, 1), "Start");
    EXPECT_EQ(Cell(lines, 3, 1), "Insert 8: split, root grew");
    EXPECT_EQ(Cell(lines, 2, 0), marker);
    EXPECT_TRUE(lines->model()->index(2, 1).data(Qt::FontRole).value<QFont>().bold())
        << "not by colour alone";
    // The undone change keeps its line and its own figures: 3 keys in 3 pages, though the tree now
    // holds 2 keys in one. Lines other than the current one begin with a space here, while their
    // marker cell in the model is empty.
    EXPECT_EQ(dock.Text(),
              QString(" \tStart\tkeys 0\tpages 0\tlevels 0\n"
                      " \tInsert 5\tkeys 1\tpages 1\tlevels 1\n") +
                  marker + "\tInsert 3\tkeys 2\tpages 1\tlevels 1\n"
                  " \tInsert 8: split, root grew\tkeys 3\tpages 3\tlevels 2\n");
    dock.CopyText();
    EXPECT_EQ(QApplication::clipboard()->text(), dock.Text());

    // The marker moves with the tree.
    doc.OnCmdMsg(cmd::ID_EDIT_REDO);
    EXPECT_EQ(Cell(lines, 3, 0), marker);
    EXPECT_TRUE(Cell(lines, 2, 0).isEmpty());
}

TEST_F(HistoryDockTest, TheLimitIsSetHereWithItsRuleStated) {
    auto* limit = dock.findChild<QSpinBox*>("historyLimit");
    auto* rule = dock.findChild<QLabel*>("historyRule");
    ASSERT_TRUE(limit && rule);
    EXPECT_EQ(limit->minimum(), 1000);
    EXPECT_TRUE(rule->text().contains("at least its last 1000 steps")) << rule->text().toStdString();
    // Set through the spin box as a user would, so the value has to reach the document's history
    // and the text of the rule.
    limit->setValue(2500);
    EXPECT_EQ(doc.History().Limit(), 2500u);
    EXPECT_TRUE(rule->text().contains("2500"));
}

TEST_F(HistoryDockTest, ADoubleClickAsksToMoveToItsPoint) {
    dock.show();
    // The lines need a laid-out, visible view before visualRect gives a usable place to click.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dock));
    std::vector<unsigned> asked;
    QObject::connect(&dock, &HistoryDock::moveRequested,
                     [&](CKorvelDoc* d, unsigned point) {
                         EXPECT_EQ(d, &doc);
                         asked.push_back(point);
                     });
    QTreeView* lines = dock.Lines();
    const QPoint at = lines->visualRect(lines->model()->index(0, 0)).center();
    QTest::mouseClick(lines->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(lines->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // Exactly one request, for point 0: the single click before the double one asked for nothing.
    EXPECT_EQ(asked, std::vector<unsigned>{0});
    // Without a document even the Start line goes.
    dock.SetDocument(nullptr);
    EXPECT_EQ(lines->model()->rowCount(), 0);
}

} // namespace
