// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The highlights of a film's frames, one row each: what the legend calls it and how it is drawn.
// Each mark differs from the others by its line (solid, dash-dot, dotted, hatched, numbered
// badge) as well as by its colour, so colour is never the only signal; the colours are the
// Okabe-Ito palette's, which stay apart for every kind of colour blindness. The second page's
// dash-dot line in reddish purple is unlike the tree view's mark of its current page (a thin
// blue dashed line): a frame never means two things.
//
// Marks are drawn in picture pixels around a page's frame or over a key's box; they reach at
// most MarkReach pixels outside the frame, MarkReach device pixels on a picture drawn smaller.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <span>

class QPainter;

namespace playback {

enum class FilmMark {
    Page,   // the page the step works on
    Other,  // its second page: the new half, the sibling, the page merged away, the old root
    Parent, // the parent of the step's page
    Keys,   // the keys the step moves or compares
    Trail,  // a page the search has visited, numbered in the order of its visits
    Empty,  // a page without keys
};

struct FilmMarkRow {
    FilmMark mark;
    QColor colour;
    const char* name; // as the legend shows it
    const char* tip;  // the legend's tooltip
};

// Every mark, in the legend's order.
std::span<const FilmMarkRow> FilmMarks();
const FilmMarkRow& RowOf(FilmMark mark);

inline constexpr int MarkReach = 10; // pixels outside a frame a mark may paint on

// Page, Other, Parent and Empty: an outline around the frame `frame`; Keys: a hatched, outlined
// box `frame`; Trail: a tint over the frame and a badge with `order` (from 1) on its corner.
void PaintMark(QPainter& painter, FilmMark mark, const QRect& frame, int order = 0);

} // namespace playback
