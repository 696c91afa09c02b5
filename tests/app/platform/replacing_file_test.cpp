// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one way every writer replaces a file: through links to a regular file only, nothing named
// while it writes (so a killed writer leaves nothing behind), every write checked, and the old
// file kept whole on any failure.
#include "file_entry.h"
#include "full_disk.h"
#include "platform/file_io.h"
#include "platform/replacing_file.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <dirent.h>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace {

using platform::ReplacingFile;

using file_entry::Contents;
using file_entry::EntryOf;

class Replacing : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    std::string Path(const std::string& name) const {
        return QFile::encodeName(m_dir.path()).toStdString() + '/' + name;
    }
    static void Put(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    // Every name in the folder, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        if (DIR* d = ::opendir(QFile::encodeName(m_dir.path()).constData())) {
            while (const dirent* e = ::readdir(d))
                if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
                    names.push_back(e->d_name);
            ::closedir(d);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    // Replaces `path` with `text`: empty when committed, else the writer's reason.
    static std::string Replace(const std::string& path, const std::string& text) {
        ReplacingFile file(path);
        if (!file.Open()) return file.Error();
        file.Write(text);
        return file.Commit() ? std::string() : file.Error();
    }

    QTemporaryDir m_dir;
};

TEST_F(Replacing, OnlyARegularFileIsReplacedAndNothingElseIsTouched) {
    Put(Path("plain"), "plain");
    Put(Path("locked"), "locked");
    ::chmod(Path("locked").c_str(), 0444);
    // A device of our own with /dev/null's numbers; making one needs root, as in CI.
    const bool device = ::mknod(Path("device").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
    ::mkdir(Path("folder").c_str(), 0700);
    for (const char* link : {"fifo", "device", "locked", "loop-b"})
        ::symlink(link, Path(std::string("to-") + link).c_str());
    ::symlink("to-loop-b", Path("loop-b").c_str());
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"fifo", "not a regular file"},      {"to-fifo", "not a regular file"},
        {"device", "not a regular file"},    {"to-device", "not a regular file"},
        {"folder", "is a folder"},           {"to-loop-b", "Too many levels of symbolic links"},
        {"locked", "read-only"},             {"to-locked", "read-only"},
        {"missing/file", "No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!device && std::string(c.name).find("device") != std::string::npos) continue;
        const file_entry::Entry before = EntryOf(Path(c.name));
        const std::string why = Replace(Path(c.name), "new");
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        EXPECT_EQ(EntryOf(Path(c.name)), before);
    }
    EXPECT_EQ(EntryOf(Path("locked")).contents, "locked");
    EXPECT_EQ(Replace(Path("plain"), "new"), "");
    EXPECT_EQ(Contents(Path("plain")), "new");
}

TEST_F(Replacing, ALinkStaysALinkAndWhatItNamesIsReplaced) {
    ::mkdir(Path("sub").c_str(), 0700);
    Put(Path("sub/tree.btr"), "old");
    ::symlink("sub/tree.btr", Path("link").c_str());      // relative to the link's folder
    ::symlink(Path("link").c_str(), Path("chain").c_str()); // a link to a link
    ::symlink("made.btr", Path("sub/dangling").c_str());   // names a file not there yet
    for (const char* name : {"link", "chain"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Replace(Path(name), name), "");
        EXPECT_TRUE(S_ISLNK(EntryOf(Path(name)).mode));
        EXPECT_EQ(Contents(Path("sub/tree.btr")), name);
    }
    EXPECT_EQ(Replace(Path("sub/dangling"), "made"), "");
    EXPECT_TRUE(S_ISLNK(EntryOf(Path("sub/dangling")).mode));
    EXPECT_EQ(Contents(Path("sub/made.btr")), "made");
}

TEST_F(Replacing, NothingHasANameUntilTheCommit) {
    // A writer killed at any moment before Commit leaves what a writer that never ran leaves.
    Put(Path("tree.btr"), "old");
    const std::string big(300000, 'k');
    using Writer = std::function<bool(bool commit)>;
    const Writer core = [&](bool commit) {
        ReplacingFile file(Path("tree.btr"));
        EXPECT_TRUE(file.Open());
        EXPECT_TRUE(file.Write(big));
        EXPECT_EQ(Names(), std::vector<std::string>{"tree.btr"});
        return commit && file.Commit();
    };
    const Writer qt = [&](bool commit) {
        platform::CAtomicFile file(platform::DecodeFileName(QByteArray::fromStdString(Path("tree.btr"))));
        QString error;
        EXPECT_TRUE(file.Open(&error));
        EXPECT_EQ(file.Device().write(big.data(), qint64(big.size())), qint64(big.size()));
        EXPECT_EQ(Names(), std::vector<std::string>{"tree.btr"});
        return commit && file.Commit(&error);
    };
    for (const Writer& write : {core, qt}) {
        EXPECT_FALSE(write(false));
        EXPECT_EQ(Contents(Path("tree.btr")), "old");
        EXPECT_TRUE(write(true));
        EXPECT_EQ(Contents(Path("tree.btr")), big);
        EXPECT_EQ(Names(), std::vector<std::string>{"tree.btr"});
        Put(Path("tree.btr"), "old");
    }
}

// Takes at most seven bytes a call, as a disk short of room or a signal can leave a write.
ssize_t sevenAtATime(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, std::min<std::size_t>(size, 7));
}

TEST_F(Replacing, EveryWriteIsCheckedAndAFullDiskKeepsTheOldFile) {
    std::string text;
    for (int i = 0; i < 20000; ++i)
        text += std::to_string(i) + '\n';
    const platform::WriteCall previous = platform::SetWriteCall(&sevenAtATime);
    EXPECT_EQ(Replace(Path("short.txt"), text), "");
    platform::SetWriteCall(previous);
    EXPECT_EQ(Contents(Path("short.txt")), text) << "short writes are resumed";

    ::mkdir(Path("disk").c_str(), 0700);
    full_disk::FullDisk disk(QString::fromStdString(Path("disk")));
    Put(Path("disk/tree.btr"), "the old tree");
    disk.Fill(20000);
    EXPECT_EQ(Replace(Path("disk/tree.btr"), text), "No space left on device");
    EXPECT_EQ(Contents(Path("disk/tree.btr")), "the old tree");
}

} // namespace
