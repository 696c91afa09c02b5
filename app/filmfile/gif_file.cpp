// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "filmfile/gif_file.h"

#include "filmfile/gif_animation.h"
#include "platform/file_io.h"

#include <QCoreApplication>

namespace filmfile {

namespace {

// Every frame into `gif`, then its trailer; false when the progress stopped it or the
// animation failed (its Error tells which).
bool writeFrames(GifAnimation& gif, int count, const std::function<GifFrame(int)>& frame,
                 const Progress& progress, bool* stopped) {
    *stopped = !GoOn(progress, 0, count);
    // A frame is made only after the progress has agreed to go on, so a stop costs no further
    // painting.
    for (int i = 0; !*stopped && i < count; ++i) {
        const GifFrame next = frame(i);
        if (!gif.Add(next.image, next.delay, next.kept)) return false;
        // The step done == count is left to WriteGif, once the trailer is out: for 3 frames, 0, 1
        // and 2 are reported here and 3 there.
        if (i + 1 < count) *stopped = !GoOn(progress, i + 1, count);
    }
    return !*stopped && gif.Finish();
}

} // namespace

int WriteGif(const QString& path, QSize size, int count, const std::function<GifFrame(int)>& frame,
             QString* message, const Progress& progress) {
    // Checked before the file is opened, so a refusal touches nothing on disk.
    if (size.width() > GifAnimation::kMaxSide || size.height() > GifAnimation::kMaxSide) {
        *message = QCoreApplication::translate(
                       "filmfile", "The animation would be %1 x %2 pixels, more than a GIF holds "
                                   "(%3 on a side): choose a smaller scale.")
                       .arg(size.width())
                       .arg(size.height())
                       .arg(GifAnimation::kMaxSide);
        return 0;
    }
    platform::CAtomicFile file(path);
    QString reason;
    if (!file.Open(&reason)) {
        *message = QStringLiteral("%1: %2").arg(path, reason);
        return 0;
    }
    bool stopped = false;
    bool written = false;
    {
        // The block ends the animation, and with it any last write, before the device is asked
        // whether it failed; the error text is copied out first.
        GifAnimation gif(file.Device(), size);
        written = writeFrames(gif, count, frame, progress, &stopped);
        if (!written && !stopped) reason = gif.Error();
    }
    // A device failure overrides even a successful Finish, and its reason replaces giflib's.
    if (file.Device().Failed()) {
        written = false;
        reason = platform::WriteError(file.Device());
    }
    // A stop at this last step still discards the complete file, because it has not been committed
    // yet.
    if (written && !GoOn(progress, count, count)) stopped = true;
    if (stopped) {
        file.Cancel(); // whatever `path` named stays as it was
        return kStopped;
    }
    // Commit is tried only when every frame was written; if it fails, it supplies the reason.
    if (!written || !file.Commit(&reason)) {
        file.Cancel();
        *message = QStringLiteral("%1: %2").arg(path, reason);
        return 0;
    }
    return 1;
}

} // namespace filmfile
