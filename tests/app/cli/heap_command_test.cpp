// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// korvel-cli heap, run as its own process: the page heap a cursor file is read into, as text and
// as JSON, on a file worked out by hand; the figures of a larger one add up; a pointer file and
// bad arguments say why.
#include "cli_process.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class HeapCommand : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    CliResult Run(const QStringList& args) const { return RunCli(dir.path(), args); }
    // A new file of `impl` and order 1 holding `keys`.
    QString Make(const QString& name, const char* impl, const QStringList& keys) const {
        const CliResult made = Run(QStringList{"new", name, "--order", "1", "--impl",
                                               QString::fromLatin1(impl), "--type", "int"} +
                                   keys);
        EXPECT_EQ(made.exitCode, 0) << made.err.toStdString();
        return name;
    }

    QTemporaryDir dir;
};

// The file holds the root's 20, then 10, then 30. Read back in that order into a fresh heap of
// 5461 cells: 20 takes cells 1 (header) and 2, 10 takes 3 before it, 30 takes 4 after it; the
// overflowing page splits at cell 2, which becomes the right page's header; the new root takes
// cells 5 and 6.
TEST_F(HeapCommand, TextOfAHandWorkedFile) {
    const QString file = Make("three.btr", "cursors", {"10", "20", "30"});
    const CliResult result = Run({"heap", file});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
    EXPECT_EQ(result.Lines(), QStringList({"capacity: 5461", "free: 5454", "headers: 3",
                                           "keycells: 3", "page 5: 5 6", "page 1: 1 3",
                                           "page 2: 2 4"}));
}

TEST_F(HeapCommand, JsonOfAHandWorkedFileIsOneObject) {
    const QString file = Make("three.btr", "cursors", {"10", "20", "30"});
    const CliResult result = Run({"heap", file, "--json"});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    ASSERT_EQ(result.Lines().size(), 1);
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(result.out.toUtf8(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << result.out.toStdString();
    const QJsonObject expected{
        {"capacity", 5461},
        {"free", 5454},
        {"headers", 3},
        {"keycells", 3},
        {"pages", QJsonArray{QJsonObject{{"header", 5}, {"cells", QJsonArray{5, 6}}},
                             QJsonObject{{"header", 1}, {"cells", QJsonArray{1, 3}}},
                             QJsonObject{{"header", 2}, {"cells", QJsonArray{2, 4}}}}}};
    EXPECT_EQ(json.object(), expected) << result.out.toStdString();
}

TEST_F(HeapCommand, FiguresOfALargerFileAddUp) {
    QStringList keys;
    for (int i = 1; i <= 400; ++i)
        keys.append(QString::number(i * 7919 % 100003));
    const QString file = Make("many.btr", "cursors", keys);
    const CliResult result = Run({"heap", file, "--json"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QJsonObject heap = QJsonDocument::fromJson(result.out.toUtf8()).object();
    const QJsonArray pages = heap["pages"].toArray();
    EXPECT_EQ(heap["keycells"].toInt(), 400);
    EXPECT_EQ(heap["headers"].toInt(), pages.size());
    EXPECT_EQ(heap["free"].toInt() + heap["headers"].toInt() + heap["keycells"].toInt(),
              heap["capacity"].toInt() - 1);
    QSet<int> seen;
    int chained = 0;
    for (const QJsonValue& page : pages) {
        const QJsonArray cells = page["cells"].toArray();
        EXPECT_EQ(cells.first().toInt(), page["header"].toInt());
        EXPECT_GE(cells.size(), 2); // order 1: one key at the least
        for (const QJsonValue& cell : cells)
            seen.insert(cell.toInt());
        chained += int(cells.size());
    }
    EXPECT_EQ(chained, 400 + pages.size());
    EXPECT_EQ(seen.size(), chained); // no cell in two chains
}

TEST_F(HeapCommand, RefusesPointerFilesAndBadArguments) {
    const QString pointers = Make("pointers.btr", "pointers", {"1", "2"});
    const QString cursors = Make("cursors.btr", "cursors", {"1"});
    struct Case {
        QStringList args;
        int exitCode;
        const char* err;
    };
    const Case cases[] = {
        {{"heap", pointers}, 1,
         "korvel-cli: pointers.btr: the tree uses pointers, so it has no page heap.\n"},
        {{"heap"}, 2, "korvel-cli: heap needs a FILE.\n"},
        {{"heap", cursors, pointers}, 2, "korvel-cli: heap takes one FILE.\n"},
        {{"heap", cursors, "--all"}, 2, "korvel-cli: Unknown option \"--all\" for heap.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliResult result = Run(c.args);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_TRUE(result.err.startsWith(QString::fromUtf8(c.err))) << result.err.toStdString();
        EXPECT_TRUE(result.out.isEmpty()) << result.out.toStdString();
    }
    EXPECT_EQ(Run({"heap", "missing.btr"}).exitCode, 1);
}

} // namespace
