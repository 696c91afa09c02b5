// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Steps panel's Export Film…: the film shown written where the user chooses, through the
// same writer as korvel-cli's film command (playback/film_export.h). The name chosen tells the
// format: ".gif" an animation, ".pdf" a handout, any other name a folder of SVG frames. A
// writing that takes over a second shows its progress with Cancel; a failure is told in a
// message box, a cancel in the status bar.
#pragma once

#include "playback/operation_film.h"

#include <QString>

class QWidget;

namespace playback {

// Asks for a name and writes `film` there; `window` owns the progress dialog and the status bar.
void ExportFilmAsked(QWidget* window, const FilmPtr& film);

// The output `chosen` in the file chooser stands for: itself for a .gif or .pdf, else a folder.
QString FilmOutputOf(const QString& chosen);

} // namespace playback
