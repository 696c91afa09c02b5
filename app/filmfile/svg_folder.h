// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A folder of SVG frames, one file a step: step-001.svg, step-002.svg, ... The folder is made
// when missing (its parent must exist). The frames go in as a whole: each is written into a
// hidden folder of its own inside the target first, and only once every one is complete do the
// folder's earlier step-*.svg files make way for them, so that none is left over and a failed or
// stopped writing leaves the folder as it was (and a folder made for it gone).
#pragma once

#include "filmfile/film_file.h"

#include <QString>

namespace filmfile {

// The name of frame `index` (from 0): "step-001.svg"; three digits at least.
QString FrameFileName(int index);

// Writes `count` frames, frame i painted by `frame(i)` (`size` pixels, 96 dpi), into `folder`:
// 1 when written; kStopped when `progress` (told of each frame) stopped it; 0 with `*message`
// set otherwise ("PATH: the reason").
int WriteSvgFolder(const QString& folder, QSize size, int count,
                   const std::function<void(int, QPainter&)>& frame, const QString& title,
                   QString* message, const Progress& progress = {});

} // namespace filmfile
