// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "heapmap/cell_style.h"

#include <QCoreApplication>

#include <array>

namespace heapmap {

namespace {

// Well apart in hue and in lightness, none loud.
constexpr std::array<QRgb, 8> kHues{0xFF6A9FD0, 0xFFE39A5B, 0xFF74B27A, 0xFFB58AC2,
                                    0xFFD4BE5A, 0xFF5DB5B0, 0xFFD98080, 0xFF8E9BD6};

// The names are translated where they are shown (context "heapmap").
constexpr std::array<const char*, kHues.size()> kHueNames{
    QT_TRANSLATE_NOOP("heapmap", "blue"),   QT_TRANSLATE_NOOP("heapmap", "orange"),
    QT_TRANSLATE_NOOP("heapmap", "green"),  QT_TRANSLATE_NOOP("heapmap", "purple"),
    QT_TRANSLATE_NOOP("heapmap", "yellow"), QT_TRANSLATE_NOOP("heapmap", "teal"),
    QT_TRANSLATE_NOOP("heapmap", "rose"),   QT_TRANSLATE_NOOP("heapmap", "lavender")};

// kPatterns counts the patterns before it and sizes both the name table and the modulus that picks
// a tree's pattern. A new pattern goes before it, with a name at the same place below and a case
// in inked(), whose default leaves the tile plain.
enum Pattern { plain, striped, dotted, lined, barred, checked, kPatterns };
constexpr std::array<const char*, kPatterns> kPatternNames{
    QT_TRANSLATE_NOOP("heapmap", "plain"),  QT_TRANSLATE_NOOP("heapmap", "striped"),
    QT_TRANSLATE_NOOP("heapmap", "dotted"), QT_TRANSLATE_NOOP("heapmap", "lined"),
    QT_TRANSLATE_NOOP("heapmap", "barred"), QT_TRANSLATE_NOOP("heapmap", "checked")};

// Whether pixel (x, y) of a tile carries the pattern's ink.
bool inked(int pattern, int x, int y) {
    // Coordinates start at 0, so the dotted, lined and barred patterns, which ink odd pixels,
    // leave a tile of one pixel bare, while striped and checked ink it.
    switch (pattern) {
    case striped: return (x + y) % 3 == 0;
    case dotted: return x % 2 == 1 && y % 2 == 1;
    case lined: return y % 2 == 1;
    case barred: return x % 2 == 1;
    case checked: return (x + y) % 2 == 0;
    default: return false;
    }
}

void fillPattern(QImage& tile, QColor paper, QColor ink, int pattern) {
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            tile.setPixelColor(x, y, inked(pattern, x, y) ? ink : paper);
}

// A frame of `frame` around `inside` (a tile of 1 or 2 pixels is all frame).
void fillFramed(QImage& tile, QColor frame, QColor inside) {
    // The width stands for the height as well: tiles are square. At 3 pixels a single inside pixel
    // is left.
    const int last = tile.width() - 1;
    for (int y = 0; y <= last; ++y)
        for (int x = 0; x <= last; ++x) {
            const bool edge = x == 0 || y == 0 || x == last || y == last;
            tile.setPixelColor(x, y, edge ? frame : inside);
        }
}

void drawReserved(QImage& tile) {
    tile.fill(QColor(0x5A, 0x5A, 0x5A));
    // Below 4 pixels the cross is left out and the solid grey stands alone.
    if (tile.width() < 4) return;
    for (int i = 0; i < tile.width(); ++i) {
        tile.setPixelColor(i, i, QColor(0xC8, 0xC8, 0xC8));
        tile.setPixelColor(tile.width() - 1 - i, i, QColor(0xC8, 0xC8, 0xC8));
    }
}

void drawHeader(QImage& tile, QColor hue) {
    tile.fill(hue.darker(185));
    if (tile.width() < 4) return;
    // Keeps the dot centred for odd and even sides: at 5 pixels lo and hi are both 2, a dot of one
    // pixel; at 6 they are 2 and 3, a dot of two by two.
    const int lo = (tile.width() - 1) / 2;
    const int hi = tile.width() / 2;
    for (int y = lo; y <= hi; ++y)
        for (int x = lo; x <= hi; ++x)
            tile.setPixelColor(x, y, hue.lighter(150));
}

} // namespace

// The owner is read for header and key cells alone; a role without a case of its own is drawn as
// taken.
int StyleOf(const tagHeapCellZALT& cell) {
    switch (cell.role) {
    case cellReserved: return kReservedStyle;
    case cellFree: return kFreeStyle;
    case cellHeader: return HeaderStyle(cell.owner);
    case cellKey: return KeyStyle(cell.owner);
    default: return kTakenStyle;
    }
}

QColor OwnerHue(int owner) {
    // The hues start over after 8 trees, so owner 9 has the hue of owner 1, orange.
    return QColor::fromRgb(kHues[std::size_t(owner) % kHues.size()]);
}

QString HueName(int owner) {
    return QCoreApplication::translate("heapmap", kHueNames[std::size_t(owner) % kHueNames.size()]);
}

QString PatternName(int owner) {
    // Patterns start over after 6 trees and hues after 8, so a pair of both returns only after 24:
    // owner 8 is blue like owner 0, but dotted instead of plain.
    return QCoreApplication::translate("heapmap", kPatternNames[std::size_t(owner) % kPatterns]);
}

QImage CellTile(int style, int side) {
    // ComposeCells copies these rows as raw bytes, four a pixel, so the format must stay that of
    // its image.
    QImage tile(side, side, QImage::Format_RGB32);
    if (style == kReservedStyle) {
        drawReserved(tile);
    } else if (style == kFreeStyle) {
        fillFramed(tile, QColor(0xC3, 0xC8, 0xD0), QColor(0xF6, 0xF7, 0xF8));
    } else if (style == kTakenStyle) {
        fillPattern(tile, QColor(0xB4, 0xB4, 0xB4), QColor(0x7C, 0x7C, 0x7C), striped);
    } else {
        // Undoes HeaderStyle and KeyStyle: owner 2 has the styles 7 and 8, and (7 - 3) / 2 and (8
        // - 3) / 2 both give 2. The remainder, 0 or 1, tells header from key.
        const int owner = (style - kTreeStyles) / 2;
        const QColor hue = OwnerHue(owner);
        if ((style - kTreeStyles) % 2 == 0)
            drawHeader(tile, hue);
        else
            fillPattern(tile, hue, hue.darker(128), owner % kPatterns);
    }
    return tile;
}

} // namespace heapmap
