// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The exercises in the real main window: Predict mode holds the film of an insertion that
// splits until its questions are answered through the widgets, grades each answer and then
// plays the film; the Score panel counts; Find the Fault grades a page and a rule chosen with
// the mouse and the keys. With KORVEL_EXERCISE_SHOT set (question, key, graded or fault) one test
// leaves the window in that state for a few seconds, for a screenshot of the real screen.
#include "dialog_scripts.h"
#include "shell/shell_fixture.h"

#include "command_ids.h"
#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "exercise/window/exercises.h"
#include "exercise/window/fault_window.h"
#include "exercise/window/model_picture.h"
#include "exercise/window/predict_panel.h"
#include "exercise/window/score_panel.h"
#include "playback/steps_panel.h"
#include "shell/child_frame.h"
#include "shell/main_frame.h"

#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace shell_test {
namespace {

using exercise::ModelPicture;
using exercise::PredictPanel;

class ExerciseWindowTest : public ShellTest {
protected:
    exercise::Exercises& Exercises() { return *Frame().GetExercises(); }
    PredictPanel& Predict() { return *Exercises().Predict(); }
    playback::StepsPanel& Steps() { return *Frame().GetStepsPanel(); }
    CKorvelDoc& Doc() { return *ActiveFrame()->GetDocument(); }

    void Open(const QStringList& keys, unsigned order) {
        ASSERT_EQ(Start({WriteTree(QStringLiteral("tree.btr"), 0, keys, order)}), 1);
        Frame().resize(1200, 860);
        ShowActive();
    }
    void Command(int id, quint32 number) {
        m_seam.ExpectModal(testing_seam::PositiveNumber(QString::number(number)));
        Frame().OnCommand(id);
        QCoreApplication::processEvents();
    }
    QPushButton* Button(const QString& text) {
        for (QPushButton* b : Predict().ChoiceButtons())
            if (b->text() == text) return b;
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }
    QStringList ScoreRow(int row) { return Exercises().ScoreDock()->RowTexts(row); }
};

// Order 1, 10 20 in one page: inserting 15 fills it to three keys, so the root splits and the
// new key itself, the middle one, moves up.
TEST_F(ExerciseWindowTest, PredictModeAsksBeforeTheFilmPlays) {
    Open({"10", "20"}, 1);
    Frame().OnCommand(cmd::ID_EXERCISE_PREDICT);
    ASSERT_TRUE(Exercises().IsPredicting());
    Command(cmd::ID_BTREE_INSERT, 15);
    EXPECT_EQ(Doc().m_pTree->Card(), 3u) << "the tree has changed already";
    ASSERT_TRUE(Predict().isVisible());
    ASSERT_TRUE(Predict().IsAsking());
    EXPECT_FALSE(Steps().IsPlaying()) << "the film waits for the answers";
    EXPECT_EQ(Steps().Frame(), 0);
    EXPECT_EQ(Predict().QuestionShown(), "1 of 3: Which leaf receives 15?");

    ModelPicture& picture = *Predict().Picture();
    QTest::mouseClick(&picture, Qt::LeftButton, {}, picture.PageCentre({}));
    EXPECT_EQ(Predict().QuestionShown(), "2 of 3: Will a page split when 15 goes in?");
    QPushButton* yes = Button("&Yes");
    ASSERT_TRUE(yes);
    QTest::mouseClick(yes, Qt::LeftButton);
    EXPECT_EQ(Predict().QuestionShown(),
              "3 of 3: A page splits when 15 goes in. Which key moves up?");
    ASSERT_EQ(Predict().ChoiceButtons().size(), 3);
    EXPECT_EQ(Predict().ChoiceButtons()[1]->text(), "&2: 15 (new)");
    QTest::keyClick(Predict().ChoiceButtons()[0], Qt::Key_1); // 10: wrong
    EXPECT_FALSE(Predict().IsAsking());

    const QStringList answers = Predict().AnswersShown();
    ASSERT_EQ(answers.size(), 3);
    EXPECT_TRUE(answers[0].startsWith("\u2714 Right. Which leaf receives 15?"))
        << answers[0].toStdString();
    EXPECT_TRUE(answers[1].startsWith("\u2714 Right.")) << answers[1].toStdString();
    EXPECT_TRUE(answers[2].startsWith("\u2718 Not quite. A page splits when 15 goes in. Which "
                                      "key moves up? You said 10; the answer is 15."))
        << answers[2].toStdString();
    EXPECT_TRUE(answers[2].contains("the middle key, 15, goes up")) << answers[2].toStdString();
    EXPECT_EQ(Predict().QuestionShown(), "Insert 15: 2 of 3 right.");

    EXPECT_TRUE(Steps().IsPlaying()) << "the film plays as the explanation";
    EXPECT_TRUE(Exercises().ScoreDock()->isVisible());
    EXPECT_EQ(ScoreRow(0), (QStringList{"Leaf taking the key", "1 of 1", "100%"}));
    EXPECT_EQ(ScoreRow(1), (QStringList{"Split or not", "1 of 1", "100%"}));
    EXPECT_EQ(ScoreRow(2), (QStringList{"Key moving up", "0 of 1", "0%"}));
    EXPECT_EQ(ScoreRow(3), (QStringList{"In a leaf or not", "none yet", ""}));
    for (int row = 3; row < Exercises().ScoreDock()->Rows() - 1; ++row) // every kind asked none
        EXPECT_EQ(ScoreRow(row).value(1), "none yet") << ScoreRow(row).value(0).toStdString();
    EXPECT_EQ(ScoreRow(Exercises().ScoreDock()->Rows() - 1),
              (QStringList{"All questions", "2 of 3", "67%"}));
}

// An extraction answered with the keys alone; Play Now passes the rest over, uncounted; with
// the mode off, films play at once; a search asks nothing; closing the panel ends the mode; a
// closed document ends its questions.
TEST_F(ExerciseWindowTest, KeysPlayNowAndTheModeSwitchedOff) {
    Open({"1", "2", "3", "4", "5"}, 1); // 2 4 over 1 | 3 | 5
    Frame().OnCommand(cmd::ID_EXERCISE_PREDICT);
    Command(cmd::ID_BTREE_EXTRACT, 4);
    ASSERT_TRUE(Predict().IsAsking());
    EXPECT_EQ(Predict().QuestionShown(), "1 of 2: Is 4 in a leaf?");
    QTest::keyClick(&Predict(), Qt::Key_N);
    QTest::keyClick(&Predict(), Qt::Key_M);
    EXPECT_EQ(Predict().QuestionShown(), "Extract 4: 2 of 2 right.");
    EXPECT_TRUE(Steps().IsPlaying());

    Command(cmd::ID_BTREE_INSERT, 6);
    ASSERT_TRUE(Predict().IsAsking());
    EXPECT_FALSE(Steps().IsPlaying());
    Predict().findChild<QPushButton*>()->click(); // Play Now
    EXPECT_FALSE(Predict().IsAsking());
    EXPECT_TRUE(Steps().IsPlaying());
    EXPECT_EQ(Exercises().Tally().Asked(), 2) << "questions passed over are not counted";

    m_seam.AnswerMessage(platform::IDNO); // "... u wanna see it as the root ?"
    Command(cmd::ID_BTREE_SEARCH, 3);
    EXPECT_FALSE(Predict().IsAsking()) << "a search has nothing to predict";
    EXPECT_TRUE(Steps().IsPlaying());

    Frame().OnCommand(cmd::ID_EXERCISE_PREDICT); // off
    Command(cmd::ID_BTREE_INSERT, 7);
    EXPECT_FALSE(Predict().IsAsking());
    EXPECT_FALSE(Predict().isVisible());
    EXPECT_TRUE(Steps().IsPlaying());

    // Closing the panel ends the mode, and the film waiting for it plays.
    Frame().OnCommand(cmd::ID_EXERCISE_PREDICT);
    Command(cmd::ID_BTREE_INSERT, 9);
    ASSERT_TRUE(Predict().IsAsking());
    Predict().close();
    EXPECT_FALSE(Exercises().IsPredicting());
    EXPECT_TRUE(Steps().IsPlaying());

    // A document closed while its film waits takes the questions with it.
    Frame().OnCommand(cmd::ID_EXERCISE_PREDICT);
    Command(cmd::ID_BTREE_INSERT, 10);
    ASSERT_TRUE(Predict().IsAsking());
    m_seam.AnswerMessage(platform::IDNO); // "Save changes to tree.btr?"
    Frame().OnCommand(cmd::ID_FILE_CLOSE);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Predict().IsAsking());
    EXPECT_EQ(Steps().FilmCount(), 0);
}

// Seed 2024, order 2, 12 keys: the middle leaf holds five keys.
TEST_F(ExerciseWindowTest, FindTheFaultGradesThePageAndTheRule) {
    Open({"1"}, 1);
    Frame().OnCommand(cmd::ID_EXERCISE_FIND_FAULT);
    exercise::FaultWindow& window = *Exercises().Fault();
    ASSERT_TRUE(window.isVisible());
    window.KeysBox()->setValue(12);
    window.OrderBox()->setValue(2);
    window.Draw(2024);
    ASSERT_TRUE(window.Tree());
    EXPECT_EQ(window.TreeText(), "Level 1: 20 57\nLevel 2: 2 9 12 | 27 35 42 45 50 | 63 72");
    EXPECT_FALSE(window.CheckButton()->isEnabled());

    ModelPicture& picture = *window.Picture();
    QTest::mouseClick(&picture, Qt::LeftButton, {}, picture.PageCentre({1}));
    QTest::keyClick(&window, Qt::Key_2); // Overfull page
    EXPECT_TRUE(window.RuleButton(exercise::Rule::overfull)->isChecked());
    ASSERT_TRUE(window.CheckButton()->isEnabled());
    QTest::mouseClick(window.CheckButton(), Qt::LeftButton);
    EXPECT_TRUE(window.Verdict().contains("Right: the marked page breaks the rule"))
        << window.Verdict().toStdString();
    EXPECT_TRUE(window.Verdict().contains("This page holds 5 keys, more than 2n = 4."));
    EXPECT_FALSE(window.CheckButton()->isEnabled()) << "one answer a tree";

    window.Draw(2024); // the same tree again: the root chosen, a wrong rule
    QTest::mouseClick(&picture, Qt::LeftButton, {}, picture.PageCentre({}));
    window.RuleButton(exercise::Rule::separator)->click();
    window.Check();
    EXPECT_TRUE(window.Verdict().contains("Not that page, nor that rule: the marked page breaks "
                                          "\u201COverfull page\u201D"))
        << window.Verdict().toStdString();
    EXPECT_EQ(ScoreRow(5), (QStringList{"Faulty page", "1 of 2", "50%"}));
    EXPECT_EQ(ScoreRow(6), (QStringList{"Broken rule", "1 of 2", "50%"}));
}

// For /work/shared/tools/shot: the window stays in the state asked for.
TEST_F(ExerciseWindowTest, HoldForAScreenshot) {
    const QString stage = qEnvironmentVariable("KORVEL_EXERCISE_SHOT");
    if (stage.isEmpty()) GTEST_SKIP() << "KORVEL_EXERCISE_SHOT is not set";
    Open({"10", "20", "30", "40", "50", "60", "70"}, 1);
    Frame().resize(1270, 990);
    Frame().move(0, 0);
    if (stage == u"fault") {
        Frame().OnCommand(cmd::ID_EXERCISE_FIND_FAULT);
        exercise::FaultWindow& window = *Exercises().Fault();
        window.move(150, 60);
        window.KeysBox()->setValue(18);
        window.Draw(quint64(qEnvironmentVariableIntValue("KORVEL_SHOT_SEED")));
        const exercise::PagePath wrong =
            window.Tree()->fault.page.empty() ? exercise::PagePath{0} : exercise::PagePath{};
        window.ChoosePage(qEnvironmentVariableIsSet("KORVEL_SHOT_RIGHT") ? window.Tree()->fault.page
                                                                         : wrong);
        window.ChooseRule(window.Tree()->fault.rule);
        window.Check();
    } else if (stage == u"key") { // 70 75 takes 80: which key moves up?
        Command(cmd::ID_BTREE_INSERT, 75);
        Frame().OnCommand(cmd::ID_EXERCISE_PREDICT);
        Command(cmd::ID_BTREE_INSERT, 80);
        Predict().Give({{1, 1}, -1});
        Predict().Give({{}, 1});
    } else {
        Frame().OnCommand(cmd::ID_EXERCISE_PREDICT);
        Command(cmd::ID_BTREE_INSERT, 65);
        if (stage == u"graded") {
            Predict().Give({{1, 0}, -1}); // wrong: 65 goes into 70
            Predict().Give({{}, 0});
        }
    }
    QTest::qWait(qEnvironmentVariableIntValue("KORVEL_SHOT_SECONDS") * 1000);
}

} // namespace
} // namespace shell_test
