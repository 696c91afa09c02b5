// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How the Heap map draws a cell, one style per role and, for page headers and key cells, per tree.
// No two styles differ in colour alone:
//
//   style            picture                                   colour
//   cell 0           solid, crossed                            dark grey
//   free cell        hollow: a pale square inside a frame      pale grey
//   taken cell       hatched (a tree that is not open)         mid grey
//   page header      solid dark square with a pale centre dot  the tree's hue, darkened
//   key cell         the tree's pattern                        the tree's hue
//
// Each tree of a heap has its own hue and its own pattern (plain, striped, dotted, lined, barred,
// checked), both by its place among the heap's trees; the legend names the documents beside them.
#pragma once

#include <zalt.h>

#include <QColor>
#include <QImage>
#include <QString>

namespace heapmap {

inline constexpr int kReservedStyle = 0;
inline constexpr int kFreeStyle = 1;
inline constexpr int kTakenStyle = 2;
inline constexpr int kTreeStyles = 3; // then a header and a key style per tree

inline int HeaderStyle(int owner) {
    return kTreeStyles + 2 * owner;
}
inline int KeyStyle(int owner) {
    return kTreeStyles + 2 * owner + 1;
}
// The style of a cell as the engine's look saw it.
int StyleOf(const tagHeapCellZALT& cell);

// The hue of the heap's `owner`-th tree (its key cells); calm tones, well apart.
QColor OwnerHue(int owner);
// The hue's and the pattern's names, for the legend's words: "blue", "plain".
QString HueName(int owner);
QString PatternName(int owner);

// Style `style` as an opaque square of `side` pixels (1 or more).
QImage CellTile(int style, int side);

} // namespace heapmap
