// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One SVG document drawn into memory: a picture of `size` 96-dpi pixels, its view box the same,
// titled `title`, painted by `paint`. The pictures and the films' frames are written so.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

namespace platform {

// The resolution every picture file states: the screen's 96 dots per inch.
inline constexpr int kPictureDotsPerInch = 96;

// False when the painter could not draw (nothing useful in `document` then).
bool DrawSvgDocument(QSize size, const QString& title,
                     const std::function<void(QPainter&)>& paint, QByteArray* document);

} // namespace platform
