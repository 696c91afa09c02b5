// A frame as a GIF holds it: a byte a pixel, each an index into a colour map of at most 256
// colours. The map is the frame's own colours when it has no more than 256 (the frame comes
// back exactly as it was painted), else the 256 that giflib's median cut finds for it.
#pragma once

#include <QImage>
#include <QRgb>

#include <vector>

namespace filmfile {

struct IndexedFrame {
    std::vector<QRgb> colours;          // 1 to 256
    std::vector<unsigned char> indices; // row by row, width × height
    bool exact = true;                  // every pixel has its own colour
};

// `frame` in at most 256 colours; empty colours when giflib cannot quantise it.
IndexedFrame IndexColours(const QImage& frame);

} // namespace filmfile
