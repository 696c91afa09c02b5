// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nodes/nod_int.h"

#include "nodes/key_label.h"
#include "nodes/positive_dlg.h"
#include "platform/archive.h"
#include "platform/crt_random.h"
#include "platform/seam.h"
#include "theme/picture_colours.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <new>

const CRuntimeClass CNodInt::classCNodInt = {"CNodInt", 1, &CreateObjectOf<CNodInt>};

namespace {

// The picture of a key is its label framed: two blanks and the digits, plus a 1-pixel frame.
QString labelOf(std::uint32_t value) {
    return QStringLiteral("  ") + QString::number(value);
}

QFontMetrics surfaceMetrics() {
    return QFontMetrics(QGuiApplication::font());
}

} // namespace

void CNodInt::Serialize(CArchive& ar) {
    if (ar.IsStoring())
        ar << m_dwValue;
    else
        ar >> m_dwValue;
}

int CNodInt::Edit() {
    CPositiveDlg dlg;
    if (dlg.DoModal() != platform::IDOK) return 0;
    m_dwValue = dlg.m_dwNumber;
    return 1;
}

CNodInt* CNodInt::Clone() const {
    return new (std::nothrow) CNodInt(m_dwValue);
}

int CNodInt::operator==(const NodZALT& other) const {
    return m_dwValue == static_cast<const CNodInt&>(other).m_dwValue ? 1 : 0;
}

int CNodInt::operator<(const NodZALT& other) const {
    return m_dwValue < static_cast<const CNodInt&>(other).m_dwValue ? 1 : 0;
}

// lo + (r mod (hi - lo + 1)) in unsigned 32-bit arithmetic. Missing limits stand for the whole
// range of keys; limits given the wrong way round are taken the right way round.
void CNodInt::DrawRandomValue(const CNod* lo, const CNod* hi) {
    std::uint32_t low = lo ? static_cast<const CNodInt*>(lo)->m_dwValue : 1u;
    std::uint32_t high = hi ? static_cast<const CNodInt*>(hi)->m_dwValue : 0xFFFFFFFFu;
    if (low > high) std::swap(low, high);
    const std::uint32_t width = high - low + 1; // 0 only for the full 32-bit range
    const auto r = static_cast<std::uint32_t>(platform::Rand());
    m_dwValue = width == 0 ? low + r : low + r % width;
}

// The surface holds the picture of the widest key, "  4294967295", so every value fits.
void CNodInt::BeginDraw(const QPaintDevice* device) {
    CNod::BeginDraw(device);
    const QFontMetrics fm = surfaceMetrics();
    NewSurface(QSize(fm.horizontalAdvance(labelOf(0xFFFFFFFFu)) + 2, fm.height() + 2));
}

const QImage* CNodInt::DrawNod(CRect* rect) {
    QImage* surface = m_pBmpMem.get();
    if (!surface) return surface;
    const QString label = labelOf(m_dwValue);
    const QFontMetrics fm = surfaceMetrics();
    const int cx = fm.horizontalAdvance(label);
    const int cy = fm.height();
    const theme::PictureColours colours = theme::CurrentPictureColours();

    QPainter painter(surface);
    painter.setFont(QGuiApplication::font());
    // The frame (0, 0, cx + 2, cy + 2): the picture's ink outline, its paper inside.
    painter.setPen(colours.ink);
    painter.setBrush(colours.paper);
    painter.drawRect(0, 0, cx + 1, cy + 1);
    // The label without its first blank, centred in the frame's inside.
    *rect = CRect(1, 1, cx + 1, cy + 1);
    painter.drawText(rect->ToQRect(), Qt::AlignCenter, label.mid(1));
    return surface;
}

void CNodInt::PaintNod(QPainter& painter, const QRectF& box) {
    const theme::PictureColours colours = theme::CurrentPictureColours();
    painter.fillRect(box, colours.paper);
    const QRectF room = nodes::TextRoom(box);
    const QFont font = QGuiApplication::font();
    const nodes::FittedLabel label =
        nodes::FitDigits(QString::number(m_dwValue), room.size(), font);
    if (label.lines.isEmpty()) return;
    painter.save();
    painter.setPen(colours.ink);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    nodes::PaintLabel(painter, label, room, font);
    painter.restore();
}

int CNodInt::LegibleSide() const {
    return nodes::LegibleSide(QString::number(m_dwValue), QGuiApplication::font());
}
