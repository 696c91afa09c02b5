// The words of a film: each step's kind as korvel-cli names it, its caption in plain English, and
// the pseudocode of the three operations with the line each kind of step belongs to.
#pragma once

#include "playback/operation_film.h"

#include <QString>
#include <QStringList>

namespace playback {

// "finger", "visit", ..., "root-shrink".
QString KindName(int kind);
// "search", "insert", "extract"; capitalised: "Search", ...
QString OperationName(Operation op, bool capitalised = false);

// The caption of `step`, which `film` is being given (earlier steps are in the film already).
QString Caption(const COperationFilm& film, const FilmStep& step);

QStringList Pseudocode(Operation op);
int PseudocodeLine(Operation op, int kind);

} // namespace playback
