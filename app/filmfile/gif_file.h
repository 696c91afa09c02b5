// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An animated GIF file of frames made one at a time (gif_animation.h), written as every writer
// replaces a file: only once complete, so that a stopped or failed writing leaves whatever file
// was there as it was.
#pragma once

#include "filmfile/film_file.h"

#include <QImage>
#include <QString>

namespace filmfile {

struct GifFrame {
    QImage image; // the animation's size
    int delay = 0; // hundredths of a second
    QRect kept;    // the part whose colours stay exact where they can (gif_palette.h)
};

// Writes frames 0 to `count` - 1, each made by `frame(i)` when its turn comes, `size` pixels
// large, to `path`: 1 when written; kStopped when `progress` (told of each frame) stopped it; 0
// with `*message` set otherwise ("PATH: the reason").
int WriteGif(const QString& path, QSize size, int count, const std::function<GifFrame(int)>& frame,
             QString* message, const Progress& progress = {});

} // namespace filmfile
