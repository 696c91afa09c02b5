// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A tree picture written to a PNG, SVG or PDF file, chosen by the file name's extension: the
// window's Export Picture and korvel-cli's render both write through WritePicture, with the
// view's painter, so a file shows what the painter paints.
#pragma once

#include <QRect>
#include <QString>

#include <functional>

class CKorvelDoc;
class TreePainter;

namespace view {

// Smallest and largest scale accepted.
inline constexpr double kMinScale = 0.01;
inline constexpr double kMaxScale = 16.0;
// Largest PNG written, pixels per side.
inline constexpr int kMaxPngSide = 32767;

// Told how far a picture has got: `done` of `total` steps (a PNG's bands; an SVG's pieces, each
// a group of pages; a PDF's one drawing), first with done 0, then after each step, last with done == total before the file
// takes its name. Returning false stops the writing. It runs on the writer's thread between two
// steps, never inside one, so it may process events as long as nothing it runs changes the tree
// or the layout being written.
using PictureProgress = std::function<bool(int done, int total)>;

// What WritePicture returns when its progress stopped it: no file was written and no message set.
inline constexpr int kPictureStopped = -1;

// Writes the part `area` (picture pixels, margins and orientation included) of `painter`'s last
// layout of `doc`'s tree to `outPath`, scaled by `scale`, with the painter's marks, in the
// painter's colours when it has its own (m_colours), else black on white, never the desktop's
// theme: 1 when
// written; kPictureStopped when `progress` returned false; 0 with `*message` set otherwise (the
// system's reason for a file that could not be written). A PNG is painted and written band by
// band, an SVG piece by piece (view/svg_stream.h), so that only one band or one piece is ever
// held. The picture replaces `outPath` as every writer replaces a file (platform/file_io.h): a
// regular file only, through links, and only once complete, so that a stopped or failed
// writing leaves whatever file was at `outPath` as it was. The bytes written do not depend on
// `progress`.
int WritePicture(TreePainter& painter, CKorvelDoc& doc, QRect area, double scale,
                 const QString& outPath, QString* message, const PictureProgress& progress = {});

// Whether `outPath` names a file WritePicture can write (.png, .svg or .pdf).
bool IsPictureName(const QString& outPath);

} // namespace view
