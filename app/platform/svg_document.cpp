// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/svg_document.h"

#include <QBuffer>
#include <QPainter>
#include <QRect>
#include <QSvgGenerator>

namespace platform {

// Paints the caller's picture through a QSvgGenerator into the caller's byte array. The view box
// equals the size, so one painter unit is one pixel, and painter.end() completes the document
// before the buffer goes away.
bool DrawSvgDocument(QSize size, const QString& title,
                     const std::function<void(QPainter&)>& paint, QByteArray* document) {
    QBuffer buffer(document);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(kPictureDotsPerInch);
    generator.setTitle(title);
    QPainter painter;
    if (!painter.begin(&generator)) return false;
    paint(painter);
    return painter.end();
}

} // namespace platform
