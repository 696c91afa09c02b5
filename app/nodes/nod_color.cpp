// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nodes/nod_color.h"

#include "platform/archive.h"
#include "platform/crt_random.h"
#include "platform/seam.h"

#include <QPainter>
#include <new>

const CRuntimeClass CNodColor::classCNodColor = {"CNodColor", 1, &CreateObjectOf<CNodColor>};

namespace {

constexpr int kSurfaceSide = 12; // pixels

unsigned channel(std::uint32_t colorRef, int shift) {
    return (colorRef >> shift) & 0xFFu;
}

} // namespace

std::uint32_t CNodColor::ToColorRef(const QColor& color) {
    const QColor rgb = color.toRgb();
    return std::uint32_t(rgb.red()) | std::uint32_t(rgb.green()) << 8 |
           std::uint32_t(rgb.blue()) << 16;
}

QColor CNodColor::FromColorRef(std::uint32_t colorRef) {
    return QColor(int(channel(colorRef, 0)), int(channel(colorRef, 8)), int(channel(colorRef, 16)));
}

QList<QColor>& CNodColor::CustomColors() {
    static QList<QColor> colors(16, QColor(Qt::white));
    return colors;
}

void CNodColor::Serialize(CArchive& ar) {
    if (ar.IsStoring())
        ar << m_color;
    else
        ar >> m_color;
}

int CNodColor::Edit() {
    platform::ColorDialogRequest request;
    request.initial = Qt::black;
    request.customColors = &CustomColors();
    const std::optional<QColor> chosen = platform::GetColor(request);
    if (!chosen) return 0;
    m_color = ToColorRef(*chosen);
    return 1;
}

CNodColor* CNodColor::Clone() const {
    return new (std::nothrow) CNodColor(m_color);
}

int CNodColor::operator==(const NodZALT& other) const {
    return m_color == static_cast<const CNodColor&>(other).m_color ? 1 : 0;
}

int CNodColor::operator<(const NodZALT& other) const {
    return m_color < static_cast<const CNodColor&>(other).m_color ? 1 : 0;
}

// Each channel independently, blue first, then green, then red, one generator value each:
// (lo + r mod (hi - lo + 1)) mod 256. Missing limits stand for black and white; a channel whose
// limits are the wrong way round is taken the right way round.
void CNodColor::DrawRandomValue(const CNod* lo, const CNod* hi) {
    const std::uint32_t low = lo ? static_cast<const CNodColor*>(lo)->m_color : 0x000000u;
    const std::uint32_t high = hi ? static_cast<const CNodColor*>(hi)->m_color : 0xFFFFFFu;
    std::uint32_t value = 0;
    for (const int shift : {16, 8, 0}) {
        unsigned a = channel(low, shift);
        unsigned b = channel(high, shift);
        if (a > b) std::swap(a, b);
        const std::uint32_t width = b - a + 1;
        const auto r = static_cast<std::uint32_t>(platform::Rand());
        value |= ((a + r % width) % 256) << shift;
    }
    m_color = value;
}

void CNodColor::BeginDraw(const QPaintDevice* device) {
    CNod::BeginDraw(device);
    NewSurface(QSize(kSurfaceSide, kSurfaceSide));
}

// The square (0, 0, 11, 11) with a black frame; the picture is its 9 x 9 inside of pure colour.
const QImage* CNodColor::DrawNod(CRect* rect) {
    QImage* surface = m_pBmpMem.get();
    if (!surface) return surface;
    QPainter painter(surface);
    painter.setPen(Qt::black);
    painter.setBrush(FromColorRef(m_color));
    painter.drawRect(0, 0, 10, 10);
    *rect = CRect(1, 1, 10, 10);
    return surface;
}

void CNodColor::PaintNod(QPainter& painter, const QRectF& box) {
    painter.fillRect(box, FromColorRef(m_color));
}
