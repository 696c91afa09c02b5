// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// korvel-cli check: a sound file gives its one-line summary, an unreadable one the reader's
// reason, bad arguments the usage; a broken tree's rules (through the verifier seam, since no
// file read today can hold one) are listed on standard error, one a line.
#include "cli/commands.h"
#include "cli_process.h"
#include "tree_check_probe.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

// A file of the test's folder and what the command says of it.
struct FileCase {
    const char* file;
    const char* text;
};

class CheckCommand : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    CliResult Run(const QStringList& args) const { return RunCli(dir.path(), args); }
    void New(const QString& name, const QString& impl, const QStringList& keys) const {
        ASSERT_EQ(Run(QStringList{"new", name, "--order", "1", "--impl", impl, "--type", "int"} +
                      keys)
                      .exitCode,
                  0);
    }
    void Write(const QString& name, const QByteArray& bytes) const {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir dir;
};

TEST_F(CheckCommand, ASoundTreeGivesItsSummaryOnOneLine) {
    New("p.btr", "pointers", {"4", "2", "6", "1", "3", "5", "7"});
    New("c.btr", "cursors", {"4", "2", "6", "1", "3", "5", "7"});
    New("empty.btr", "pointers", {});
    const FileCase cases[] = {
        {"p.btr", "p.btr: sound, keys 7, pages 7, levels 3\n"},
        {"c.btr", "c.btr: sound, keys 7, pages 4, levels 2\n"},
        {"empty.btr", "empty.btr: sound, keys 0, pages 0, levels 0\n"},
    };
    for (const auto& c : cases) {
        const CliResult result = Run({"check", c.file});
        EXPECT_EQ(result.exitCode, 0) << c.file;
        EXPECT_EQ(result.out.toStdString(), c.text);
        EXPECT_EQ(result.err.toStdString(), "") << c.file;
    }
}

TEST_F(CheckCommand, AFileThatCannotBeReadGivesOneAndTheReason) {
    Write("short.btr", QByteArray("\0\0\0\0\1\0\0", 7)); // ends inside the order
    const FileCase cases[] = {
        {"short.btr", "Unexpected file format."},
        {"missing.btr", "missing.btr"},
    };
    for (const auto& c : cases) {
        const CliResult result = Run({"check", c.file});
        EXPECT_EQ(result.exitCode, 1) << c.file;
        EXPECT_EQ(result.out.toStdString(), "") << c.file;
        EXPECT_TRUE(result.err.contains(c.text)) << result.err.toStdString();
    }
}

TEST_F(CheckCommand, BadArgumentsGiveTwoAndTheUsage) {
    New("t.btr", "pointers", {"1"});
    for (const QStringList& args :
         {QStringList{"check"}, QStringList{"check", "t.btr", "t.btr"}, QStringList{"check", "--json"}}) {
        const CliResult result = Run(args);
        EXPECT_EQ(result.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_EQ(result.out.toStdString(), "");
        EXPECT_TRUE(result.err.startsWith("korvel-cli: check needs one FILE"));
        EXPECT_TRUE(result.err.endsWith("\nTry 'korvel-cli --help' for more information.\n"));
    }
}

// In this process, with the verifier seam standing in for a tree whose file held a broken shape.
TEST_F(CheckCommand, EveryBrokenRuleIsListedOnStandardError) {
    const QString file = dir.filePath("t.btr");
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    ASSERT_EQ(cli::Run({"new", file, "--order", "1", "--impl", "pointers", "--type", "int", "2", "1"},
                       outStream, errStream),
              0);
    // Reading the file runs the debug check after the change too; the command keeps it from
    // stopping the program on what it is there to report.
    CheckProbe probe({"root holds 3 keys, not 1 to 2", "card is 2, but the pages hold 3 keys"});
    EXPECT_EQ(cli::Run({"check", file}, outStream, errStream), 1);
    EXPECT_EQ(out.toStdString(), "");
    EXPECT_EQ(err.toStdString(),
              ("korvel-cli: " + file + ": root holds 3 keys, not 1 to 2\n" + "korvel-cli: " + file +
               ": card is 2, but the pages hold 3 keys\n")
                  .toStdString());
    EXPECT_EQ(probe.cards.back(), 2u);
}

} // namespace
