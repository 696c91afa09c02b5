// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard in the docks and between the panes: a dock's widgets keep their keys (the tree's
// keys act only from the document), chords still reach their commands from a dock, F6 and
// Shift+F6 move the focus round the document and the open docks, Ctrl+F6 and Ctrl+Shift+F6 go
// round the document windows, and the view shows that it has the focus.
#include "shell_fixture.h"

#include "command_ids.h"
#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "playback/steps_panel.h"
#include "shell/child_frame.h"
#include "shell/history_dock.h"
#include "shell/main_frame.h"
#include "view/breadcrumb.h"
#include "view/korvel_view.h"
#include "view/minimap.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTreeView>

namespace shell_test {
namespace {

class PaneKeysTest : public ShellTest {
protected:
    void SetUp() override {
        m_a = WriteTree(QStringLiteral("a.btr"), 0, {"9"});
        m_b = WriteTree(QStringLiteral("b.btr"), 0, {"1", "2", "3", "4", "5", "6", "7"});
        ASSERT_EQ(Start({m_a, m_b}), 1);
        ShowActive();
        Frame().GetHistoryDock()->show();
        View()->setFocus();
        QApplication::processEvents();
    }

    CKorvelView* View() { return ActiveFrame()->GetActiveView(); }
    CKorvelTree& Tree() { return *ActiveFrame()->GetDocument()->m_pTree; }

    // A key pressed where the focus is, as the keyboard would deliver it.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_TRUE(target);
        QTest::keyClick(target, key, modifiers);
    }

    QString m_a, m_b;
};

TEST_F(PaneKeysTest, TheHistoryListKeepsItsArrowsAndTheTreeStays) {
    QTreeView* lines = Frame().GetHistoryDock()->Lines();
    lines->setFocus();
    ASSERT_TRUE(lines->hasFocus());
    const unsigned level = Tree().CrtLevel();
    lines->setCurrentIndex(lines->model()->index(0, 0));
    Press(Qt::Key_Down); // the last line: the list lets the key go, the frame gets it
    Press(Qt::Key_Tab);  // moves the focus on, no Lock dialog
    EXPECT_NE(QApplication::focusWidget(), lines);
    Press(Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(Tree().CrtLevel(), level);
    EXPECT_FALSE(Tree().IsLocked());
    EXPECT_EQ(Tree().Card(), 7u); // no Insert dialog either (the seam fails unexpected ones)
}

TEST_F(PaneKeysTest, TabOnAStepsButtonMovesTheFocusAndChordsStillWork) {
    playback::StepsPanel* steps = Frame().GetStepsPanel();
    steps->show();
    QApplication::processEvents();
    QAbstractButton* button = steps->findChild<QAbstractButton*>();
    ASSERT_TRUE(button);
    button->setFocus();
    Press(Qt::Key_Tab);
    EXPECT_FALSE(Tree().IsLocked());
    EXPECT_NE(QApplication::focusWidget(), button);
    // A chord nobody in the dock takes reaches its command: Ctrl+R rotates the active view.
    const int vertical = View()->Settings().bVertical;
    Press(Qt::Key_R, Qt::ControlModifier);
    EXPECT_NE(View()->Settings().bVertical, vertical);
}

TEST_F(PaneKeysTest, F6GoesRoundTheDocumentAndTheOpenDocks) {
    QWidget* history = Frame().GetHistoryDock();
    ASSERT_TRUE(View()->hasFocus());
    Press(Qt::Key_F6);
    EXPECT_TRUE(history->isAncestorOf(QApplication::focusWidget()));
    Press(Qt::Key_F6);
    EXPECT_TRUE(View()->hasFocus()) << "back to the document: the other docks are closed";
    Press(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_TRUE(history->isAncestorOf(QApplication::focusWidget()));
    Press(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_TRUE(View()->hasFocus());
    EXPECT_EQ(ActiveFrame()->GetDocument()->GetPathName(), m_b) << "the window stayed";
}

// With three docks open the cycle keeps its order, although a dock given the focus is raised;
// the minimap, which has no widget of its own, takes the focus itself.
TEST_F(PaneKeysTest, F6GoesThroughEachOpenDockInTurn) {
    QWidget* minimap = Frame().GetMinimap();
    const QList<QWidget*> docks{Frame().GetHistoryDock(), Frame().GetStepsPanel(),
                                minimap->parentWidget()};
    for (QWidget* dock : docks)
        dock->show();
    QApplication::processEvents();
    QList<QWidget*> visited;
    for (int i = 0; i < 8; ++i) {
        Press(Qt::Key_F6);
        QWidget* pane = QApplication::focusWidget();
        for (QWidget* dock : docks)
            if (dock->isAncestorOf(pane)) pane = dock;
        visited.append(pane);
    }
    const QList<QWidget*> firstRound = visited.mid(0, 4);
    EXPECT_EQ(visited.mid(4, 4), firstRound);
    for (QWidget* pane : {docks[0], docks[1], docks[2], static_cast<QWidget*>(View())})
        EXPECT_TRUE(firstRound.contains(pane));
}

TEST_F(PaneKeysTest, CtrlF6GoesRoundTheDocumentWindows) {
    ASSERT_EQ(ActiveFrame()->GetDocument()->GetPathName(), m_b);
    Press(Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(ActiveFrame()->GetDocument()->GetPathName(), m_a);
    Press(Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(ActiveFrame()->GetDocument()->GetPathName(), m_b);
}

TEST_F(PaneKeysTest, TheViewShowsThatItHasTheFocus) {
    const QColor highlight = View()->palette().color(QPalette::Highlight);
    auto* bar = View()->findChild<BreadcrumbBar*>();
    ASSERT_TRUE(bar);
    auto corner = [&] { return bar->grab().toImage().pixelColor(1, bar->height() - 1); };
    ASSERT_TRUE(View()->hasFocus());
    EXPECT_EQ(corner(), highlight);
    Frame().GetHistoryDock()->Lines()->setFocus();
    QApplication::processEvents();
    EXPECT_NE(corner(), highlight);
}

} // namespace
} // namespace shell_test
