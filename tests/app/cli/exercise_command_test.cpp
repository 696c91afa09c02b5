// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// korvel-cli exercise: Find the Fault's trees as text and JSON, which the rule checker finds
// broken exactly where the answer says; the questions of an operation with their answers,
// FILE left as it was; and every bad argument with its message and exit code.
#include "cli_process.h"

#include "exercise/rule_check.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Goes depth first, so the children keep the order in which they were printed and an index in the
// answer's path means the same child here. Qt turns a missing or mistyped array into an empty one,
// so a page without children becomes a leaf and malformed output shows up later as a wrong key
// count or rule, not as an error here.
exercise::ModelPage PageOf(const QJsonObject& json) {
    exercise::ModelPage page;
    for (const QJsonValue& key : json["keys"].toArray())
        page.keys.push_back(key.toInt());
    for (const QJsonValue& child : json["children"].toArray())
        page.children.push_back(PageOf(child.toObject()));
    return page;
}

// Runs the program as a process with the temporary folder as its first argument, so a bare name
// such as t.btr and dir.filePath("t.btr") mean the same file. A new fixture object, and so a new
// folder, serves every test.
class ExerciseCommand : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    CliResult Run(const QStringList& args) const { return RunCli(dir.path(), args); }
    // For commands that must succeed and print one JSON object on a single line. The checks are
    // EXPECT, since ASSERT cannot be used in a function that returns a value: after a failure the
    // caller goes on with whatever parsed, at worst an empty object.
    QJsonObject Json(const QStringList& args) const {
        const CliResult result = Run(args);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_EQ(result.Lines().size(), 1);
        return QJsonDocument::fromJson(result.out.toUtf8()).object();
    }
    QTemporaryDir dir;
};

// The tree printed breaks the rule the answer names at the page its path leads to, and no other.
TEST_F(ExerciseCommand, AFaultTreeBreaksTheRuleItsAnswerNames) {
    // Nine runs: the three orders by three seeds. The seeds include both ends of the unsigned
    // 64-bit range, 0 and 18446744073709551615, so a seed read as a signed or narrower number
    // would be caught.
    for (const char* order : {"1", "2", "3"})
        for (const char* seed : {"0", "17", "18446744073709551615"}) {
            const QJsonObject json =
                Json({"exercise", "fault", "--seed", seed, "--order", order, "--json", "--answer"});
            EXPECT_EQ(json["order"].toInt(), QString(order).toInt());
            const QJsonObject fault = json["fault"].toObject();
            // The path holds child indices counted from 0, starting at the root: [1] is the root's
            // second child, and an empty path is the root itself.
            exercise::PagePath path;
            for (const QJsonValue& i : fault["path"].toArray())
                path.push_back(i.toInt());
            // An answer naming a rule the checker does not know gives an empty result, and the
            // ASSERT stops the test before *rule is read from it.
            const auto rule = exercise::RuleNamed(fault["kind"].toString().toStdString());
            ASSERT_TRUE(rule) << fault["kind"].toString().toStdString();
            // The whole list of breaks is compared, not searched for the expected one, so a second
            // break fails the test even when it lies in the same page. The tree checked is the one
            // rebuilt from the output, which covers the printing as well.
            EXPECT_EQ(exercise::CheckRules(PageOf(json["tree"].toObject()), json["order"].toInt()),
                      (std::vector<exercise::RuleBreak>{{*rule, path}}))
                << "seed " << seed << ", order " << order;
            EXPECT_EQ(exercise::KeyCount(PageOf(json["tree"].toObject())), 15) << "the default";
        }
    // 40 is the largest size --keys takes, and leaving out --order shows the default of 2.
    // QJsonObject gives its keys sorted, so the list compared next does not depend on the order of
    // printing.
    const QJsonObject bare = Json({"exercise", "fault", "--seed", "5", "--keys", "40", "--json"});
    EXPECT_EQ(bare.keys(), (QStringList{"order", "tree"})) << "no answer unless asked";
    EXPECT_EQ(bare["order"].toInt(), 2);
    EXPECT_EQ(exercise::KeyCount(PageOf(bare["tree"].toObject())), 40);
}

// Pages of one level are parted by bars. The sizes add up to the 12 keys asked for: 2 in the root
// and 3, 5 and 2 in the leaves. Order 2 allows at most 4 keys in a page, so the middle leaf with 5
// is the overfull one, at index 1 under the root.
TEST_F(ExerciseCommand, AFaultTreeAsTextIsOneLineALevel) {
    const CliResult result =
        Run({"exercise", "fault", "--seed", "2024", "--order", "2", "--keys", "12", "--answer"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out.toStdString(), "Find the fault: order 2, 12 keys, seed 2024\n"
                                        "20 57\n"
                                        "2 9 12 | 27 35 42 45 50 | 63 72\n"
                                        "fault: overfull at [1], the page 27 35 42 45 50\n");
    EXPECT_EQ(Run({"exercise", "fault", "--seed", "2024", "--order", "2", "--keys", "12"}).out,
              Run({"exercise", "fault", "--keys", "12", "--seed", "2024"}).out)
        << "the same seed, order and size give the same tree; order 2 is the default";
}

TEST_F(ExerciseCommand, PredictPrintsTheQuestionsAndLeavesTheFile) {
    ASSERT_EQ(Run({"new", "t.btr", "--order", "1", "--impl", "pointers", "--type", "int", "10",
                   "20", "30", "40", "50"})
                  .exitCode,
              0); // 20 40 over 10 | 30 | 50
    // The bytes are taken before the first exercise and compared after the last one. The file is
    // closed in between so that the same QFile can be opened again and read from its start.
    QFile file(dir.filePath("t.btr"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    // 35 lies between the root's 20 and 40, so it goes down to child 1, the leaf 30. At order 1 a
    // page holds up to 2 keys, so 30 35 fits and nothing splits.
    CliResult result = Run({"exercise", "predict", "t.btr", "insert", "35"});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.Lines(),
              (QStringList{"Insert 35", "leaf: Which leaf receives 35? Answer: [1] (the leaf 30)",
                           "split: Will a page split when 35 goes in? Answer: no"}));
    // With --json every question is an object on its own line. 20 stands in the root, hence
    // in-leaf is false. Its predecessor 10 takes its place and leaves the first leaf empty; the
    // neighbour 30 has a single key, the least allowed at order 1, so the two leaves merge around
    // the separator.
    result = Run({"exercise", "predict", "t.btr", "extract", "20", "--json"});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    // An ASSERT, because the next lines index both entries.
    ASSERT_EQ(result.Lines().size(), 2);
    const QJsonObject inLeaf = QJsonDocument::fromJson(result.Lines()[0].toUtf8()).object();
    const QJsonObject repair = QJsonDocument::fromJson(result.Lines()[1].toUtf8()).object();
    EXPECT_EQ(inLeaf["question"].toString(), "in-leaf");
    EXPECT_EQ(inLeaf["answer"], QJsonValue(false));
    EXPECT_EQ(repair["question"].toString(), "repair");
    EXPECT_EQ(repair["answer"].toString(), "merge") << "10 gives way, 30 has none to spare";
    ASSERT_EQ(
        Run({"new", "full.btr", "--order", "1", "--impl", "cursors", "--type", "int", "7", "9"})
            .exitCode,
        0);
    // 7 9 is a full page at order 1. Adding 8 gives 7 8 9, which splits and sends the middle key 8
    // up. The question about that key is the last one, and comparing with QJsonValue(8) would fail
    // on the text "8".
    result = Run({"exercise", "predict", "full.btr", "insert", "8", "--json"});
    const QJsonObject keyUp = QJsonDocument::fromJson(result.Lines().last().toUtf8()).object();
    EXPECT_EQ(keyUp["question"].toString(), "key-up");
    EXPECT_EQ(keyUp["answer"], QJsonValue(8)) << "the new key is the middle one; a number";

    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before) << "FILE is never written";
}

TEST_F(ExerciseCommand, BadArgumentsAndKeysThatMakeNoExercise) {
    ASSERT_EQ(Run({"new", "t.btr", "--order", "2", "--impl", "cursors", "--type", "int", "1", "2"})
                  .exitCode,
              0);
    ASSERT_EQ(Run({"new", "e.btr", "--order", "2", "--impl", "cursors", "--type", "int"}).exitCode,
              0);
    // Exit code 2 stands for wrong usage, 1 for a well-formed command whose file or key gives no
    // exercise. The limits are tried just outside: 18446744073709551616 is one more than the
    // largest seed, 4 and 41 lie next to the 5 to 40 keys allowed. t.btr holds 1 and 2, so
    // inserting 2 and extracting 3 would change nothing.
    const struct {
        QStringList args;
        int exitCode;
        // A part of the error text, enough to tell the cases apart. An empty one is contained in
        // every text, so such a row fixes just the exit code and the empty output.
        const char* message;
    } cases[] = {
        {{"exercise", "fault", "--seed", "x"}, 2, "The seed must be a whole number"},
        {{"exercise", "fault", "--seed", "-1"}, 2, "The seed must be a whole number"},
        {{"exercise", "fault", "--seed", "18446744073709551616"}, 2, "The seed must be"},
        {{"exercise", "fault", "--seed"}, 2, "--seed needs a value."},
        {{"exercise", "fault", "--order", "2"}, 2, "exercise fault needs --seed S."},
        {{"exercise", "fault", "--seed", "1", "--order", "0"},
         2,
         "The order must be a whole number from 1 to 20."},
        {{"exercise", "fault", "--seed", "1", "--keys", "4"},
         2,
         "The number of keys must be a whole number from 5 to 40."},
        {{"exercise", "fault", "--seed", "1", "--keys", "41"}, 2, "The number of keys must be"},
        {{"exercise", "fault", "--seed", "1", "--tree"}, 2, "Unknown argument \"--tree\""},
        {{"exercise"}, 2, "exercise needs fault or predict."},
        {{"exercise", "predict", "t.btr", "search", "1"}, 2, "needs FILE, insert or extract"},
        {{"exercise", "predict", "t.btr", "insert"}, 2, "needs FILE, insert or extract"},
        {{"exercise", "predict", "t.btr", "insert", "2"},
         1,
         "2 is already in the tree: its insertion changes nothing."},
        {{"exercise", "predict", "t.btr", "extract", "3"},
         1,
         "3 is not in the tree: there is nothing to extract."},
        {{"exercise", "predict", "e.btr", "insert", "3"}, 1, "the tree is empty"},
        {{"exercise", "predict", "t.btr", "insert", "three"}, 1, ""},
        {{"exercise", "predict", "missing.btr", "insert", "3"}, 1, ""},
    };
    for (const auto& c : cases) {
        const CliResult result = Run(c.args);
        const std::string args = c.args.join(' ').toStdString();
        EXPECT_EQ(result.exitCode, c.exitCode) << args;
        // A failed command keeps standard output empty, so a script reading it never takes an
        // error for a result.
        EXPECT_TRUE(result.out.isEmpty()) << args;
        EXPECT_TRUE(result.err.contains(QString::fromUtf8(c.message))) << result.err.toStdString();
        if (*c.message) {
            EXPECT_TRUE(result.err.startsWith("korvel-cli: ")) << result.err.toStdString();
        }
    }
}

} // namespace
