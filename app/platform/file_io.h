// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Tree files on the disk, by the names the system gives them.
//
// File names are bytes. Qt spells every name in UTF-8, which loses the bytes of a name that is
// not valid UTF-8 (an old Latin-1 "été.btr" is E9 74 E9); here such bytes are kept: each byte of
// an invalid sequence becomes the lone surrogate U+DC80 + byte in the QString, and turns back
// into the byte when the name goes to the system. Valid UTF-8 decodes as Qt decodes it.
//
// Reading opens regular files only: a pipe, a device or a folder is refused at once, never
// opened in a way that could wait. Writing replaces a file the one way every writer of the
// program does (platform/replacing_file.h): the old file stays whole until the new one is
// complete on the disk. Failures carry the system's own text ("No space left on device").
#pragma once

#include "platform/replacing_file.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>

namespace platform {

QString DecodeFileName(const QByteArray& bytes);
QByteArray EncodeFileName(const QString& name);

// Opens the regular file `path` read-only into `file` (not open before). False with `error` set
// (the reason only, without the name) when it cannot be opened or is no regular file.
bool OpenRegularFile(const QString& path, QFile& file, QString* error);

// The write-only device over a ReplacingFile: writes go into it, which buffers and checks them. A
// failed write keeps the system's reason as the error string.
class CFileWriter : public QIODevice {
public:
    explicit CFileWriter(ReplacingFile& file);
    ~CFileWriter() override;
    CFileWriter(const CFileWriter&) = delete;
    CFileWriter& operator=(const CFileWriter&) = delete;

    bool isSequential() const override { return true; }
    // True once a write failed.
    bool Failed() const { return m_bFailed; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    ReplacingFile& m_file;
    bool m_bFailed = false;
};

// A file that replaces `path` only when Commit is called, written through ReplacingFile (see its
// contract: regular targets only, through links; nothing left behind; the old file kept on any
// failure). Destroying an uncommitted file removes what was written.
class CAtomicFile {
public:
    explicit CAtomicFile(const QString& path);
    CAtomicFile(const CAtomicFile&) = delete;
    CAtomicFile& operator=(const CAtomicFile&) = delete;

    // Checks the target and makes the file written; false with `error` (the reason) otherwise.
    bool Open(QString* error);
    // The device to write to, valid after Open.
    CFileWriter& Device() { return *m_device; }
    // Writes everything out, syncs it and puts it in the target's place; false with `error` (the
    // first failure, a write's included) and the target untouched otherwise.
    bool Commit(QString* error);
    // Drops what was written; the target stays as it was.
    void Cancel();

private:
    ReplacingFile m_file;
    std::unique_ptr<CFileWriter> m_device;
};

// The reason a write to `device` failed, in the system's words.
QString WriteError(const QIODevice& device);

} // namespace platform
