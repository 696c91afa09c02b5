// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How korvel-cli writes: tree files and pictures replace regular files only, through their links,
// keep the old file on a full disk and keep the bytes of their names; output that cannot reach
// standard output fails the command.
#include "cli_fixture.h"
#include "file_entry.h"
#include "full_disk.h"

#include <QDir>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

using namespace cli_testing;
using file_entry::EntryOf;

class Writers : public KorvelCli {
protected:
    void SetUp() override {
        KorvelCli::SetUp();
        QStringList args{"new", file, "--order", "1", "--impl", "pointers", "--type", "int"};
        for (int key = 1; key <= 40; ++key)
            args.append(QString::number(key));
        Lines(args);
    }
    std::string Name(const QString& name) const {
        return QFile::encodeName(dir.filePath(name)).toStdString();
    }
    Result Shell(const QString& script) const { return RunShell(dir.path(), script); }
};

TEST_F(Writers, TreesAndPicturesReplaceOnlyARegularFile) {
    ASSERT_TRUE(QFile::copy(file, dir.filePath("locked.png")));
    ::chmod(Name("locked.png").c_str(), 0444);
    ASSERT_EQ(::mkfifo(Name("fifo.png").c_str(), 0600), 0);
    // A device of our own with /dev/null's numbers; making one needs root, as in CI.
    const bool device = ::mknod(Name("device.png").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    for (const char* name : {"fifo.png", "device.png", "locked.png", "loop.png"})
        ::symlink(name, Name(QStringLiteral("to-") + name).c_str());
    ::symlink("to-loop.png", Name("loop.png").c_str());
    const struct {
        const char* target;
        const char* says;
    } targets[] = {{"fifo.png", "not a regular file"},   {"to-fifo.png", "not a regular file"},
                   {"device.png", "not a regular file"}, {"to-device.png", "not a regular file"},
                   {"locked.png", "read-only"},          {"to-locked.png", "read-only"},
                   {"to-loop.png", "Too many levels of symbolic links"}};
    for (const auto& t : targets) {
        if (!device && QByteArray(t.target).contains("device")) continue;
        const QString target = dir.filePath(t.target);
        for (const QStringList& args :
             {QStringList{"new", target, "--order", "2", "--impl", "pointers", "--type", "int", "5"},
              QStringList{"insert", target, "99"}, QStringList{"render", file, target}}) {
            SCOPED_TRACE(args.join(' ').toStdString());
            const file_entry::Entry before = EntryOf(Name(t.target));
            const Result result = Run(args);
            EXPECT_EQ(result.exitCode, 1);
            EXPECT_TRUE(result.err.contains(t.says)) << result.err.toStdString();
            EXPECT_EQ(EntryOf(Name(t.target)), before);
        }
    }
}

TEST_F(Writers, LinksStayLinksAndNamesKeepTheirBytes) {
    const Result result = Shell(QStringLiteral(R"(name=$(printf '\351t\351')
        ln -s tree.btr link.btr && ln -s "$name.svg" link.svg &&
        "$0" insert link.btr 77 && "$0" render tree.btr "$name.png" && "$0" render link.btr link.svg)"));
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(S_ISLNK(EntryOf(Name("link.btr")).mode));
    EXPECT_TRUE(S_ISLNK(EntryOf(Name("link.svg")).mode));
    EXPECT_EQ(Lines({"search", file, "77"}), QStringList({"found"}));
    const std::string folder = QFile::encodeName(dir.path()).toStdString() + '/';
    for (const char* name : {"\xE9t\xE9.png", "\xE9t\xE9.svg"}) {
        EXPECT_TRUE(S_ISREG(EntryOf(folder + name).mode)) << "written under its own bytes";
        EXPECT_EQ(::unlink((folder + name).c_str()), 0); // QTemporaryDir cannot spell it
    }
}

TEST_F(Writers, AFullDiskKeepsTheOldFileAndSaysWhy) {
    // A small file system of its own where the test may mount one, else a file size limit:
    // either way the generators' large writes come back short, and none may count as written.
    ASSERT_TRUE(QDir(dir.path()).mkdir("disk"));
    full_disk::FullDisk disk(dir.filePath("disk"));
    const QString limit = disk.IsReal() ? QString() : QStringLiteral("trap '' XFSZ; ulimit -f 1; ");
    const char* const reason = disk.IsReal() ? "No space left on device" : "File too large";
    QString keys;
    for (int key = 100; key <= 400; ++key)
        keys += QStringLiteral(" %1").arg(key);
    const QList<std::pair<QString, QString>> cases = {
        {"render tree.btr disk/old.png --whole", "disk/old.png"},
        {"render tree.btr disk/old.svg --whole", "disk/old.svg"},
        {"render tree.btr disk/old.pdf --whole", "disk/old.pdf"},
        {"insert disk/old.btr" + keys, "disk/old.btr"}};
    for (const auto& [command, target] : cases)
        ASSERT_TRUE(QFile::copy(file, dir.filePath(target))); // any old bytes will do
    disk.Fill(0);
    for (const auto& [command, target] : cases) {
        SCOPED_TRACE(command.left(40).toStdString());
        const Result result = Shell(limit + "exec \"$0\" " + command);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.err.contains(reason)) << result.err.toStdString();
        EXPECT_EQ(Bytes(dir.filePath(target)), Bytes(file)) << "the old file, whole";
    }
    EXPECT_EQ(QDir(dir.filePath("disk")).entryList(QDir::Files).size(), 4) << "nothing beside";
}

TEST_F(Writers, OutputThatCannotReachStandardOutputFailsTheCommand) {
    for (const LostOutput& o : kLostOutputs)
        for (const char* command : {"info tree.btr", "keys tree.btr", "pages tree.btr",
                                    "search tree.btr 5", "steps tree.btr search 5", "--help"}) {
            SCOPED_TRACE(std::string(command) + ' ' + o.redirection);
            const Result result = Shell(QStringLiteral("\"$0\" %1 %2").arg(command, o.redirection));
            EXPECT_EQ(result.exitCode, 1);
            EXPECT_EQ(result.err.trimmed(),
                      QStringLiteral("korvel-cli: Cannot write to standard output: ") + o.says);
        }
    // A command that writes nothing there has nothing to lose, and its file stays its own.
    EXPECT_EQ(Shell("\"$0\" insert tree.btr 41 >&-").exitCode, 0);
    EXPECT_EQ(Lines({"search", file, "41"}), QStringList({"found"}));
}

} // namespace
