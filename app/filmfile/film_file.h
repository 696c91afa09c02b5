// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the writers of film files share: a picture to paint, how far a writing has got, and how
// it ended.
#pragma once

#include <QSize>

#include <functional>

class QPainter;

namespace filmfile {

// A picture `size` pixels large, painted with its top left corner at the painter's origin.
struct Still {
    QSize size;
    std::function<void(QPainter&)> paint;

    bool IsEmpty() const { return size.isEmpty() || !paint; }
};

// Told how far a writing has got: `done` of `total` steps (frames, pages or files), first with
// done 0, then after each step, last with done == total once the file is complete and only its
// name is left to take. Returning false stops the writing. It runs between two steps, never
// inside one, so it may process events.
using Progress = std::function<bool(int done, int total)>;

// What a writer returns when its progress stopped it: nothing was written and no message set.
// A writer returns 1 when written, 0 with a message otherwise.
inline constexpr int kStopped = -1;

// Whether to go on (true when nobody asked).
inline bool GoOn(const Progress& progress, int done, int total) {
    return !progress || progress(done, total);
}

} // namespace filmfile
