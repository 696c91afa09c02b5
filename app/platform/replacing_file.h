// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one way every writer of the program replaces a file: tree saves, pictures, the experiment's
// CSV files. Standard C++ and POSIX only, in a library of its own (korvel_replacing_file, beside
// the run flags), because the experiment library, which must stay free of Qt, writes through it
// as well as the Qt floors; file_io.h puts a QIODevice in front of it for them.
//
// Contract:
//   - A target is a regular file, reached through any symbolic links (the links stay links), or
//     a name not taken yet in an existing folder. A folder, a pipe, a device, a socket, a loop of
//     links and a read-only file (no write permission bit at all, which root is held to as well)
//     are refused before a byte is written.
//   - The new contents go to an anonymous file in the target's folder (O_TMPFILE), which gets a
//     name only at Commit: a process killed while writing leaves nothing behind. A file system
//     without anonymous files gets a scratch file "NAME.korvel-XXXXXX" instead, which such a kill
//     leaves; so does a kill in the instant between linking the finished file and renaming it.
//   - Every write is checked: a short write is resumed, an interrupted one retried, and the first
//     failure stops all writing. Commit then fails and the target is kept as it was; it also does
//     on any failure of syncing, linking or renaming.
//   - A replaced file keeps its permissions (and, where the system allows, its owner and group);
//     a new one gets those of the umask.
//   - Failures carry the system's own text ("No space left on device").
#pragma once

#include <cstddef>
#include <string>
#include <sys/types.h>
#include <vector>

namespace platform {

// Why `mode` (of stat) is no file a writer may replace or a reader may open; empty for a
// regular file.
std::string NotRegularReason(mode_t mode);

// The system call every checked write goes through. Tests put in one that runs out of room where
// they cannot make a small file system; it returns the call replaced.
using WriteCall = ssize_t (*)(int fd, const void* data, std::size_t size);
WriteCall SetWriteCall(WriteCall call);

class ReplacingFile {
public:
    // `path`: the target, as the system spells it.
    explicit ReplacingFile(std::string path);
    // An uncommitted file goes without a trace.
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Checks the target and makes the file written; false with Error() set. A caller that must
    // refuse a target before long work opens first.
    bool Open();
    // Appends `size` bytes (buffered); false once any write has failed.
    bool Write(const char* data, std::size_t size);
    bool Write(const std::string& text) { return Write(text.data(), text.size()); }
    // Writes out the rest, syncs it and puts it in the target's place; false with Error() set
    // and the target untouched otherwise.
    bool Commit();
    // Drops what was written; the target stays as it was.
    void Cancel();

    bool IsOpen() const { return m_fd >= 0; }
    bool Failed() const { return !m_error.empty(); }
    // The first failure's reason, in the system's words where the system gave one.
    const std::string& Error() const { return m_error; }

private:
    bool fail(const std::string& reason);
    bool failWith(int error);
    bool flush();
    bool openScratch();
    bool linkInPlace();

    std::string m_path;
    std::string m_target;  // m_path after its links: the file replaced or made
    bool m_bExists = false; // whether m_target exists (a regular file then)
    std::string m_scratch; // the named scratch file; empty for an anonymous one or none
    int m_fd = -1;
    std::vector<char> m_buffer;
    std::string m_error;
};

} // namespace platform
