// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading the picture of an image key from its file: raster images through QImageReader with
// size guards, metafiles (EMF, WMF, SVG) as SVG for QSvgRenderer.
#pragma once

#include "platform/rect.h"

#include <QImage>
#include <QString>
#include <memory>

class QSvgRenderer;

namespace nodes {

// Largest raster image read, pixels per side; larger files are not drawn.
inline constexpr int kMaxImageSide = 32767;

// The top-left `clip` pixels (all when `clip` is empty) of a raster file, and its full size in
// *fullSize; null when unreadable or larger than kMaxImageSide in either direction.
QImage LoadRaster(const QString& path, QSize clip, QSize* fullSize);

struct VectorPicture {
    std::unique_ptr<QSvgRenderer> renderer;
    CRect bounds; // where the metafile says the picture lies, pixels
};

// An EMF, WMF or SVG file's picture; renderer null when unreadable. Conversions are remembered
// for the file's path, size and modification time, so each paint does not convert again.
VectorPicture LoadVector(const QString& path);

} // namespace nodes
