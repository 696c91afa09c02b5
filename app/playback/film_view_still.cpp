// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The film view's frames painted for files: the same paint as the panel's, into any painter.
#include "playback/film_view.h"

#include <QPainter>

#include <cmath>

namespace playback {

void FilmView::PaintShown(QPainter& painter) {
    resize(sizeHint());
    render(&painter, QPoint(), QRegion(rect()), QWidget::DrawWindowBackground);
}

// The animation is driven by the event loop's timer only while events are processed; a time set
// here stands until then, and a whole glide ends it at once.
void FilmView::HoldGlide(qreal progress) {
    if (!IsGliding()) return;
    glide_.setCurrentTime(int(std::lround(std::clamp(progress, 0.0, 1.0) * glide_.duration())));
}

} // namespace playback
