// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "playback/film_legend.h"

#include "playback/film_marks.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>

#include <algorithm>

namespace playback {

namespace {

// A page of two keys with `mark` on it (or on its first key), as the film draws it.
QPixmap sample(FilmMark mark, qreal factor, qreal pixelRatio) {
    const int side = int(12 * factor);
    // With factor 1 a key is 12 wide and the frame 27 by 14: two keys with their separators.
    // MarkReach stays free on all sides, since some marks are drawn outside the frame.
    const QRect frame(MarkReach, MarkReach, 2 * (side + 1) + 1, side + 2);
    const QSize size(frame.width() + 2 * MarkReach, frame.height() + 2 * MarkReach);
    // The pixmap is allocated in device pixels; setting its ratio lets the drawing below keep to
    // logical coordinates and stay sharp on dense screens.
    QPixmap pixmap(size * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::black, 0));
    // The Empty mark draws the page's box itself, so a solid frame here would hide its dashes.
    if (mark != FilmMark::Empty) {
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
        painter.drawLine(frame.left() + side + 1, frame.top(), frame.left() + side + 1,
                         frame.bottom());
    }
    // PaintMark takes a single key's box for Keys and the page's frame for the others; the order 1
    // matters only to Trail's badge.
    if (mark == FilmMark::Keys)
        PaintMark(painter, mark, QRect(frame.topLeft() + QPoint(1, 1), QSize(side + 1, side)));
    else
        PaintMark(painter, mark, frame, 1);
    return pixmap;
}

} // namespace

FilmLegend::FilmLegend(QWidget* parent) : QWidget(parent), grid_(new QGridLayout(this)) {
    setObjectName(QStringLiteral("filmLegend"));
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setHorizontalSpacing(12);
    grid_->setVerticalSpacing(2);
    fill();
}

void FilmLegend::fill() {
    qDeleteAll(entries_);
    entries_.clear();
    for (const FilmMarkRow& mark : FilmMarks()) {
        auto* entry = new QWidget(this);
        auto* pair = new QHBoxLayout(entry);
        pair->setContentsMargins(0, 0, 0, 0);
        auto* picture = new QLabel(entry);
        picture->setPixmap(sample(mark.mark, factor_, devicePixelRatioF()));
        auto* name = new QLabel(tr(mark.name), entry);
        name->setObjectName(QStringLiteral("legendName"));
        QFont font = name->font();
        // Scales the font of a label just made, so repeated calls of SetFactor don't multiply
        // their factors.
        font.setPointSizeF(font.pointSizeF() * factor_);
        name->setFont(font);
        pair->addWidget(picture);
        pair->addWidget(name);
        entry->setToolTip(tr(mark.tip));
        entries_.append(entry);
    }
    // No real layout has 0 columns, so flow cannot return early and places the new entries.
    columns_ = 0;
    flow();
}

void FilmLegend::flow() {
    int widest = 1;
    for (QWidget* entry : entries_)
        widest = std::max(widest, entry->sizeHint().width());
    const int spacing = grid_->horizontalSpacing();
    // n columns need n * widest + (n - 1) * spacing. At width 350, widest 100 and spacing 12 that
    // is 362 / 112 = 3 columns, which take 324. The clamp needs at least one entry.
    const int columns =
        std::clamp((width() + spacing) / (widest + spacing), 1, int(entries_.size()));
    if (columns == columns_) return;
    columns_ = columns;
    // Only takes the entries out of the grid; they remain children of the legend and are placed
    // again below.
    for (QWidget* entry : entries_)
        grid_->removeWidget(entry);
    for (int i = 0; i < entries_.size(); ++i)
        grid_->addWidget(entries_[i], i / columns, i % columns, Qt::AlignLeft);
    grid_->setColumnStretch(columns, 1);
}

void FilmLegend::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    flow();
}

QStringList FilmLegend::Names() const {
    QStringList names;
    // The sample picture is a QLabel too, so the name's label is found by its object name.
    for (const QWidget* entry : entries_)
        names.append(entry->findChild<QLabel*>(QStringLiteral("legendName"))->text());
    return names;
}

void FilmLegend::SetFactor(qreal factor) {
    if (qFuzzyCompare(factor, factor_)) return;
    factor_ = factor;
    fill();
}

} // namespace playback
