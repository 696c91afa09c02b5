// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "heapmap/cell_image.h"

#include "heapmap/cell_style.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace heapmap {

// Lays the heap's cells out in rows and composes their picture. ForWidth settles pitch and
// columns, and the other measures are computed from these on demand. CellAt reverses CellRect, and
// ComposeCells places its tiles by CellRect too, so picture and hit test agree.
GridGeometry GridGeometry::ForWidth(unsigned cells, int pitch, int width) {
    GridGeometry g;
    g.cells = cells;
    g.pitch = std::max(2, pitch);
    g.columns = std::max(1, (width - 2 * kMargin) / g.pitch);
    return g;
}

int GridGeometry::Rows() const {
    // Rounds up: 5461 cells at 80 a row give 5540 / 80 = 69 rows. No cells give 0.
    return int((cells + unsigned(columns) - 1) / unsigned(columns));
}

QSize GridGeometry::Size() const {
    // The 1 taken off is the gap after the last cell, which the margin replaces.
    return QSize(columns * pitch + 2 * kMargin - 1, Rows() * pitch + 2 * kMargin - 1);
}

QRect GridGeometry::CellRect(unsigned cell) const {
    const int row = int(cell / unsigned(columns));
    const int column = int(cell % unsigned(columns));
    return QRect(kMargin + column * pitch, kMargin + row * pitch, pitch - 1, pitch - 1);
}

QPointF GridGeometry::Centre(unsigned cell) const {
    return QRectF(CellRect(cell)).center();
}

int GridGeometry::CellAt(QPoint point) const {
    const int x = point.x() - kMargin;
    const int y = point.y() - kMargin;
    // Negative values must go before the division, which rounds toward zero and would put -3 in
    // column 0. Past the last column, x would count as a cell of the next row.
    if (x < 0 || y < 0 || x >= columns * pitch) return -1;
    const unsigned cell = unsigned(y / pitch) * unsigned(columns) + unsigned(x / pitch);
    return cell < cells ? int(cell) : -1;
}

QImage ComposeCells(const tagHeapLookZALT& look, const GridGeometry& geometry, QColor background) {
    QImage image(geometry.Size(), QImage::Format_RGB32);
    image.fill(background);
    const int side = geometry.pitch - 1;
    const qsizetype stride = image.bytesPerLine();
    uchar* bits = image.bits();
    std::vector<QImage> tiles; // by style, each made when first needed
    const unsigned n = std::min<std::size_t>(look.cells.size(), geometry.cells);
    for (unsigned i = 0; i < n; ++i) {
        const std::size_t style = std::size_t(StyleOf(look.cells[i]));
        if (style >= tiles.size()) tiles.resize(style + 1);
        if (tiles[style].isNull()) tiles[style] = CellTile(int(style), side);
        // Taken after any resize of `tiles`, which may move the images.
        const QImage& tile = tiles[style];
        const QPoint at = geometry.CellRect(i).topLeft();
        // Four bytes a pixel, so the tiles must be Format_RGB32 like the image. The gaps are not
        // written and keep the background.
        uchar* row = bits + at.y() * stride + at.x() * 4;
        for (int y = 0; y < side; ++y, row += stride)
            std::memcpy(row, tile.constScanLine(y), std::size_t(side) * 4);
    }
    return image;
}

} // namespace heapmap
