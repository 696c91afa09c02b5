// A tree picture written to a PNG, SVG or PDF file, chosen by the file name's extension: the
// window's Export Picture and korvel-cli's render both write through WritePicture, with the
// view's painter, so a file shows what the painter paints.
#pragma once

#include <QRect>
#include <QString>

class CKorvelDoc;
class CTreePainter;

namespace view {

// Smallest and largest scale accepted.
inline constexpr double kMinScale = 0.01;
inline constexpr double kMaxScale = 16.0;
// Largest PNG written, pixels per side.
inline constexpr int kMaxPngSide = 32767;

// Writes the part `area` (picture pixels, margins and orientation included) of `painter`'s last
// layout of `doc`'s tree to `outPath`, scaled by `scale`, with the painter's marks: 1 when
// written; 0 with `*message` set otherwise. A PNG is painted and written band by band, so that
// only one band of rows is ever held.
int WritePicture(CTreePainter& painter, CKorvelDoc& doc, QRect area, double scale,
                 const QString& outPath, QString* message);

// Whether `outPath` names a file WritePicture can write (.png, .svg or .pdf).
bool IsPictureName(const QString& outPath);

} // namespace view
