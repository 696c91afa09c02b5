// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A twin's window: Compare puts it in the place of the tree's window, commands reach the half
// last clicked, Break Link and closing, and the Steps panel's second film.
#include "shell_fixture.h"

#include "command_ids.h"
#include "dialog_scripts.h"
#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "nodes/nod_int.h"
#include "platform/doc_manager.h"
#include "playback/steps_panel.h"
#include "shell/main_frame.h"
#include "shell/twin_frame.h"
#include "twin/twin.h"
#include "twin/twin_films.h"
#include "view/korvel_view.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace shell_test {
namespace {

using namespace cmd;

// The keys come back in the order GetShape delivers them, so comparing the lists of two halves
// checks order as well as content. The cast holds only for trees whose keys are CNodInt, as those
// of the tree written in SetUp are.
QStringList keysOf(const CKorvelDoc& doc) {
    tagShape shape;
    std::vector<const NodZALT*> keys;
    QStringList texts;
    doc.m_pTree->GetShape(shape, &keys);
    for (const NodZALT* key : keys)
        texts << QString::number(static_cast<const CNodInt*>(key)->m_dwValue);
    return texts;
}

class TwinWindowTest : public ShellTest {
protected:
    // Leaves each test with the twin window active and its left half current. A fatal failure here
    // keeps the test body from running, so the tests may use twinFrame without checking it.
    void SetUp() override {
        ASSERT_EQ(Start({WriteTree(QStringLiteral("t.btr"), 0, {"5", "1", "9", "3", "7"})}), 1);
        // Read after Start and before Compare, so that only dialogs raised by Compare itself would
        // change the count.
        dialogsBefore = m_nDisplayDialogs;
        m_seam.ExpectModal([](QDialog& dialog) { dialog.accept(); }); // the first: Cursors
        ASSERT_TRUE(Frame().OnCommand(ID_BTREE_COMPARE));
        twinFrame = qobject_cast<TwinFrame*>(ActiveFrame());
        ASSERT_TRUE(twinFrame);
    }
    // The films of the test's commands are delivered while their documents still exist.
    void TearDown() override { Settle(); }
    // Reaches the document through the window, so it serves only while the twin window exists.
    // Tests that break the link or close a half take their pointers beforehand.
    CKorvelDoc& Half(int side) { return twinFrame->GetTwin().Half(side); }
    // Two passes, so that work queued while the first one runs is handled too.
    static void Settle() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    TwinFrame* twinFrame = nullptr;
    int dialogsBefore = 0;
};

TEST_F(TwinWindowTest, CompareShowsTheTreeAndItsTwinInTheOtherStoreInOneWindow) {
    ASSERT_EQ(Frames().size(), 1); // the tree's own window made room
    EXPECT_EQ(Half(0).GetTitle(), QStringLiteral("t.btr"));
    EXPECT_EQ(Half(1).m_pTree->Type(), kCursors);
    EXPECT_EQ(keysOf(Half(1)), keysOf(Half(0)));
    // windowTitle() returns the text as it was set, so Qt's placeholder [*] for the modified mark
    // is still in it.
    EXPECT_EQ(twinFrame->windowTitle(),
              QStringLiteral("Compare: t.btr (Pointers) | BTree1 (Cursors)[*]"));
    EXPECT_EQ(m_nDisplayDialogs, dialogsBefore); // both pictures keep the tree's settings
    // The action's state is brought up to date first; the same goes for the Undo text in the next
    // test.
    Frame().UpdateCommandUI(ID_BTREE_COMPARE);
    EXPECT_FALSE(Frame().GetAction(ID_BTREE_COMPARE)->isEnabled()) << "no twin of a twin";
}

TEST_F(TwinWindowTest, CommandsGoToTheCurrentHalfAndFromThereToBoth) {
    twinFrame->MakeCurrent(1);
    EXPECT_EQ(ActiveFrame()->GetDocument(), &Half(1));
    // One number is scripted for one dialog, yet 4 must turn up between 3 and 5 in both halves.
    m_seam.ExpectModal(testing_seam::PositiveNumber(QStringLiteral("4")));
    ASSERT_TRUE(Frame().OnCommand(ID_BTREE_INSERT));
    EXPECT_EQ(keysOf(Half(0)), (QStringList{"1", "3", "4", "5", "7", "9"}));
    EXPECT_EQ(keysOf(Half(1)), keysOf(Half(0)));
    Frame().UpdateCommandUI(ID_EDIT_UNDO);
    EXPECT_EQ(Frame().GetAction(ID_EDIT_UNDO)->text(),
              QStringLiteral("&Undo in Both Trees\tCtrl+Z"));
}

TEST_F(TwinWindowTest, AClickOrAltWithItsNumberChoosesTheHalfCommandsGoTo) {
    ShowActive();
    // A scroll area gets its mouse events through the viewport, while the keys below go to the
    // view itself.
    QTest::mouseClick(twinFrame->View(1)->viewport(), Qt::LeftButton);
    EXPECT_EQ(twinFrame->CurrentSide(), 1);
    QTest::keyClick(twinFrame->View(1), Qt::Key_1, Qt::AltModifier);
    EXPECT_EQ(twinFrame->CurrentSide(), 0);
    EXPECT_EQ(ActiveFrame()->GetDocument(), &Half(0));
    QTest::keyClick(twinFrame->View(0), Qt::Key_2, Qt::AltModifier);
    EXPECT_EQ(ActiveFrame()->GetDocument(), &Half(1));
    // The heading is found by its text. Side 1 is current at this point, so if no label matched,
    // nothing would be clicked and the check after the loop would fail.
    for (QLabel* head : twinFrame->findChildren<QLabel*>())
        if (head->text() == QStringLiteral("t.btr (Pointers)"))
            QTest::mouseClick(head, Qt::LeftButton);
    EXPECT_EQ(twinFrame->CurrentSide(), 0);
}

TEST_F(TwinWindowTest, BreakLinkLeavesEachTreeInAWindowOfItsOwn) {
    CKorvelDoc* halves[2] = {&Half(0), &Half(1)};
    QPushButton* button = twinFrame->findChild<QPushButton*>();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->text(), QStringLiteral("Brea&k Link"));
    button->click();
    Settle();
    ASSERT_EQ(Frames().size(), 2);
    // The index only covers both windows and both documents; it does not pair them, since the
    // windows come in the opposite order to the halves.
    for (int side : {0, 1}) {
        EXPECT_FALSE(qobject_cast<TwinFrame*>(Frames().at(side)));
        EXPECT_EQ(halves[side]->GetLockstep(), nullptr);
    }
    EXPECT_EQ(Frames().at(0)->GetDocument(), halves[1]); // the current half's window comes last
    EXPECT_EQ(ActiveFrame()->GetDocument(), halves[0]);
}

TEST_F(TwinWindowTest, ClosingOneHalfLeavesTheOtherInAWindowOfItsOwn) {
    CKorvelDoc* right = &Half(1);
    // No answer to a save question is scripted, because this half has no changes.
    ASSERT_TRUE(Frame().OnCommand(ID_FILE_CLOSE)); // the current half, the unmodified file
    Settle();
    ASSERT_EQ(App().GetDocManager().Documents().size(), 1);
    ASSERT_EQ(Frames().size(), 1);
    EXPECT_EQ(Frames().at(0)->GetDocument(), right);
    EXPECT_EQ(right->GetLockstep(), nullptr);
}

TEST_F(TwinWindowTest, ClosingTheWindowClosesBothDocumentsAskingToSaveTheModifiedOne) {
    // The answer must be waiting before close() asks. The file on the left is unchanged, so one
    // message is expected, not two.
    m_seam.AnswerMessage(platform::IDNO); // "Save changes to BTree1?": the new twin
    twinFrame->close();
    Settle();
    EXPECT_TRUE(App().GetDocManager().Documents().isEmpty());
    EXPECT_TRUE(Frames().isEmpty());
    ASSERT_EQ(m_seam.Messages().size(), 1u);
    EXPECT_TRUE(m_seam.Messages()[0].text.contains(QStringLiteral("BTree1")));
}

TEST_F(TwinWindowTest, TheStepsPanelShowsTheOtherHalfsFilmBesideItsOwn) {
    m_seam.ExpectModal(testing_seam::PositiveNumber(QStringLiteral("11")));
    ASSERT_TRUE(Frame().OnCommand(ID_BTREE_INSERT));
    Settle(); // the takes of this turn
    playback::StepsPanel& panel = *Frame().GetStepsPanel();
    auto* films = Frame().findChild<twin::TwinFilms*>();
    ASSERT_TRUE(films);
    // Only the panel's own film is moved, to step 1 of film 0; the other half's film has to follow
    // by itself.
    panel.Go(0, 1);
    EXPECT_EQ(films->Title(), QStringLiteral("BTree1 (Cursors)"));
    EXPECT_EQ(films->Film(), 0);
    EXPECT_EQ(films->Frame(), 1);
    EXPECT_TRUE(films->Caption().startsWith(QStringLiteral("Step 1 of ")));
    panel.FinishPlaying(); // the end beside the end
    const QString last = films->Caption();
    // arg() fills both %1 with the same number, so at frame 6 the caption must start with "Step 6
    // of 6", which is true only of a film's last step.
    EXPECT_TRUE(last.startsWith(QStringLiteral("Step %1 of %1").arg(films->Frame())))
        << last.toStdString();
}

} // namespace
} // namespace shell_test
