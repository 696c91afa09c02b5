// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Small image files made by the tests: metafiles are written record by record.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QRect>
#include <QString>

namespace fixtures {

// An enhanced metafile of `bounds` (inclusive, pixels) holding one rectangle filled with `fill`
// and outlined by the default black pen.
QByteArray EmfWithRect(QRect bounds, QRect box, QColor fill);
// A placeable Windows metafile of `width` x `height` units at 96 units per inch, its window the
// same size, holding one rectangle filled with `fill`.
QByteArray WmfWithRect(int width, int height, QRect box, QColor fill);
// An SVG document of `width` x `height` with one filled rectangle.
QByteArray SvgWithRect(int width, int height, QRect box, QColor fill);

bool WriteFile(const QString& path, const QByteArray& bytes);

} // namespace fixtures
