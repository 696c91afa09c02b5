// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "filmfile/svg_folder.h"

#include "platform/file_io.h"
#include "platform/svg_document.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <vector>

namespace filmfile {

namespace {


// Writes a film's frames as numbered SVG files by way of a staging folder. WriteSvgFolder opens a
// Staging, draws each frame into memory and writes it into the stage, and swapIn trades the
// earlier frames for the new ones only after the last is complete. Errors travel as a false result
// with a reason string, which WriteSvgFolder puts behind the folder's path. Staging's destructor
// cleans up on every way out, so the early returns need no clean-up of their own.
QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The files a writing of frames replaces: step-*.svg, as a shell's pattern matches them.
QStringList earlierFrames(const QDir& folder) {
    return folder.entryList({QStringLiteral("step-*.svg")},
                            QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
}

// std::rename replaces a file already at `to`, where QFile::rename would refuse, and leaves the
// cause in errno.
bool renameFile(const QString& from, const QString& to, QString* reason) {
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    *reason = systemError(errno);
    return false;
}

// The frames' folder and, inside it, the hidden folder the new frames are written into. Gone
// with what it holds when it goes, and the frames' folder too when it was made for them.
class Staging {
public:
    explicit Staging(const QString& folder) : folder_(folder) {}
    // After a successful swap the stage still holds the earlier frames in "old", so removing it is
    // what deletes them. The stage goes before the folder, as rmdir takes only an empty one. An
    // empty stage_ must be skipped: QDir reads an empty path as the current directory.
    ~Staging() {
        if (!stage_.isEmpty()) QDir(stage_).removeRecursively();
        if (made_) QDir().rmdir(folder_);
    }
    // A copy's destructor would remove the folders the original still uses.
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;

    // mkdir is tried first and errno read after, so made_ is true only if this call created the
    // folder. A folder already there gives EEXIST and passes; a plain file there gives EEXIST too
    // and is reported as ENOTDIR.
    bool Open(QString* reason) {
        const QByteArray folder = QFile::encodeName(folder_);
        if (::mkdir(folder.constData(), 0777) == 0)
            made_ = true;
        else if (errno != EEXIST || !QFileInfo(folder_).isDir())
            return fail(errno == EEXIST ? ENOTDIR : errno, reason);
        QByteArray stage = folder + "/.step-files-XXXXXX";
        // mkdtemp writes the unique name over the six X's in place, so it needs a writable buffer.
        // stage_ is set only once this has worked.
        if (!::mkdtemp(stage.data())) return fail(errno, reason);
        stage_ = QFile::decodeName(stage);
        return true;
    }
    QString Stage(const QString& name) const { return stage_ + u'/' + name; }
    QString Target(const QString& name) const { return folder_ + u'/' + name; }
    // The frames written keep the folder now.
    void Keep() { made_ = false; }

private:
    static bool fail(int error, QString* reason) {
        *reason = systemError(error);
        return false;
    }

    QString folder_;
    QString stage_;
    bool made_ = false;
};

// Frame `index` as an SVG document.
bool drawFrame(int index, QSize size, const std::function<void(int, QPainter&)>& frame,
               const QString& title, QByteArray* document) {
    return platform::DrawSvgDocument(size, title, [&](QPainter& painter) { frame(index, painter); },
                                     document);
}

bool writeFile(const QString& path, const QByteArray& bytes, QString* reason) {
    platform::CAtomicFile file(path);
    if (!file.Open(reason)) return false;
    // A short count is a failure just as -1 is: the file must hold every byte before Commit.
    if (file.Device().write(bytes) != bytes.size()) {
        *reason = platform::WriteError(file.Device());
        file.Cancel();
        return false;
    }
    return file.Commit(reason);
}

// The earlier frames move into the stage's "old" folder, the new ones into their place; on a
// failure every file moved goes back where it was.
bool swapIn(const Staging& staging, const QDir& folder, int count, QString* reason) {
    const QString old = staging.Stage(QStringLiteral("old"));
    if (!QDir().mkdir(old)) {
        *reason = QCoreApplication::translate("filmfile", "cannot make a folder in it");
        return false;
    }
    std::vector<std::pair<QString, QString>> moved; // from, to
    // A move is recorded only once its rename has worked, so the way back touches nothing that
    // stayed in place.
    const auto move = [&](const QString& from, const QString& to) {
        if (!renameFile(from, to, reason)) return false;
        moved.emplace_back(from, to);
        return true;
    };
    bool ok = true;
    for (const QString& name : earlierFrames(folder))
        ok = ok && move(staging.Target(name), old + u'/' + name);
    // The new frames must come second. Moved first, they would overwrite earlier files of the same
    // name, and nothing would be left to restore.
    for (int i = 0; ok && i < count; ++i)
        ok = move(staging.Stage(FrameFileName(i)), staging.Target(FrameFileName(i)));
    if (ok) return true;
    QString ignored;
    // Undone backwards, so a new step-001.svg has left the name before the earlier one takes it
    // back. Failures here go to `ignored`, which keeps the first reason for the user.
    for (auto it = moved.rbegin(); it != moved.rend(); ++it)
        renameFile(it->second, it->first, &ignored);
    return false;
}

} // namespace

QString FrameFileName(int index) {
    // The width is a minimum: index 0 gives step-001.svg, index 999 gives step-1000.svg.
    return QStringLiteral("step-%1.svg").arg(index + 1, 3, 10, QLatin1Char('0'));
}

int WriteSvgFolder(const QString& folder, QSize size, int count,
                   const std::function<void(int, QPainter&)>& frame, const QString& title,
                   QString* message, const Progress& progress) {
    Staging staging(folder);
    QString reason;
    const auto failed = [&] {
        *message = QStringLiteral("%1: %2").arg(folder, reason);
        return 0;
    };
    if (!staging.Open(&reason)) return failed();
    if (!GoOn(progress, 0, count + 1)) return kStopped;
    for (int i = 0; i < count; ++i) {
        QByteArray document;
        if (!drawFrame(i, size, frame, title, &document)) {
            reason =
                QCoreApplication::translate("filmfile", "frame %1 could not be drawn").arg(i + 1);
            return failed();
        }
        if (!writeFile(staging.Stage(FrameFileName(i)), document, &reason)) return failed();
        // The total is one more than the frames, the extra step being the swap. With 3 frames the
        // calls report 0, 1, 2 and then 4 of 4; the last frame's own report is left to the call
        // after the loop.
        if (i + 1 < count && !GoOn(progress, i + 1, count + 1)) return kStopped;
    }
    // The last chance to stop: from the swap on, the writing either completes or is undone.
    if (!GoOn(progress, count + 1, count + 1)) return kStopped;
    if (!swapIn(staging, QDir(folder), count, &reason)) return failed();
    staging.Keep();
    return 1;
}

} // namespace filmfile
