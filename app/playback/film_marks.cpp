// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "playback/film_marks.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace playback {

namespace {

// The names and tips are translated where the legend shows them (context "playback::FilmLegend").
const FilmMarkRow kRows[] = {
    {FilmMark::Page, QColor(0xE6, 0x9F, 0x00),
     QT_TRANSLATE_NOOP("playback::FilmLegend", "the step's page"),
     QT_TRANSLATE_NOOP("playback::FilmLegend", "Thick solid outline: the page the step works on")},
    {FilmMark::Other, QColor(0xCC, 0x79, 0xA7),
     QT_TRANSLATE_NOOP("playback::FilmLegend", "its second page"),
     QT_TRANSLATE_NOOP("playback::FilmLegend",
                       "Thick dash-dot outline: the step's second page (the new half, the "
                       "sibling, the page merged away, the old root)")},
    {FilmMark::Parent, QColor(0x00, 0x9E, 0x73),
     QT_TRANSLATE_NOOP("playback::FilmLegend", "the parent"),
     QT_TRANSLATE_NOOP("playback::FilmLegend", "Thick dotted outline: the parent")},
    {FilmMark::Keys, QColor(0xD5, 0x5E, 0x00),
     QT_TRANSLATE_NOOP("playback::FilmLegend", "the step's keys"),
     QT_TRANSLATE_NOOP("playback::FilmLegend",
                       "Hatched, outlined keys: the keys the step moves or compares")},
    {FilmMark::Trail, QColor(0x56, 0xB4, 0xE9),
     QT_TRANSLATE_NOOP("playback::FilmLegend", "the search's path"),
     QT_TRANSLATE_NOOP("playback::FilmLegend",
                       "Tinted pages with a numbered badge: the pages the search has visited, in "
                       "order; they stay marked until the operation ends")},
    {FilmMark::Empty, QColor(Qt::darkGray),
     QT_TRANSLATE_NOOP("playback::FilmLegend", "a page without keys"),
     QT_TRANSLATE_NOOP("playback::FilmLegend", "Grey dashed box: a page without keys")},
};

// A cosmetic pen keeps its width in device pixels whatever the painter's scale, so marks stay
// visible on a picture drawn small.
QPen markPen(const QColor& colour, Qt::PenStyle style, qreal width = 3) {
    QPen pen(colour, width, style);
    pen.setCosmetic(true);
    return pen;
}

// Leaves its pen and brush set on the painter; PaintMark's save and restore keep them from the
// caller.
void outline(QPainter& painter, const QPen& pen, const QRect& r) {
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r);
}

void keyMark(QPainter& painter, const QColor& colour, const QRect& box) {
    QColor hatch = colour;
    hatch.setAlpha(160);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(hatch, Qt::BDiagPattern));
    painter.drawRect(box);
    // Drawn one unit inside the box, so that the thick line stays about within the key and off its
    // neighbours.
    outline(painter, markPen(colour, Qt::SolidLine), box.adjusted(1, 1, -1, -1));
}

// The badge: a white disc ringed in the mark's colour with the visit's number, centred on the
// frame's top-left corner.
void trailMark(QPainter& painter, const QColor& colour, const QRect& frame, int order) {
    // The tint is painted over whatever the page already shows, so it must be translucent for the
    // keys to remain readable.
    QColor tint = colour;
    tint.setAlpha(70);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tint);
    painter.drawRect(frame);
    // Half the page's thickness on the device, from 9 to 18 device pixels: readable, and never
    // hiding the keys of a picture drawn small.
    const qreal scale = std::max(0.01, painter.worldTransform().m11());
    const qreal thickness = std::min(frame.width(), frame.height()) * scale;
    // A page 20 thick gets a badge of 10 at scale 1. At scale 0.25 half its thickness is 2.5,
    // raised to 9, so d is 36 units. The upper limit keeps the radius plus half the ring's width
    // within MarkReach device pixels.
    const qreal device = std::clamp(thickness / 2, 9.0, qreal(2 * (MarkReach - 1)));
    const int d = std::max(4, int(device / scale));
    const QRect badge(frame.topLeft() - QPoint(d / 2, d / 2), QSize(d, d));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(markPen(colour, Qt::SolidLine, 2));
    painter.setBrush(Qt::white);
    painter.drawEllipse(badge);
    QFont font = painter.font();
    // Two thirds of the disc leaves room around the number; a disc of 10 gives a 6 pixel font.
    font.setPixelSize(std::max(4, d * 2 / 3));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(badge, Qt::AlignCenter, QString::number(order));
    painter.setRenderHint(QPainter::Antialiasing, false);
}

} // namespace

// The legend lists its entries in the order of this table. The span views static storage, so
// callers may keep it.
std::span<const FilmMarkRow> FilmMarks() {
    return kRows;
}

// The search result is dereferenced without a check, so each FilmMark passed here must have its
// row in kRows; add the row along with any new mark.
const FilmMarkRow& RowOf(FilmMark mark) {
    return *std::find_if(std::begin(kRows), std::end(kRows),
                         [mark](const FilmMarkRow& row) { return row.mark == mark; });
}

// `frame` is the page's rectangle, except for Keys, where it is the box to be hatched. `order` is
// read for Trail alone.
void PaintMark(QPainter& painter, FilmMark mark, const QRect& frame, int order) {
    const QColor& colour = RowOf(mark).colour;
    painter.save();
    switch (mark) {
    case FilmMark::Page:
        // Page and Other lie on the same line, 3 outside the frame, so on one page the later drawn
        // covers the earlier.
        outline(painter, markPen(colour, Qt::SolidLine), frame.adjusted(-3, -3, 3, 3));
        break;
    case FilmMark::Other:
        outline(painter, markPen(colour, Qt::DashDotLine), frame.adjusted(-3, -3, 3, 3));
        break;
    case FilmMark::Parent:
        // Twice as far out as Page and Other: at scale 1 their pens cover 1.5 to 4.5 outside the
        // frame and this one 4.5 to 7.5, so a page can show both.
        outline(painter, markPen(colour, Qt::DotLine), frame.adjusted(-6, -6, 6, 6));
        break;
    case FilmMark::Keys:
        keyMark(painter, colour, frame);
        break;
    case FilmMark::Trail:
        trailMark(painter, colour, frame, order);
        break;
    case FilmMark::Empty:
        // Lies on the frame itself, because it stands in for the border of a page that has no keys
        // to show.
        outline(painter, markPen(colour, Qt::DashLine), frame);
        break;
    }
    painter.restore();
}

} // namespace playback
