// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The stills of a film for files (playback/film_export.h): each step's frame as the Steps panel
// paints it alone (FilmView), on a canvas as large as the film's largest frame, with the step
// number and caption underneath; also the frames between two steps, keys on their way.
//
// Steps count from 1: still s shows frame s of the film, the tree after step s.
#pragma once

#include "filmfile/film_file.h"
#include "playback/film_view.h"

#include <QImage>

namespace playback {

class FilmStills {
public:
    // A still is `scale` times as large as the panel's frame.
    FilmStills(FilmPtr film, double scale = 1.0);

    int Steps() const { return int(film_->Steps().size()); }
    // Of every still, scaled.
    QSize Size() const;
    // Step `step`, or `glide` (0 to 1) of the way to it from the step before when below 1.
    void Paint(QPainter& painter, int step, qreal glide = 1.0);
    QImage Image(int step, qreal glide = 1.0);
    // Where the frame's picture lies in still `step`, unscaled pixels.
    QRect PictureRect(int step);
    // The frame of step `step` alone, without words, its own size (a handout's picture).
    filmfile::Still Frame(int step);

private:
    void show(int step, qreal glide);
    QRect pictureRect() const;
    QRect captionRect() const;

    FilmPtr film_;
    double scale_;
    FilmView view_; // never shown: it paints the stills
    QSize pictures_;     // the largest frame's size
    int captionHeight_ = 0; // the tallest caption's
};

} // namespace playback
