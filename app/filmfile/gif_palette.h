// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A frame as a GIF holds it: a byte a pixel, each an index into a colour map of at most 256
// colours, built from the frame's own colours:
//   - a frame of no more than 256 colours keeps every one: it comes back exactly as painted;
//   - else the colours of the part to keep (a film's picture beside its words) stay exact when
//     they are no more than 256, the commonest others fill the map, and every other pixel takes
//     the nearest colour of the map (a shade of a letter's edge, mostly);
//   - else, when the commonest 256 colours of the whole frame cover all but 1 % of its pixels (a
//     drawing: its flat colours and the rarer shades of its smoothed edges), those stay exact and
//     the others take the nearest of them;
//   - else giflib's median cut chooses the 256 colours of the whole frame (a photograph).
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

#include <vector>

namespace filmfile {

struct IndexedFrame {
    std::vector<QRgb> colours;          // 1 to 256
    std::vector<unsigned char> indices; // row by row, width × height
    bool exact = true;                  // every pixel has its own colour
};

// `frame` in at most 256 colours, `kept` (in frame pixels; empty for none) exact where it can
// be; empty colours when giflib cannot quantise it.
IndexedFrame IndexColours(const QImage& frame, const QRect& kept = {});

} // namespace filmfile
