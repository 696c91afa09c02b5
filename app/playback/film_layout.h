// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the pages of a film's frame go: the engine's layout rules (Draw) applied to a tree given
// as levels of pages, so that a frame looks exactly like the view's picture of that tree; also
// for the pages a real tree cannot hold (2n + 1 keys before a split, none before a repair).
#pragma once

#include "playback/operation_film.h"

#include <QList>
#include <QPoint>
#include <QSize>

namespace playback {

// One page as the painter's OnDrawZALT gets it: the point it hangs from and its corner, in
// layout coordinates, and its page description (level from 1, parent's keys, index among the
// parent's children, keys).
struct PlacedPage {
    const FilmPage* page = nullptr; // the film's; never null in a layout
    QPoint from;
    QPoint corner;
    tagPageInfo info{};
};

struct FrameLayout {
    QList<PlacedPage> pages; // bottom level first, the top page last, as the engine draws
    QSize size;              // width and height of the layout
};

// `side` the key box side, `pageGap` and `levelGap` in pixels, keys one pixel apart.
FrameLayout LayOut(const FilmTree& tree, unsigned side, unsigned pageGap, unsigned levelGap);

} // namespace playback
