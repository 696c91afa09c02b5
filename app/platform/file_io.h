// Tree files on the disk, by the names the system gives them.
//
// File names are bytes. Qt spells every name in UTF-8, which loses the bytes of a name that is
// not valid UTF-8 (an old Latin-1 "été.btr" is E9 74 E9); here such bytes are kept: each byte of
// an invalid sequence becomes the lone surrogate U+DC80 + byte in the QString, and turns back
// into the byte when the name goes to the system. Valid UTF-8 decodes as Qt decodes it.
//
// Reading opens regular files only: a pipe, a device or a folder is refused at once, never
// opened in a way that could wait. Writing goes to a fresh file beside the target, renamed over
// it only once every byte is on the disk, so a failed save leaves the old file whole. Failures
// carry the system's own text ("No space left on device").
#pragma once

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

// A write-only device over an open file descriptor, which it owns. Writes are not buffered:
// the archive buffers. A failed write keeps the system's reason as the error string.
class CFileWriter : public QIODevice {
public:
    explicit CFileWriter(int fd);
    ~CFileWriter() override;
    CFileWriter(const CFileWriter&) = delete;
    CFileWriter& operator=(const CFileWriter&) = delete;

    bool isSequential() const override { return true; }
    void close() override;
    int Handle() const { return m_fd; }
    // True once a write failed.
    bool Failed() const { return m_bFailed; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    int m_fd;
    bool m_bFailed = false;
};

// A file written beside `path` and put in its place by Commit. The target keeps its permissions
// (a new one gets those of the umask); a symbolic link is followed. Destroying an uncommitted
// save removes what was written.
class CAtomicFile {
public:
    explicit CAtomicFile(const QString& path);
    ~CAtomicFile();
    CAtomicFile(const CAtomicFile&) = delete;
    CAtomicFile& operator=(const CAtomicFile&) = delete;

    // Creates the scratch file; false with `error` (the reason) when that cannot be done.
    bool Open(QString* error);
    // The device to write to, valid after Open.
    CFileWriter& Device() { return *m_file; }
    // Writes everything out, syncs it and renames it over the target; false with `error` (the
    // reason, the first failure of the device if any) and the target untouched otherwise.
    bool Commit(QString* error);
    // Drops what was written; the target stays as it was.
    void Cancel();

private:
    QByteArray m_target;  // the file replaced, symbolic links resolved
    QByteArray m_scratch; // the file written; empty when none exists
    std::unique_ptr<CFileWriter> m_file;
};

// The reason a write to `device` failed, in the system's words.
QString WriteError(const QIODevice& device);

} // namespace platform
