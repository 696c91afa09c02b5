// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nodes/key_label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace nodes {

namespace {

// Font measures at a reference pixel size, scaled linearly: digits of one font share one advance.
constexpr double kReferencePixels = 100.0;

struct DigitMetrics {
    double advance; // of one digit
    double height;  // of one line
};

DigitMetrics metricsOf(const QFont& base) {
    static QString cachedKey;
    static DigitMetrics cached{};
    QFont font(base);
    font.setPixelSize(int(kReferencePixels));
    if (font.key() != cachedKey) {
        const QFontMetricsF fm(font);
        cached = {fm.horizontalAdvance(QStringLiteral("0123456789")) / 10.0, fm.height()};
        cachedKey = font.key();
    }
    return cached;
}

// `digits` in `count` lines, the longer lines first (10 digits in 3 lines: 4, 3, 3).
QStringList splitDigits(const QString& digits, int count) {
    QStringList lines;
    const qsizetype n = digits.size();
    qsizetype at = 0;
    for (int i = 0; i < count; ++i) {
        const qsizetype len = n / count + (i < n % count ? 1 : 0);
        lines.append(digits.mid(at, len));
        at += len;
    }
    return lines;
}

// The largest pixel size at which `lines` fill no more than `room`.
double fittingSize(const QStringList& lines, QSizeF room, const DigitMetrics& m) {
    qsizetype widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, line.size());
    const double byWidth = room.width() / (double(widest) * m.advance) * kReferencePixels;
    const double byHeight = room.height() / (double(lines.size()) * m.height) * kReferencePixels;
    return std::min(byWidth, byHeight);
}

} // namespace

FittedLabel FitDigits(const QString& digits, QSizeF room, const QFont& base) {
    if (digits.isEmpty() || room.width() <= 0 || room.height() <= 0) return {};
    const DigitMetrics m = metricsOf(base);
    FittedLabel best;
    const int maxLines = int(std::min<qsizetype>(3, digits.size()));
    for (int count = 1; count <= maxLines; ++count) {
        const QStringList lines = splitDigits(digits, count);
        const double size = fittingSize(lines, room, m);
        if (size > best.pixelSize) best = {lines, size};
        if (count == 1 && size >= kComfortPixels) break; // one line, and legible: keep it
    }
    if (best.pixelSize < kMinLegiblePixels) return {};
    return best;
}

void PaintLabel(QPainter& painter, const FittedLabel& label, const QRectF& room, QFont font) {
    if (label.lines.isEmpty()) return;
    // Whole pixels keep the digits' stems on the pixel grid of a 1:1 screen.
    const int pixels = std::max(1, int(label.pixelSize));
    font.setPixelSize(pixels);
    painter.setFont(font);
    // The cached measures, scaled: no metrics object per key (a paint may draw thousands).
    const double lineHeight = metricsOf(font).height * pixels / kReferencePixels;
    const double top = room.center().y() - lineHeight * double(label.lines.size()) / 2.0;
    for (qsizetype i = 0; i < label.lines.size(); ++i) {
        const QRectF line(room.left(), top + lineHeight * double(i), room.width(), lineHeight);
        painter.drawText(line, Qt::AlignCenter, label.lines[i]);
    }
}

int LegibleSide(const QString& digits, const QFont& base) {
    for (int side = 4; side < 200; ++side) {
        const QRectF box(0, 0, side + 1, side);
        if (!FitDigits(digits, TextRoom(box).size(), base).lines.isEmpty()) return side;
    }
    return 200;
}

QRectF TextRoom(const QRectF& box) {
    return box.adjusted(2, 1, -1, -1);
}

} // namespace nodes
