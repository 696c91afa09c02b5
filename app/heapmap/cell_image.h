// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Heap map's grid of cells: where each cell lies, and the picture of all cells at once.
//
//   margin | cell 0 | cell 1 | ... | cell columns-1 |      each cell a square of pitch - 1 pixels
//          | cell columns | ...                           and a gap of 1, rows from the top
//
// Cell i lies in row i / columns, column i % columns. The picture is made of one small tile per
// style (heapmap/cell_style.h) copied into place, so its cost is one copy of the picture's pixels
// whatever the styles.
#pragma once

#include <zalt.h>

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSize>

namespace heapmap {

struct GridGeometry {
    static constexpr int kMargin = 4; // pixels around the cells

    unsigned cells = 0; // cells laid out
    int pitch = 6;      // pixels from one cell to the next, gap included (2 or more)
    int columns = 1;    // cells a row (1 or more)

    // The columns that fit in `width` pixels at `pitch` (at least 1).
    static GridGeometry ForWidth(unsigned cells, int pitch, int width);

    int Rows() const;
    QSize Size() const;                   // cells and margins
    QRect CellRect(unsigned cell) const;  // the cell's square
    QPointF Centre(unsigned cell) const;
    int CellAt(QPoint point) const; // the cell whose square or following gap holds `point`; -1 none
};

// Every cell of `look` in its style, on `background`, as large as geometry.Size().
QImage ComposeCells(const tagHeapLookZALT& look, const GridGeometry& geometry, QColor background);

} // namespace heapmap
