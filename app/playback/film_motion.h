// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the film view's files share about motion and geometry: the border around a film's
// picture, and how a glide interpolates, always rounding down, so that keys a whole slot apart
// never come closer than a slot.
#pragma once

#include <QPoint>

#include <algorithm>
#include <cmath>

namespace playback {

inline constexpr int Border = 10; // widget pixels around the picture

inline int floorOf(qreal v) {
    return int(std::floor(v));
}

inline QPoint lerp(QPoint a, QPoint b, qreal t) {
    return QPoint(floorOf(a.x() + (b.x() - a.x()) * t), floorOf(a.y() + (b.y() - a.y()) * t));
}

// The three phases of a glide (film_view.h): `t` of the whole as the share of phase `phase`
// (0, 1, 2) done, from 0 to 1.
inline qreal phaseOf(qreal t, int phase) {
    return std::clamp(t * 3 - phase, 0.0, 1.0);
}

} // namespace playback
