// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// korvel-cli lesson: check names every bad line as LESSON:LINE and passes the example lessons;
// run plays a lesson's operations in order, says what each did, and saves the last tree.
#include "cli_fixture.h"
#include "written_file.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using cli_testing::KorvelCli;

// The closing slash is needed, since the tests append bare file names. KORVEL_SOURCE_DIR has to
// expand to a string literal, or the two would not join.
const QString kExamples = QStringLiteral(KORVEL_SOURCE_DIR "/examples/lessons/");

class LessonCommand : public KorvelCli {
protected:
    // `name` may hold a subfolder, which the test has to make first (see "class" below). `text` is
    // a QByteArray, so zero bytes and bytes that are not UTF-8 can be passed too.
    QString Write(const QString& name, const QByteArray& text) const {
        return WriteFileIn(dir.path(), name, text);
    }
};

TEST_F(LessonCommand, EachExampleLessonIsSound) {
    struct Example {
        const char* file;
        const char* summary;
    };
    const Example examples[] = {
        {"first-insertions.klesson", "sound, 1 tree, 8 operations, 9 remarks, 5 pauses"},
        {"extraction.klesson", "sound, 1 tree, 6 operations, 6 remarks, 5 pauses"},
        {"two-stores.klesson", "sound, 2 trees, 6 operations, 6 remarks, 3 pauses"},
    };
    for (const Example& e : examples) {
        const QString path = kExamples + QLatin1String(e.file);
        const CliResult result = Run({"lesson", "check", path});
        EXPECT_EQ(result.exitCode, 0) << e.file << ": " << result.err.toStdString();
        // The path is printed back just as it was given. Comparing the whole output also rules out
        // a second line.
        EXPECT_EQ(result.out.toStdString(), (path + ": " + e.summary + '\n').toStdString());
        EXPECT_EQ(result.err.toStdString(), "");
    }
}

// Every line counts, blank lines and comments too; each bad line is told and the good ones are
// not, and a key the tree would refuse is no fault.
TEST_F(LessonCommand, CheckNamesEveryBadLineAndOnlyThose) {
    Write("notes.txt", "not a tree");
    // The length must be given: the literal has zero bytes inside, and a QByteArray made from a
    // plain C string would stop at the first of them, keeping one byte of the twelve.
    Write("pictures.btr", QByteArray("\2\0\0\0\1\0\0\0\1\0\0\0", 12));
    Write("short.btr", QByteArray("\0\0\0\0\1\0\0", 7)); // a tree file that ends too soon
    // Opening a pipe to read blocks until somebody opens it to write, so a check that opened it
    // before looking at its type would hang the test here.
    ASSERT_EQ(::mkfifo(dir.filePath("pipe.btr").toLocal8Bit().constData(), 0600), 0); // never opened
    const QByteArray lesson = "# a lesson with faults\n"
                              "insert 5\n"
                              "tree order 2 pointers int\n"
                              "\n"
                              "insert 7 7\n"          // a duplicate: played as a refusal
                              "extract 99\n"          // absent: played as a refusal
                              "insert 12 x3 4\n"
                              "insert\n"
                              "search 1 2\n"
                              "Insert 3\n"
                              "frobnicate\n"
                              "random 5 sed 3\n"
                              "random 0 seed 3\n"
                              "random 5 seed -1\n"
                              "say\n"
                              "pause now\n"
                              "tree order 0 pointers int\n"
                              "extract 3\n"           // after a bad tree line: not judged
                              "tree order 2 lists int\n"
                              "tree order 2 cursors image\n"
                              "tree /tmp/abs.btr\n"
                              "tree notes.txt\n"
                              "tree missing.btr\n"
                              "tree pictures.btr\n"
                              "tree order 1 cursors color\n"
                              "insert #00FF00 #GG0000\n"
                              "insert \xff\xfe\n"
                              "tree pipe.btr\n"
                              "tree short.btr\n";
    Write("faults.klesson", lesson);
    const CliResult result = Run({"lesson", "check", "faults.klesson"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out.toStdString(), "");
    const QStringList expected = {
        "korvel-cli: faults.klesson:2: insert before any tree line: a lesson begins with its tree",
        "korvel-cli: faults.klesson:7: bad key: \"x3\" is not a positive number (1 to 4294967295).",
        "korvel-cli: faults.klesson:8: insert needs a key",
        "korvel-cli: faults.klesson:9: search takes one key",
        "korvel-cli: faults.klesson:10: unknown instruction \"Insert\"",
        "korvel-cli: faults.klesson:11: unknown instruction \"frobnicate\"",
        "korvel-cli: faults.klesson:12: random needs COUNT seed S",
        "korvel-cli: faults.klesson:13: the count must be a whole number from 1 to 100000",
        "korvel-cli: faults.klesson:14: the seed must be a whole number from 0 to 4294967295",
        "korvel-cli: faults.klesson:15: say needs the words to say",
        "korvel-cli: faults.klesson:16: pause takes nothing after it",
        "korvel-cli: faults.klesson:17: the order must be a whole number from 1 to 99999",
        "korvel-cli: faults.klesson:19: the store must be pointers or cursors, not \"lists\"",
        "korvel-cli: faults.klesson:20: the keys must be int or color, not \"image\"",
        "korvel-cli: faults.klesson:21: the tree file must be named relative to the lesson's folder",
        "korvel-cli: faults.klesson:22: a tree file's name ends in .btr: \"notes.txt\"",
        "korvel-cli: faults.klesson:23: cannot read missing.btr: No such file or directory",
        "korvel-cli: faults.klesson:24: pictures.btr holds image keys: a lesson plays int or color trees",
        "korvel-cli: faults.klesson:26: bad key: \"#GG0000\" is not a colour of the form #RRGGBB.",
        "korvel-cli: faults.klesson:27: the line is not UTF-8 text",
        "korvel-cli: faults.klesson:28: cannot read pipe.btr: It is not a regular file (a pipe, a device or "
        "a socket).",
        "korvel-cli: faults.klesson:29: cannot read short.btr: Unexpected file format.",
    };
    // SkipEmptyParts drops the empty piece after the last newline. Comparing whole lists pins the
    // order and also catches a message about a good line.
    EXPECT_EQ(result.err.split('\n', Qt::SkipEmptyParts), expected);
}

TEST_F(LessonCommand, ALessonWithoutATreeOrThatCannotBeReadIsRefused) {
    Write("empty.klesson", "# nothing yet\n\n");
    const CliResult empty = Run({"lesson", "check", "empty.klesson"});
    EXPECT_EQ(empty.exitCode, 1);
    // The message has no line number, because no single line is at fault.
    EXPECT_EQ(empty.err.toStdString(),
              "korvel-cli: empty.klesson: no tree line: a lesson begins with its tree\n");
    const CliResult missing = Run({"lesson", "run", "absent.klesson"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err.toStdString(),
              "korvel-cli: absent.klesson: No such file or directory\n");
}

TEST_F(LessonCommand, WrongUseGivesTwoAndTheUsage) {
    // In turn: no action, an unknown one, no lesson, one lesson too many, an option run does not
    // take, --save without a name, film without --out, and an output ending in .gif. No lesson "a"
    // is written here, and an unreadable lesson gives 1, so a 2 shows that the arguments are
    // judged before the lesson is opened.
    for (const QStringList& args :
         {QStringList{"lesson"}, QStringList{"lesson", "play", "a.klesson"},
          QStringList{"lesson", "check"}, QStringList{"lesson", "check", "a", "b"},
          QStringList{"lesson", "run"}, QStringList{"lesson", "run", "a", "--json"},
          QStringList{"lesson", "run", "a", "--save"},
          QStringList{"lesson", "film", "a"}, QStringList{"lesson", "film", "a", "--out", "a.gif"}}) {
        const CliResult result = Run(args);
        EXPECT_EQ(result.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(result.err.endsWith("\nTry 'korvel-cli --help' for more information.\n"))
            << args.join(' ').toStdString();
    }
}

// The operations of both trees in order, what each did, and the last tree saved; the tree file
// is found beside the lesson, whatever the working folder.
TEST_F(LessonCommand, RunPlaysEveryOperationAndSavesTheLastTree) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("class"));
    // start.btr lies in "class" while the command runs one folder up, so the lesson's "tree
    // start.btr" is found only by looking beside the lesson.
    ASSERT_EQ(Run({"new", "class/start.btr", "--order", "1", "--impl", "pointers", "--type", "int",
                   "10", "20", "30"})
                  .exitCode,
              0);
    // The say, pause and tree lines print nothing when played but still count, so the output jumps
    // from 4 to 6 and from 7 to 9.
    Write("class/story.klesson", "tree order 1 pointers int\n"
                                 "say Three keys.\n"
                                 "insert 1 2 3 2\n"
                                 "search 2\n"
                                 "pause\n"
                                 "extract 1 9\n"
                                 "random 4 seed 1\n"
                                 "tree start.btr\n"
                                 "insert 40\n"
                                 "search 5\n");
    const CliResult result = Run({"lesson", "run", "class/story.klesson", "--save", "end.btr"});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.err.toStdString(), "");
    // Of 1 2 3 2 the second 2 is refused. The seed fixes the four random keys, so "4 inserted"
    // holds as long as they are drawn the same way. The saved tree has three pages because an
    // order 1 page holds two keys: 10 20 30 splits into 20 above 10 and 30, and 40 joins 30.
    const QStringList expected = {
        "3: insert 1 2 3 2: 3 inserted, 1 refused",
        "4: search 2: found",
        "6: extract 1 9: 1 extracted, 1 not in the tree",
        "7: random 4 seed 1: 4 drawn, 4 inserted",
        "9: insert 40: 1 inserted",
        "10: search 5: missing",
        "end.btr: keys 4, pages 3, levels 2",
    };
    EXPECT_EQ(result.Lines(), expected);
    // Nothing is left over from the first tree. The bare name also shows that --save goes by the
    // working folder, not by the lesson's.
    EXPECT_EQ(Lines({"keys", "end.btr"}), (QStringList{"10", "20", "30", "40"}));
}

// The handout: the remark's page before its operation's steps, a page for every step of every
// film of the operation (one film a key), the last words on the last page.
TEST_F(LessonCommand, FilmWritesEachRemarkBeforeItsOperationsStepPages) {
    Write("class.klesson", "tree order 1 pointers int\n"
                           "say Two keys go in first.\n"
                           "insert 1 2\n"
                           "search 2\n"
                           "say That is all for today.\n");
    // The order, store and key type must be those of the lesson's tree line, or the steps counted
    // below would not match the film's.
    Lines({"new", file, "--order", "1", "--impl", "pointers", "--type", "int"});
    int steps = 0;
    // A steps call prints one line a step, so the sizes add up to the number of step pages. --save
    // lets the next call start from the tree the last one left, as the lesson's operations do.
    for (const QStringList& op : {QStringList{"insert", "1"}, {"insert", "2"}, {"search", "2"}})
        steps += int(Lines(QStringList{"steps", file} + op + QStringList{"--save"}).size());
    const CliResult result = Run({"lesson", "film", "class.klesson", "--out", "handout.pdf"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // With 9 steps this makes 11 pages: page 1 for the remark, 2 to 10 for the steps and 11, which
    // is `steps` + 2, for the last words.
    ASSERT_EQ(Pages("handout.pdf"), 1 + steps + 1);
    EXPECT_TRUE(PageText("handout.pdf", 1).contains("Two keys go in first."));
    EXPECT_TRUE(PageText("handout.pdf", 2).contains("Step 1 of"));
    EXPECT_TRUE(PageText("handout.pdf", steps + 2).contains("That is all for today."));
}

TEST_F(LessonCommand, ABadLessonIsNotPlayedAndWritesNothing) {
    Write("bad.klesson", "tree order 1 pointers int\ninsert 1\ninsert one\n");
    // The good "insert 1" stands before the bad line, so the empty output shows that the whole
    // lesson is checked before its first operation is played.
    const CliResult result = Run({"lesson", "run", "bad.klesson", "--save", "end.btr"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out.toStdString(), "");
    EXPECT_EQ(result.err.toStdString(),
              "korvel-cli: bad.klesson:3: bad key: \"one\" is not a positive number (1 to 4294967295).\n");
    EXPECT_FALSE(QFile::exists(dir.filePath("end.btr")));
    EXPECT_EQ(Run({"lesson", "film", "bad.klesson", "--out", "handout.pdf"}).exitCode, 1);
    EXPECT_FALSE(QFile::exists(dir.filePath("handout.pdf")));
}

} // namespace
