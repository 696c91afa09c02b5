// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// korvel-cli, run as its own process: each command's output, and failures that say why on
// standard error, exit 1 and leave the file as it was.
#include "cli_fixture.h"
#include "file_words.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace cli_testing;
using file_words::Words;

// A page of order 1 holds at most two keys. These seven end up one to a page on three levels, so a
// wrong split or a wrong walk shows in info, keys and pages.
TEST_F(KorvelCli, NewThenEveryReadingCommand) {
    Lines({"new", file, "--order", "1", "--impl", "pointers", "--type", "int", "4", "2", "6", "1",
           "3", "5", "7"});
    // Six header words come first, the last of them the key count 7. The keys follow in pre-order,
    // a page before its children: 4, then 2 with 1 and 3, then 6 with 5 and 7.
    EXPECT_EQ(Bytes(file), Words({0, 1, 1, 1, 1, 7, 4, 2, 1, 3, 6, 5, 7}));
    EXPECT_EQ(Lines({"info", file}),
              QStringList({"type: int", "form: classic", "order: 1", "implementation: Pointers", "keys: 7",
                           "pages: 7", "levels: 3"}));
    EXPECT_EQ(Lines({"keys", file}), QStringList({"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(Lines({"pages", file}), QStringList({"4", "2 | 6", "1 | 3 | 5 | 7"}));
    EXPECT_EQ(Lines({"search", file, "5"}), QStringList({"found"}));
    EXPECT_EQ(Lines({"search", file, "8"}), QStringList({"missing"}));
}

// A refused key is reported and makes the exit code 1, but the others of the same command still go
// through. The cases build on each other, so their order matters: 10 20 becomes 10 20 30 40, then
// 20 30 40, then 20 30 40 50.
TEST_F(KorvelCli, InsertAndExtractNameTheKeysTheTreeRefused) {
    const Result made =
        Run({"new", file, "--order", "2", "--impl", "cursors", "--type", "int", "10", "20", "10"});
    EXPECT_EQ(made.exitCode, 1);
    EXPECT_EQ(made.err, "korvel-cli: 10: already in the tree\n");
    struct Case {
        QStringList args;
        const char* refused;
    };
    const Case cases[] = {
        {{"insert", file, "30", "20", "40"}, "korvel-cli: 20: already in the tree\n"},
        {{"extract", file, "10", "99"}, "korvel-cli: 99: not in the tree\n"},
        {{"insert", file, "50"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Result result = Run(c.args);
        EXPECT_EQ(result.exitCode, *c.refused ? 1 : 0);
        EXPECT_EQ(result.err, QString::fromUtf8(c.refused));
        EXPECT_TRUE(result.out.isEmpty());
    }
    EXPECT_EQ(Lines({"keys", file}), QStringList({"20", "30", "40", "50"}));
    EXPECT_EQ(Lines({"info", file}).value(3), "implementation: Cursors");
}

// Both commands name keys that cannot change the tree: 2 and 3 are in it, 7 and 8 are not. Each
// refused key gives a line of its own, hence the count of two.
TEST_F(KorvelCli, AFileWhoseTreeDidNotChangeIsNotRewritten) {
    // Records in ascending order, which a rewrite would put in pre-order (2, 1, 3).
    QFile tree(file);
    ASSERT_TRUE(tree.open(QIODevice::WriteOnly));
    tree.write(Words({0, 1, 1, 1, 1, 3, 1, 2, 3}));
    tree.close();
    const QByteArray before = Bytes(file);
    for (const QStringList& args :
         {QStringList{"insert", file, "2", "3"}, QStringList{"extract", file, "7", "8"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Result result = Run(args);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err.count('\n'), 2) << result.err.toStdString();
        EXPECT_EQ(Bytes(file), before);
    }
}

TEST_F(KorvelCli, ACursorTreeOfOrderOneKeepsOpeningAfterUnchangedSaves) {
    // Written in pre-order, these keys overflow a fresh heap when read in file order.
    QStringList args{"new", file, "--order", "1", "--impl", "cursors", "--type", "int"};
    for (int key = 1; key <= 3504; ++key)
        args.append(QString::number(key));
    Lines(args);
    // 7 is among 1 to 3504, so this insert changes nothing and must leave a file that the next
    // command can still open. 5000 is new, which makes 3505 keys.
    EXPECT_EQ(Run({"insert", file, "7"}).exitCode, 1);
    Lines({"insert", file, "5000"});
    EXPECT_EQ(Lines({"info", file}).value(4), "keys: 3505");
}

TEST_F(KorvelCli, ColourAndImageKeys) {
    Lines({"new", file, "--order", "2", "--impl", "pointers", "--type", "color", "#ff0000",
           "#0000FF"});
    EXPECT_EQ(Bytes(file).mid(24), Words({0xFF0000, 0x0000FF})); // largest first, bytes R G B 0
    // As numbers, red is 0x0000FF and blue 0xFF0000, so red is the smaller key and is listed
    // first, though its record comes last in the file.
    EXPECT_EQ(Lines({"keys", file}), QStringList({"#FF0000", "#0000FF"}));

    // An image record is a length byte, the name and a four-byte flag, here 1 + 8 + 4 = 13 bytes.
    // The size is passed because a plain C string would end at the flag's first zero byte. The
    // length byte stands in a literal of its own, or the C of the name would be read as one more
    // hex digit.
    const QString images = dir.filePath("images.btr");
    Lines({"new", images, "--type", "image", "--impl", "pointers", "--order", "2", "C:\\a.bmp",
           "b.wmf"});
    EXPECT_EQ(Lines({"keys", images}), QStringList({"C:\\a.bmp", "b.wmf"}));
    EXPECT_EQ(Lines({"info", images}).value(0), "type: image");
    // 8 characters and the bitmap flag, after the metafile "b.wmf" with flag 0.
    EXPECT_TRUE(Bytes(images).endsWith(QByteArray("\x08"
                                                  "C:\\a.bmp\x01\0\0\0",
                                                  13)));
}

TEST_F(KorvelCli, FailuresSayWhyAndLeaveTheFileAlone) {
    Lines({"new", file, "--order", "2", "--impl", "pointers", "--type", "int", "5", "9"});
    const QByteArray before = Bytes(file);
    QFile cut(dir.filePath("cut.btr"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // Two int keys make 24 header bytes and 8 of records, 32 together, so 30 ends inside the
    // second key.
    cut.write(before.left(30));
    cut.close();
    QFile plain(dir.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    // An empty regular file, which a case below uses as if it were a folder, so that saving under
    // it must fail.
    plain.close();

    struct Case {
        QStringList args;
        const char* message;
        int exitCode; // 2 a usage error
    };
    // Bad data gives 1, misuse gives 2. In "insert 7 abc" the good 7 must not reach the file
    // either, and 4294967296 is 2^32, one more than 32 bits hold. Where "new" names the existing
    // tree, it must fail before overwriting it.
    const Case cases[] = {
        {{"info", dir.filePath("missing.btr")}, "Cannot open", 1},
        {{"keys", dir.filePath("cut.btr")}, "Unexpected file format.", 1},
        {{"insert", dir.filePath("cut.btr"), "3"}, "Unexpected file format.", 1},
        {{"render", dir.filePath("cut.btr"), dir.filePath("out.png")}, "Unexpected file format.",
         1},
        {{"insert", file, "7", "abc"}, "\"abc\" is not a positive number", 1},
        {{"insert", file, "0"}, "\"0\" is not a positive number", 1},
        {{"extract", file, "-3"}, "\"-3\" is not a positive number", 1},
        {{"insert", file, "4294967296"}, "is not a positive number", 1},
        {{"search", file}, "Wrong number of arguments", 2},
        {{"insert", file}, "Wrong number of arguments", 2},
        {{"frobnicate", file}, "Unknown command", 2},
        {{}, "No command given", 2},
        {{"new", file, "--order", "0", "--impl", "pointers", "--type", "int"}, "The order must be",
         2},
        {{"new", file, "--order", "100000", "--impl", "pointers", "--type", "int"},
         "The order must be", 2},
        {{"new", file, "--order", "2", "--impl", "sideways", "--type", "int"}, "implementation", 2},
        {{"new", file, "--order", "2", "--impl", "pointers", "--type", "sound"}, "node type", 2},
        {{"new", file, "--order", "2", "--type", "int"}, "new needs --order, --impl and --type", 2},
        {{"new", file, "--order", "2", "--impl", "pointers", "--type", "color", "#GG0000"},
         "is not a colour", 1},
        {{"new", file, "--order", "2", "--impl", "pointers", "--type", "int", "--colour"},
         "Unknown option", 2},
        {{"new", dir.filePath("plain/tree.btr"), "--order", "2", "--impl", "pointers", "--type",
          "int"},
         "Cannot save", 1},
        {{"render", file, dir.filePath("out.png"), "--scale"}, "--scale needs a number.", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Result result = Run(c.args);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_TRUE(result.err.contains(QString::fromUtf8(c.message))) << result.err.toStdString();
        EXPECT_EQ(Bytes(file), before);
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("out.png")));
}

// Opening a pipe that nobody writes to would wait for ever, and reading /dev/zero would never end,
// so the kind of file has to be checked before its contents are read.
TEST_F(KorvelCli, OnlyRegularFilesAreRead) {
    const QByteArray fifo = QFile::encodeName(dir.filePath("pipe.btr"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    struct Case {
        QString path;
        const char* reason;
    };
    const Case cases[] = {
        {QString::fromUtf8(fifo), "not a regular file"},
        {QStringLiteral("/dev/zero"), "not a regular file"},
        {dir.path(), "is a folder"},
    };
    for (const Case& c : cases)
        for (const QStringList& args : {QStringList{"info", c.path}, {"insert", c.path, "5"}}) {
            SCOPED_TRACE(args.join(' ').toStdString());
            const Result result = Run(args);
            EXPECT_EQ(result.exitCode, 1);
            EXPECT_TRUE(result.err.contains(c.reason)) << result.err.toStdString();
        }
}

TEST_F(KorvelCli, AFileNameThatIsNoUtf8KeepsItsBytes) {
    // In sh -c, $0 is the first word after the script, here the path of korvel-cli. Octal 351 is
    // the byte E9, which UTF-8 does not allow before a "t". The && chain stops at the first
    // failure and returns its exit code.
    const Result made = RunShell(dir.path(), QStringLiteral(R"(name=$(printf '\351t\351.btr')
        "$0" new "$name" --order 2 --impl pointers --type int 5 && "$0" insert "$name" 7 &&
        "$0" keys "$name")"));
    EXPECT_EQ(made.exitCode, 0) << made.err.toStdString();
    EXPECT_EQ(made.out, "5\n7\n");
    const QByteArray name = QFile::encodeName(dir.path()) + "/\xE9t\xE9.btr";
    EXPECT_EQ(::access(name.constData(), R_OK), 0);
    EXPECT_EQ(::unlink(name.constData()), 0); // QTemporaryDir cannot spell it
}

TEST_F(KorvelCli, AFailedWriteSaysWhyInTheSystemsWords) {
    Lines({"new", file, "--order", "2", "--impl", "pointers", "--type", "int", "5"});
    const QByteArray before = Bytes(file);
    // Files of at most one block: the kernel refuses the rest with its own reason.
    QString keys;
    // A tree of 400 int keys takes 24 + 400 * 4 = 1624 bytes, more than a block of 512 or 1024.
    // The 5 already stored is refused on the way, which leaves the sum as it is.
    for (int key = 1; key <= 400; ++key)
        keys += QStringLiteral(" %1").arg(key);
    // A write past the limit raises SIGXFSZ, which would kill the program; with the signal
    // ignored, the write fails with an error instead. Both the ignored signal and the limit
    // survive exec.
    const Result result =
        RunShell(dir.path(),
                 QStringLiteral("trap '' XFSZ; ulimit -f 1; exec \"$0\" insert tree.btr") + keys);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains("Cannot save")) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains("File too large")) << result.err.toStdString();
    EXPECT_EQ(Bytes(file), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1); // no scratch file left
}

TEST_F(KorvelCli, HelpGoesToStandardOutput) {
    const Result result = Run({"--help"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.out.contains("korvel-cli pages FILE"));
}

} // namespace
