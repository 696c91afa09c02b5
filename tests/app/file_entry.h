// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a name is on the disk, to show that a writer left it alone: its kind and mode, a link's
// text, a regular file's bytes.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace file_entry {

struct Entry {
    mode_t mode = 0; // 0: nothing there
    std::string link, contents;
    bool operator==(const Entry&) const = default;
};

inline std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline Entry EntryOf(const std::string& path) {
    Entry entry;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return entry;
    entry.mode = st.st_mode;
    if (S_ISLNK(st.st_mode)) {
        char text[4096];
        const ssize_t n = ::readlink(path.c_str(), text, sizeof text);
        entry.link.assign(text, n > 0 ? std::size_t(n) : 0);
    }
    if (S_ISREG(st.st_mode)) entry.contents = Contents(path);
    return entry;
}

} // namespace file_entry
