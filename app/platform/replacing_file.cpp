// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/replacing_file.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::atomic<WriteCall> g_write{&::write};

// Bytes gathered before they go to the system: the generators write in pieces of a few bytes.
constexpr std::size_t kBufferSize = 64 * 1024;
// Links followed before a name counts as a loop: the kernel's own limit for one path.
constexpr int kMaxLinks = 40;
// Fresh names tried for a scratch file before giving up.
constexpr int kNameAttempts = 100;

std::string systemText(int error) {
    return std::strerror(error);
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// What the symbolic link `path` holds; empty with errno set when it cannot be read.
std::string linkText(const std::string& path) {
    std::vector<char> text(256);
    for (;;) {
        const ssize_t n = ::readlink(path.c_str(), text.data(), text.size());
        if (n < 0) return std::string();
        if (static_cast<std::size_t>(n) < text.size()) return std::string(text.data(), n);
        text.resize(text.size() * 2);
    }
}

// A target found by following `path`'s links: the name, and whether something is there.
struct Target {
    std::string name;
    bool exists = false;
    struct stat st {};
};

bool follow(const std::string& path, Target* target, std::string* error) {
    std::string name = path;
    for (int links = 0;; ++links) {
        if (::lstat(name.c_str(), &target->st) != 0) {
            if (errno != ENOENT) return *error = systemText(errno), false;
            target->name = name; // a new file; a missing folder shows when it is made
            return true;
        }
        if (!S_ISLNK(target->st.st_mode)) {
            target->name = name;
            target->exists = true;
            return true;
        }
        if (links == kMaxLinks) return *error = systemText(ELOOP), false;
        const std::string text = linkText(name);
        if (text.empty()) return *error = systemText(errno), false;
        name = text[0] == '/' ? text : folderOf(name) + '/' + text;
    }
}

// Whether a target found may be replaced. Root may write anything, so a file that grants
// nobody the right to write is refused by its mode bits, as a user's own read-only file is.
bool replaceable(const Target& target, std::string* error) {
    if (!target.exists) return true;
    if (std::string why = NotRegularReason(target.st.st_mode); !why.empty())
        return *error = why, false;
    if (::access(target.name.c_str(), W_OK) != 0) return *error = systemText(errno), false;
    if ((target.st.st_mode & 0222) == 0) return *error = "The file is read-only.", false;
    return true;
}

// A name beside `target` that nothing has yet, tried by `take` (0 when taken, else an errno;
// EEXIST tries the next one): 0 with `name` set, or the errno that stopped it.
template <class Take>
int freshName(const std::string& target, std::string* name, Take take) {
    thread_local std::mt19937 pick{std::random_device{}()};
    int error = EEXIST;
    for (int attempt = 0; attempt < kNameAttempts && error == EEXIST; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".korvel-%06x", unsigned(pick() & 0xFFFFFF));
        *name = target + suffix;
        error = take(*name);
    }
    return error;
}

// Writes all `size` bytes of `data` to `fd`: 0, or the errno of the first failure (ENOSPC when
// the system took no byte without saying why).
int WriteAll(int fd, const char* data, std::size_t size) {
    const WriteCall write = g_write.load();
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return ENOSPC;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

} // namespace

std::string NotRegularReason(mode_t mode) {
    if (S_ISREG(mode)) return std::string();
    if (S_ISDIR(mode)) return "It is a folder, not a file.";
    return "It is not a regular file (a pipe, a device or a socket).";
}

WriteCall SetWriteCall(WriteCall call) {
    return g_write.exchange(call);
}

ReplacingFile::ReplacingFile(std::string path) : m_path(std::move(path)) {}

ReplacingFile::~ReplacingFile() {
    Cancel();
}

bool ReplacingFile::fail(const std::string& reason) {
    if (m_error.empty()) m_error = reason;
    return false;
}

bool ReplacingFile::failWith(int error) {
    return fail(systemText(error));
}

bool ReplacingFile::Open() {
    Cancel();
    m_error.clear();
    Target target;
    std::string why;
    if (!follow(m_path, &target, &why) || !replaceable(target, &why)) return fail(why);
    m_target = target.name;
    m_bExists = target.exists;
    const std::string folder = folderOf(m_target);
    m_fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (m_fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR)) {
        if (!openScratch()) return false;
    } else if (m_fd < 0) {
        return failWith(errno);
    }
    if (m_bExists) {
        // The owner first, since a change of owner clears the set-user and set-group bits. Only
        // root may give a file away: anyone else's copy stays theirs, as a new file would.
        const bool owned = ::fchown(m_fd, target.st.st_uid, target.st.st_gid) == 0;
        (void)owned;
        ::fchmod(m_fd, target.st.st_mode & 07777);
    }
    m_buffer.reserve(kBufferSize);
    return true;
}

// A file system without anonymous files: a named scratch file beside the target.
bool ReplacingFile::openScratch() {
    const int error = freshName(m_target, &m_scratch, [this](const std::string& name) {
        m_fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        return m_fd >= 0 ? 0 : errno;
    });
    if (error == 0) return true;
    m_scratch.clear();
    return failWith(error);
}

bool ReplacingFile::Write(const char* data, std::size_t size) {
    if (Failed()) return false;
    if (m_fd < 0) return failWith(EBADF);
    if (m_buffer.size() + size > kBufferSize && !flush()) return false;
    if (size >= kBufferSize) {
        const int error = WriteAll(m_fd, data, size);
        return error == 0 || failWith(error);
    }
    m_buffer.insert(m_buffer.end(), data, data + size);
    return true;
}

bool ReplacingFile::flush() {
    const int error = WriteAll(m_fd, m_buffer.data(), m_buffer.size());
    m_buffer.clear();
    return error == 0 || failWith(error);
}

bool ReplacingFile::Commit() {
    if (m_fd < 0) return Failed() ? false : failWith(EBADF);
    const bool done = !Failed() && flush() && (::fsync(m_fd) == 0 || failWith(errno)) &&
                      linkInPlace();
    Cancel(); // a committed file has no scratch name left to remove
    return done;
}

// Gives the finished file the target's name. An anonymous file is linked in: straight under a
// name that is free, else under a fresh name renamed over the target, as a scratch file is.
bool ReplacingFile::linkInPlace() {
    if (m_scratch.empty()) {
        const std::string self = "/proc/self/fd/" + std::to_string(m_fd);
        const auto link = [&](const std::string& name) {
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
                return 0;
            const int error = errno;
            // Without /proc only the privileged may link a descriptor itself.
            if (error == ENOENT && ::linkat(m_fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0)
                return 0;
            return error;
        };
        const int direct = m_bExists ? EEXIST : link(m_target);
        if (direct == 0) return true;
        if (direct != EEXIST) return failWith(direct);
        const int error = freshName(m_target, &m_scratch, link);
        if (error != 0) {
            m_scratch.clear();
            return failWith(error);
        }
    }
    if (::rename(m_scratch.c_str(), m_target.c_str()) != 0) return failWith(errno);
    m_scratch.clear();
    return true;
}

void ReplacingFile::Cancel() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    if (!m_scratch.empty()) ::unlink(m_scratch.c_str());
    m_scratch.clear();
    m_buffer.clear();
}

} // namespace platform
