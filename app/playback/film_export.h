// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A film written to a file, chosen by the name's ending: an animated GIF (".gif"), a PDF handout
// (".pdf") or a folder of SVG frames (a name ending in "/"). korvel-cli's film command and the
// Steps panel's Export Film write through ExportFilm; a lesson's handout is the handout pages of
// its films with remark pages between them, written by filmfile::WriteHandout.
//
//   GIF  one frame per step (the frame and its caption underneath), held kStepDelay, the last
//        kLastDelay; with glide frames, that many frames of gliding keys between two steps,
//        together shown kGlideTime. Loops forever.
//   PDF  one page per step: the frame, "Step i of N", the caption, the pseudocode with the
//        step's line marked.
//   SVG  one file per step, as the GIF's step frames: step-001.svg, ... (filmfile/svg_folder.h).
#pragma once

#include "filmfile/film_file.h"
#include "filmfile/handout.h"
#include "playback/operation_film.h"

#include <QString>

#include <vector>

namespace playback {

inline constexpr int kStepDelay = 200; // hundredths of a second
inline constexpr int kLastDelay = 400;
inline constexpr int kGlideTime = 50;
// At most this many glide frames between two steps: each is then shown 2/100 s, the shortest
// delay viewers keep.
inline constexpr int kMaxGlideFrames = 25;

enum class FilmFormat { gif, pdf, svgFolder, unknown };

// The format `out` names; unknown for any other name.
FilmFormat FilmFormatOf(const QString& out);

struct FilmExport {
    double scale = 1.0; // of the panel's frames (view/picture_writer.h's bounds)
    int glideFrames = 0; // GIF only: 0 to kMaxGlideFrames
};

// Why `options` cannot write `out`; empty when they can.
QString FilmExportRefusal(const QString& out, const FilmExport& options);

// Writes `film` to `out`: 1 when written; filmfile::kStopped when `progress` stopped it; 0 with
// `*message` set otherwise. Nothing is left of a stopped or failed writing, and whatever `out`
// named stays as it was.
int ExportFilm(const FilmPtr& film, const QString& out, const FilmExport& options,
               QString* message, const filmfile::Progress& progress = {});

// The handout pages of `film`, one per step, its frames `scale` times the panel's where the
// page has room. The pages paint from a film view of their own, which they keep.
std::vector<filmfile::HandoutPage> HandoutPages(const FilmPtr& film, double scale = 1.0);

} // namespace playback
