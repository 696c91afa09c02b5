// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A disk that runs out of room, for the writers' tests.
//
// Where the tests may mount file systems (root, as in CI), a folder of their own gets a small
// tmpfs, and Fill leaves exactly `room` bytes free on it: every program writing there, korvel-cli
// included, meets the kernel's own "No space left on device". Elsewhere this process's checked
// writes (platform/replacing_file.h) are given a room of their own through the writer's seam: they
// take what is left in short writes, then fail with ENOSPC, as on a full disk. Other processes
// cannot be reached that way: IsReal() tells which one a test has.
#pragma once

#include "platform/replacing_file.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace full_disk {

class FullDisk {
public:
    // A tmpfs of `kilobytes` on `folder` (an empty folder the test owns), when one can be mounted.
    explicit FullDisk(const QString& folder, int kilobytes = 1024)
        : m_folder(QFile::encodeName(folder)) {
        const QByteArray size = "size=" + QByteArray::number(kilobytes) + "k";
        m_bMounted = ::mount("tmpfs", m_folder.constData(), "tmpfs", MS_NOSUID, size.constData()) == 0;
    }
    ~FullDisk() {
        if (m_pPrevious) platform::SetWriteCall(m_pPrevious);
        if (m_bMounted) ::umount2(m_folder.constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // Whether the room is the kernel's, for every process; else this process's checked writes only.
    bool IsReal() const { return m_bMounted; }

    // From now on `room` more bytes fit (a page or so more on a real disk: tmpfs counts pages).
    void Fill(long room) {
        if (!m_bMounted) {
            g_room.store(room);
            if (!m_pPrevious) m_pPrevious = platform::SetWriteCall(&limitedWrite);
            return;
        }
        const QByteArray filler = m_folder + "/.filler";
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const QByteArray block(64 * 1024, 'x');
        off_t written = 0;
        for (ssize_t n; (n = ::write(fd, block.constData(), block.size())) > 0;)
            written += n;
        if (::ftruncate(fd, written > room ? written - room : 0) != 0) {
            // the filler stays whole: no room at all
        }
        ::close(fd);
    }

private:
    static inline std::atomic<long> g_room{0};

    static ssize_t limitedWrite(int fd, const void* data, std::size_t size) {
        const long room = g_room.load();
        if (room <= 0) {
            errno = ENOSPC;
            return -1;
        }
        const ssize_t n = ::write(fd, data, std::min<std::size_t>(size, std::size_t(room)));
        if (n > 0) g_room -= n;
        return n;
    }

    QByteArray m_folder;
    bool m_bMounted = false;
    platform::WriteCall m_pPrevious = nullptr;
};

} // namespace full_disk
