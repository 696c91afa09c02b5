// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Tree files by their system names: undecodable bytes survive, only regular files are opened and
// never in a way that waits, a save replaces its target whole or not at all and says why not.
#include "full_disk.h"
#include "platform/archive.h"
#include "platform/file_io.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

// Decodes bytes into a name and encodes them again. Valid UTF-8 has to read as its real
// characters, and anything else has to come back as the same bytes, or a file with such a name
// could be listed but not opened.
TEST(FileNames, EveryByteSurvivesTheRoundTrip) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QString decoded; // empty: not checked
    };
    // The overlong case is written as two literals because a hex escape takes in every hex digit
    // after it, and the letter b is one.
    const Case cases[] = {
        {"ASCII", "tree.btr", "tree.btr"},
        {"UTF-8", "\xC3\xA9t\xC3\xA9.btr", QString::fromUtf8("\xC3\xA9t\xC3\xA9.btr")},
        {"four-byte UTF-8", "\xF0\x9F\x8C\xB3.btr", QString::fromUtf8("\xF0\x9F\x8C\xB3.btr")},
        {"Latin-1", "\xE9t\xE9.btr", QString()},
        {"overlong slash",
         "a\xC0\xAF"
         "b",
         QString()},
        {"encoded surrogate", "\xED\xA0\x80", QString()},
        {"cut short", "x\xE2\x82", QString()},
        {"every high byte", QByteArray("\x80\x9F\xA0\xBF\xC0\xFE\xFF"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = DecodeFileName(c.bytes);
        if (!c.decoded.isEmpty()) {
            EXPECT_EQ(name, c.decoded);
        }
        EXPECT_EQ(EncodeFileName(name), c.bytes);
    }
    // An undecodable byte reads as one character of its own.
    EXPECT_EQ(DecodeFileName("\xE9t\xE9").size(), 3);
}

// Entries of a folder by their bytes, which QDir would not all decode.
int EntriesIn(const QByteArray& folder) {
    // A folder that cannot be opened counts as 0 entries. The entries for the folder itself and
    // its parent are left out, so a folder holding one file gives 1.
    int count = 0;
    if (DIR* d = ::opendir(folder.constData())) {
        while (const dirent* entry = ::readdir(d))
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                ++count;
        ::closedir(d);
    }
    return count;
}

class Files : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    // Reads a file back through OpenRegularFile. On failure it returns the reason in angle
    // brackets, so a failed comparison prints why the file could not be read.
    static QByteArray Contents(const QByteArray& systemName) {
        QFile file;
        QString error;
        if (!OpenRegularFile(DecodeFileName(systemName), file, &error))
            return "<" + error.toUtf8() + ">";
        return file.readAll();
    }
    QTemporaryDir dir;
};

// Opening a pipe that has no writer would normally block, so a regression here shows as a test
// that hangs, not as a failed check.
TEST_F(Files, OnlyRegularFilesAreOpenedAndNothingWaits) {
    const QByteArray fifo = QFile::encodeName(Path("pipe.btr"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    struct Case {
        QString path;
        const char* reason;
    };
    // /dev/zero never ends when read, so it has to be turned away before any reading starts. The
    // expected reasons are parts of the message, as the check looks for them inside it.
    const Case cases[] = {
        {QString::fromUtf8(fifo), "not a regular file"},
        {QStringLiteral("/dev/zero"), "not a regular file"},
        {dir.path(), "is a folder"},
        {Path("missing.btr"), "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QFile file;
        QString error;
        EXPECT_FALSE(OpenRegularFile(c.path, file, &error));
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.reason))) << error.toStdString();
        EXPECT_FALSE(file.isOpen());
    }
}

TEST_F(Files, ASaveReplacesItsTargetOnlyWhenCommitted) {
    // A name that is no UTF-8 is written and read under exactly its bytes.
    const QByteArray target = QFile::encodeName(dir.path()) + "/\xE9t\xE9.btr";
    const QString name = DecodeFileName(target);
    // The first round creates the target, the second replaces it. Both read the file back by its
    // raw bytes, not by the decoded name.
    for (const QByteArray& contents : {QByteArray("first"), QByteArray("second")}) {
        CAtomicFile file(name);
        QString error;
        ASSERT_TRUE(file.Open(&error)) << error.toStdString();
        file.Device().write(contents);
        ASSERT_TRUE(file.Commit(&error)) << error.toStdString();
        EXPECT_EQ(Contents(target), contents);
    }
    ::chmod(target.constData(), 0640);
    {
        // Written to but not committed: leaving the block drops the new contents, and the target
        // still reads "second".
        CAtomicFile dropped(name);
        QString error;
        ASSERT_TRUE(dropped.Open(&error));
        dropped.Device().write("never");
    }
    EXPECT_EQ(Contents(target), "second");
    // This save comes after the chmod to 0640, so the mode checked below shows that a replacement
    // takes over the permissions of the file it replaces.
    CAtomicFile third(name);
    QString error;
    ASSERT_TRUE(third.Open(&error));
    third.Device().write("third");
    ASSERT_TRUE(third.Commit(&error));
    struct stat st {};
    ASSERT_EQ(::stat(target.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);                    // the replaced file's permissions
    // The target is the one entry left after four saves, one of them dropped.
    EXPECT_EQ(EntriesIn(QFile::encodeName(dir.path())), 1); // no scratch file left
    ::unlink(target.constData());                           // QTemporaryDir cannot spell it
}

TEST(WriteErrors, AFullDiskSaysSoInTheSystemsWords) {
    QTemporaryDir dir;
    full_disk::FullDisk disk(dir.path());
    disk.Fill(0);
    ReplacingFile file(EncodeFileName(dir.filePath("tree.btr")).toStdString());
    // Opening succeeds even on the full disk. The failure comes with the writing.
    ASSERT_TRUE(file.Open()) << file.Error();
    CFileWriter full(file);
    bool failed = false;
    {
        // The archive is destroyed at the end of this block, before the writer is asked, so a
        // failure that shows only in its last output still counts.
        CArchive ar(&full, CArchive::store);
        for (std::uint32_t i = 0; i < 20000; ++i)
            ar << i;
        failed = ar.WriteFailed();
    }
    // Either side may be the first to notice the failure: the archive while it stores the 20000
    // numbers, or the writer underneath it.
    EXPECT_TRUE(failed || full.Failed());
    EXPECT_EQ(WriteError(full), QStringLiteral("No space left on device"));
}

} // namespace
