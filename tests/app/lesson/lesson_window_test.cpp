// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A lesson in the real main window: opened from the command line or File > Open Lesson, played
// in the Steps panel with its outline, moved through with Next, Previous and a row of the outline,
// going on by itself after each film up to a pause; it ends with the tree korvel-cli saves.
#include "cli/cli_process.h"
#include "command_ids.h"
#include "document/korvel_doc.h"
#include "history/tree_history.h"
#include "lesson/window/lesson_outline.h"
#include "lesson/window/lessons.h"
#include "lesson_fixture.h"
#include "playback/steps_panel.h"
#include "shell/child_frame.h"
#include "shell/main_frame.h"
#include "shell/shell_fixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QTest>
#include <functional>

namespace {

using lesson::LessonPlayer;
using lesson_test::Pages;

// Drives lessons through the main window's commands and its outline, then checks the trees, the
// windows and the outline that result. StartWith() returns once operation 0 has been carried out,
// so the tests count on from there. Films and the lesson's own progress run on the event loop,
// which is why such results are awaited with WaitFor(), while a command's direct effect is checked
// at once. The player's current index ties it together: it picks the operation, and through that
// the outline's row.
const QString kExamples = QStringLiteral(KORVEL_SOURCE_DIR "/examples/lessons/");

class LessonWindow : public shell_test::ShellTest {
protected:
    lesson::Lessons& Lessons() { return *Frame().GetLessons(); }
    // Needs an open lesson, since the player is dereferenced unchecked; Current() below does its
    // own test first.
    const LessonPlayer& Player() { return *Lessons().Player(); }
    // -2 means there is no player yet. It differs from -1, the player's position before its first
    // operation, so a wait can poll this from the moment the program starts.
    int Current() { return Lessons().Player() ? Player().Current() : -2; }
    playback::StepsPanel& Steps() { return *Frame().GetStepsPanel(); }
    // Starts the program with `lesson` and waits for its first operation.
    void StartWith(const QString& lesson) {
        ASSERT_EQ(Start({lesson}), 1);
        ShowActive();
        ASSERT_TRUE(WaitFor([this] { return Current() == 0; }));
    }
    void Next() { Frame().OnCommand(cmd::ID_LESSON_NEXT); }
    // The condition is tested before the clock, so one that already holds returns without waiting.
    // After about ten seconds the answer is false, and the caller's ASSERT ends the test instead
    // of hanging.
    static bool WaitFor(const std::function<bool()>& done) {
        QElapsedTimer waited;
        waited.start();
        while (!done()) {
            if (waited.elapsed() > 10000) return false;
            // qWait processes events while it waits; a plain sleep would stop the timers that the
            // condition depends on.
            QTest::qWait(20);
        }
        return true;
    }
    // A file that cannot be opened reads as empty, just like an empty file, so equal results alone
    // do not prove that either file exists.
    static QByteArray Bytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString WriteLesson(const QString& name, const QByteArray& text) {
        return WriteFileIn(m_dir.path(), name, text);
    }
};

TEST_F(LessonWindow, ALessonPlayedInTheWindowEndsWithTheTreeKorvelCliSaves) {
    const QString lesson = kExamples + "two-stores.klesson";
    StartWith(lesson);
    EXPECT_EQ(Frames().size(), 1);
    // Stops on the last index: with six operations it ends at 5. There is no time limit here, so
    // the loop relies on Next() moving the player on before it returns.
    while (Current() + 1 < int(Player().Operations().size()))
        Next();
    EXPECT_EQ(Frames().size(), 2); // the second tree line's own window
    EXPECT_EQ(m_nDisplayDialogs, 2);
    CKorvelDoc* last = Player().Document(Player().Trees() - 1);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(ActiveFrame()->GetDocument(), last);
    // The film arrives after the command has returned, hence the wait.
    ASSERT_TRUE(WaitFor([this] { return Steps().FilmCount() == 1; })); // the last search's film
    ASSERT_TRUE(last->OnSaveDocument(m_dir.filePath("window.btr")));
    const CliResult cli = RunCli(m_dir.path(), {"lesson", "run", lesson, "--save", "cli.btr"});
    ASSERT_EQ(cli.exitCode, 0) << cli.err.toStdString();
    EXPECT_EQ(Bytes(m_dir.filePath("window.btr")), Bytes(m_dir.filePath("cli.btr")));
    // Two unreadable files would have compared equal above; this rules that out.
    EXPECT_FALSE(Bytes(m_dir.filePath("cli.btr")).isEmpty());
}

TEST_F(LessonWindow, TheOutlineMarksTheOperationAndARowJumpsThereReplayingFromTheStart) {
    StartWith(kExamples + "first-insertions.klesson");
    Next();
    Next();
    ASSERT_EQ(Current(), 2);
    lesson::LessonOutline& outline = *Lessons().Outline();
    const LessonPlayer::Operation& third = Player().Operations()[2];
    // Operations and outline rows are numbered separately: `instruction` is the row that belongs
    // to operation 2.
    EXPECT_EQ(outline.MarkedRow(), third.instruction);
    EXPECT_TRUE(outline.Rows()[third.instruction].startsWith(QStringLiteral("\u25B6 insert 30")));
    EXPECT_EQ(outline.Remark(), third.remark);
    CKorvelDoc* doc = Player().Document(0);
    // One string a level, root first, with a bar between the pages of a level.
    EXPECT_EQ(Pages(doc), (QStringList{"30", "10 20 | 40 60"}));

    auto* rows = outline.findChild<QListWidget*>(QStringLiteral("lessonRows"));
    QListWidgetItem* first = rows->item(Player().Operations()[0].instruction);
    // visualItemRect() is in viewport coordinates, so the row must be scrolled into view before
    // its centre can be clicked.
    rows->scrollToItem(first);
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(first).center());
    EXPECT_EQ(Current(), 0);
    // Only the first key is left, so the later insertions are gone from the same document.
    EXPECT_EQ(Pages(doc), QStringList{"40"});
    EXPECT_EQ(doc->History().Changes(), 1u); // the lesson's start, then its first insertion

    Frame().OnCommand(cmd::ID_LESSON_PREVIOUS);
    EXPECT_EQ(Current(), -1);
    EXPECT_TRUE(Pages(doc).isEmpty());
    Next();
    // Next() has just put operation 0 back, so a single undo empties the tree again.
    Frame().OnCommand(cmd::ID_EDIT_UNDO); // each operation is an ordinary change
    EXPECT_TRUE(Pages(doc).isEmpty());
}

TEST_F(LessonWindow, TheLessonGoesOnAfterEachFilmUpToAPause) {
    StartWith(WriteLesson("steps.klesson", "tree order 1 pointers int\n"
                                           "insert 1\n"
                                           "insert 2\n"
                                           "pause\n"
                                           "insert 3\n"));
    EXPECT_TRUE(Lessons().IsRunning());
    ASSERT_TRUE(WaitFor([this] { return Steps().IsPlaying(); }));
    Steps().FinishPlaying(); // the first film at its end: the second follows
    ASSERT_TRUE(WaitFor([this] { return Current() == 1; }));
    // Operation 1 is followed by the pause, so the lesson stops running as soon as that operation
    // is reached, before its film has ended.
    EXPECT_FALSE(Lessons().IsRunning());
    EXPECT_TRUE(Lessons().Outline()->State().contains(QStringLiteral("Paused")));
    ASSERT_TRUE(WaitFor([this] { return Steps().IsPlaying(); }));
    Steps().FinishPlaying();
    // Two polls longer than the hold after a film, so a lesson that ignored the pause would have
    // moved on by now.
    QTest::qWait(Lessons().PollMs * (Lessons().HoldPolls + 2));
    EXPECT_EQ(Current(), 1); // waits at the pause
    Next();
    // The pause takes no operation index: "insert 3" is operation 2.
    EXPECT_EQ(Current(), 2);
    EXPECT_EQ(Lessons().Outline()->State(), QStringLiteral("The end of the lesson."));
}

TEST_F(LessonWindow, ALessonWithBadLinesIsToldAndOpensNothing) {
    // A good lesson is opened first, so that the end of the test can show it was left in place.
    StartWith(kExamples + "extraction.klesson");
    const QString bad = WriteLesson("bad.klesson", "tree order 1 pointers int\n"
                                                   "insert 1\n"
                                                   "insert one\n"
                                                   "jump 4\n");
    // The answer has to be queued before the command, which asks for the file while it runs.
    m_seam.AnswerFiles({bad});
    Frame().OnCommand(cmd::ID_FILE_OPEN_LESSON);
    ASSERT_FALSE(m_seam.FileRequests().empty());
    EXPECT_TRUE(m_seam.FileRequests().back().nameFilters.constFirst().contains("*.klesson"));
    ASSERT_FALSE(m_seam.Messages().empty());
    // Both bad lines stand in one message, numbered from 1, so reading goes on past the first
    // error.
    const QString told = m_seam.Messages().back().text;
    EXPECT_TRUE(told.contains("bad.klesson:3: bad key")) << told.toStdString();
    EXPECT_TRUE(told.contains("bad.klesson:4: unknown instruction \"jump\"")) << told.toStdString();
    EXPECT_EQ(Frames().size(), 1);
    EXPECT_EQ(Player().Operations().size(), 6u); // the lesson before plays on
}

} // namespace
