// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The text of an integer key fitted to its box: the decimal digits on one line while that stays
// legible, otherwise wrapped over two or three lines, in the largest font that fits. Sizes are
// logical pixels of the painter the box belongs to; the device's resolution does the rest.
#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace nodes {

// Text below this height (the font's pixel size) is not drawn: a few pixels of digits are not
// a key one can read. The key's text form stays available to the caller.
inline constexpr double kMinLegiblePixels = 7.0;
// One line is kept while its font is at least this large; below it, more lines are tried.
inline constexpr double kComfortPixels = 9.0;

struct FittedLabel {
    QStringList lines;     // top to bottom; empty when no fit is legible
    double pixelSize = 0;  // the font's pixel size
};

// The best fit of `digits` into a room of `room` logical pixels, in the family of `base`.
FittedLabel FitDigits(const QString& digits, QSizeF room, const QFont& base);

// Paints `label` centred in `room`, one line under the other, with the painter's pen.
void PaintLabel(QPainter& painter, const FittedLabel& label, const QRectF& room, QFont font);

// The smallest key side (pixels) at which `digits` fit legibly into a key box.
int LegibleSide(const QString& digits, const QFont& base);

// The room for text inside a key box of the tree picture: the box without its first column and
// row (the frame or separation line covers them) and a pixel of air on each side.
QRectF TextRoom(const QRectF& box);

} // namespace nodes
