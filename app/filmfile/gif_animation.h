// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An animated GIF written frame by frame as it is made, so that only one frame is ever held:
// GIF89a, looping forever (the NETSCAPE2.0 extension), every frame as large as the screen with a
// colour map of its own (gif_palette.h) and its delay in hundredths of a second.
//
//   GifAnimation gif(device, size);
//   gif.Add(frame, 200) ... gif.Finish();   // false, with Error(), as soon as anything fails
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QIODevice;
struct GifFileType;

namespace filmfile {

class GifAnimation {
public:
    // The largest side a GIF can describe, pixels.
    static constexpr int kMaxSide = 65535;

    // Writes to `device` (open for writing), a screen `screen` pixels large.
    GifAnimation(QIODevice& device, QSize screen);
    // An animation not finished is closed unfinished: its device holds no complete GIF.
    ~GifAnimation();
    GifAnimation(const GifAnimation&) = delete;
    GifAnimation& operator=(const GifAnimation&) = delete;

    // Appends `frame` (the screen's size), shown for `delay` hundredths of a second, the colours
    // of its part `kept` exact where they can be (gif_palette.h).
    bool Add(const QImage& frame, int delay, const QRect& kept = {});
    // Writes the trailer; the animation then holds every frame added.
    bool Finish();
    // Why the animation failed: giflib's words, or the device's.
    const QString& Error() const { return error_; }

private:
    static int write(GifFileType* gif, const unsigned char* bytes, int size);
    bool begin();
    bool putDelay(int delay);
    bool putImage(const QImage& frame, const QRect& kept);
    bool failed(int code);

    QIODevice& device_;
    QSize screen_;
    GifFileType* gif_ = nullptr; // null once closed
    bool begun_ = false;         // the screen and the loop are written
    QString error_;
};

} // namespace filmfile
