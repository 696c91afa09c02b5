// korvel-cli's render command: the picture of a whole tree as a new view paints it, written to a
// PNG, SVG or PDF file chosen by the output name's extension. The window's Export Picture writes
// its files through WritePicture, with the same painter.
#pragma once

#include <QRect>
#include <QString>

class CKorvelDoc;
class CTreePainter;

namespace cli {

struct RenderOptions {
    // Every level of the tree, however wide (a view stops at 32767 pixels).
    bool whole = false;
    // Output pixels (or, for SVG and PDF, 96-dpi units) per picture pixel.
    double scale = 1.0;
};

// Smallest and largest scale accepted.
inline constexpr double kMinScale = 0.01;
inline constexpr double kMaxScale = 16.0;

// 1 when `outPath` was written; 0 with `*message` set otherwise.
int RenderTree(CKorvelDoc& doc, const QString& outPath, QString* message,
               const RenderOptions& options = {});

// Writes the part `area` (picture pixels, margins and orientation included) of `painter`'s last
// layout of `doc`'s tree to `outPath`, scaled by `scale`, with the painter's marks: 1 when
// written; 0 with `*message` set otherwise.
int WritePicture(CTreePainter& painter, CKorvelDoc& doc, QRect area, double scale,
                 const QString& outPath, QString* message);

} // namespace cli
