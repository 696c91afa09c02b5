// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// korvel-cli steps: the steps of one operation, as text and as JSON lines, without changing the
// file unless asked to.
#include "cli_process.h"

#include "cli/step_lines.h"
#include "document/heap_table.h"
#include "document/korvel_tree.h"
#include "nodes/nod_int.h"
#include "playback/operation_film.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Result = CliResult;

// Each test gets its own temporary folder, and `file` names a tree in it that does not exist until
// the test makes it.
class StepsCommand : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath("tree.btr");
    }

    Result Run(const QStringList& args) const { return RunCli(dir.path(), args); }
    // A page of order 2 holds four keys, so "1" to "4" fill the root exactly. A second call
    // replaces the file. The ASSERT leaves only this helper, and the calling test goes on.
    void New(const QString& impl, const QStringList& keys, const QString& order = "2") {
        ASSERT_EQ(
            Run(QStringList{"new", file, "--order", order, "--impl", impl, "--type", "int"} + keys)
                .exitCode,
            0);
    }
    // A file that cannot be opened gives an empty array, just as an empty file does, so the
    // comparison means something only once the file is there.
    QByteArray Bytes() const {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The JSON objects of `steps ... --json`, which must succeed.
    QList<QJsonObject> Json(const QStringList& args) const {
        const Result result = Run(QStringList{"steps", file} + args + QStringList{"--json"});
        // This is an EXPECT because gtest's ASSERT macros cannot stand in a function that returns
        // a value.
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        QList<QJsonObject> objects;
        // A line that is not a JSON object becomes an empty one, whose kind reads as "", so a
        // comparison of kinds fails instead of passing over it.
        for (const QString& line : result.Lines())
            objects.append(QJsonDocument::fromJson(line.toUtf8()).object());
        return objects;
    }
    static QStringList Kinds(const QList<QJsonObject>& steps) {
        QStringList kinds;
        for (const QJsonObject& step : steps)
            kinds.append(step.value("kind").toString());
        return kinds;
    }

    QTemporaryDir dir;
    QString file;
};

TEST_F(StepsCommand, RootSplitAsJsonLeavesTheFileAlone) {
    for (const QString impl : {"pointers", "cursors"}) {
        New(impl, {"1", "2", "3", "4"});
        const QByteArray before = Bytes();
        const QList<QJsonObject> steps = Json({"insert", "5"});
        // The fifth key makes (1 2 3 4 5), one too many for order 2. It splits into (1 2) and (4
        // 5), and 3 goes up into a new root. Both stores must tell the same seven steps.
        EXPECT_EQ(Kinds(steps), QStringList({"finger", "visit", "missing", "place", "overflow",
                                             "split", "root-grow"}))
            << impl.toStdString();
        ASSERT_EQ(steps.size(), 7);
        for (int i = 0; i < steps.size(); ++i)
            EXPECT_EQ(steps[i].value("step").toInt(), i + 1);
        EXPECT_EQ(steps[4].value("levels").toArray(),
                  QJsonArray({QJsonArray({QJsonArray({1, 2, 3, 4, 5})})}));
        EXPECT_EQ(steps[5].value("keys").toArray(), QJsonArray({3}));
        EXPECT_EQ(steps[6].value("levels").toArray(),
                  QJsonArray({QJsonArray({QJsonArray({3})}),
                              QJsonArray({QJsonArray({1, 2}), QJsonArray({4, 5})})}));
        EXPECT_FALSE(steps[0].value("caption").toString().isEmpty());
        EXPECT_EQ(Bytes(), before);
    }
}

// A key moved through the parent on insertion is the cursor store's borrow, counted right.
TEST_F(StepsCommand, CursorRedistributionIsABorrow) {
    // Before the insertion the tree is 2 above (1) and (3 4). Adding 5 makes (3 4 5), but (1) has
    // room, so nothing splits: 3 goes up and 2 comes down, giving 3 above (1 2) and (4 5). The
    // step names those two keys in that order.
    New("cursors", {"1", "2", "3", "4"}, "1");
    const QList<QJsonObject> steps = Json({"insert", "5"});
    ASSERT_FALSE(steps.isEmpty());
    EXPECT_EQ(steps.back().value("kind").toString(), "borrow-right");
    EXPECT_EQ(steps.back().value("keys").toArray(), QJsonArray({3, 2}));
}

TEST_F(StepsCommand, TextLinesAndSave) {
    // The tree is 2 above (1) and (3). Taking 3 empties its page, and (1) has no key to spare, so
    // 1 and 2 merge and the root, left without keys, goes.
    New("pointers", {"1", "2", "3"}, "1");
    const Result text = Run({"steps", file, "extract", "3"});
    EXPECT_EQ(text.exitCode, 0);
    EXPECT_EQ(text.Lines().size(), 5);
    EXPECT_TRUE(text.Lines().value(3).startsWith("4 merge: "))
        << text.Lines().value(3).toStdString();
    EXPECT_TRUE(text.Lines().value(4).startsWith("5 root-shrink: "));
    const QByteArray before = Bytes();
    // The extraction can be done again only because the run above did not save. Had it saved, 3
    // would be missing and the bytes would stay the same.
    EXPECT_EQ(Run({"steps", file, "extract", "3", "--save"}).exitCode, 0);
    EXPECT_NE(Bytes(), before);
    EXPECT_EQ(Run({"keys", file}).Lines(), QStringList({"1", "2"}));
}

// What the engine does and nothing more: a search ending missing or found, the file as it was.
TEST_F(StepsCommand, NothingToDoIsStillAnAnswer) {
    New("cursors", {"10", "20"});
    const QByteArray before = Bytes();
    EXPECT_EQ(Kinds(Json({"extract", "15"})).back(), "missing");
    EXPECT_EQ(Kinds(Json({"insert", "20", "--save"})).back(), "found");
    EXPECT_EQ(Bytes(), before);
    New("pointers", {});
    // An empty tree has no finger to try and no page to visit, so "missing" is the one step.
    EXPECT_EQ(Kinds(Json({"search", "1"})), QStringList({"missing"}));
    EXPECT_EQ(Kinds(Json({"extract", "1"})), QStringList({"missing"}));
}

TEST_F(StepsCommand, BadFileAndBadUsage) {
    QFile bad(file);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("junk");
    // Closing writes out the buffered bytes before the command reads the file.
    bad.close();
    const Result result = Run({"steps", file, "search", "1"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains("Unexpected file format.")) << result.err.toStdString();
    EXPECT_EQ(Bytes(), QByteArray("junk"));
    // The file still holds junk, which gives 1 when it is read, so a 2 here shows that the
    // arguments are judged first.
    EXPECT_EQ(Run({"steps", file, "frob", "1"}).exitCode, 2);
    EXPECT_EQ(Run({"steps", file, "search"}).exitCode, 2);
    EXPECT_EQ(Run({"steps", file, "search", "1", "--fast"}).exitCode, 2);
    const Result help = Run({"--help"});
    EXPECT_TRUE(help.Lines().join('\n').contains("borrow-left")) << "steps documented in --help";
}

// The finger step names the finger as the store keeps it, not the page of the finger key: after
// a search found 5 in (4 5 6), that page; the cursor store's finger is the cell of 4, so its scan
// looks only at the keys after 4.
TEST(StepLines, TheFingerStepNamesTheFingerPage) {
    const HeapTableStorage storage;
    // Type 0 is the cursor store and type 1 the pointer store. For cursors the heap is prepared
    // before the tree is settled.
    for (int type : {0, 1}) {
        if (type == 0) {
            ASSERT_EQ(HeapPag::PrepareHeap(HeapPag::MaxCells), 1);
        }
        CKorvelTree tree;
        ASSERT_EQ(tree.SettleToBe(2, type), 1);
        // Order 2 splits at the fifth key, so the six keys end as 3 above (1 2) and (4 5 6).
        for (quint32 v = 1; v <= 6; ++v)
            ASSERT_EQ(tree.Insert(new CNodInt(v)), 1);
        CNodInt five(5);
        ASSERT_EQ(tree.Search(five), 1); // from the root: the finger page becomes (4 5 6)
        CNodInt two(2);
        playback::FilmRecorder recorder(TreeOp::search, tree, two);
        tree.SetStepSink(&recorder);
        tree.Search(two);
        // The recorder is declared after the tree and so is destroyed before it; the tree must not
        // be left holding its address.
        tree.SetStepSink(nullptr);
        const std::unique_ptr<playback::OperationFilm> film = recorder.Take();
        const QJsonObject finger =
            QJsonDocument::fromJson(cli::StepJson(*film, 0).toUtf8()).object();
        const char* store = type ? "Pointers" : "Cursors";
        EXPECT_EQ(finger.value("kind").toString(), "finger") << store;
        EXPECT_EQ(finger.value("keys").toArray(), QJsonArray({2, 6})) << store;
        EXPECT_EQ(finger.value("page").toArray(), QJsonArray({4, 5, 6})) << store;
        // The position counts from 1: the pointer store's scan begins at 4, the cursor store's at
        // 5, the key after its finger.
        EXPECT_EQ(finger.value("from").toInt(), type ? 1 : 2) << store;
        EXPECT_FALSE(finger.value("hit").toBool());
        EXPECT_EQ(
            cli::StepText(*film, 0),
            QString("1 finger: Try the finger first (the finger key is 6, and the finger page "
                    "holds 3 keys from 4 to 6%1): 2 is not there, so start at the root")
                .arg(type ? "" : ", the finger looking only at the keys after 4"))
            << store;
        tree.Void();
    }
    HeapTableStorage::ReleaseUnusedHeaps();
}

} // namespace
