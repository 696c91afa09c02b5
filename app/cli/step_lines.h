// The steps of an operation as korvel-cli's steps command prints them: one line per step, as
// text ("3 split: Split the leaf: ...") or as one JSON object.
#pragma once

#include <QString>

namespace playback {
class COperationFilm;
struct FilmStep;
} // namespace playback

namespace cli {

// Step `index` (from 0) of `film`.
QString StepText(const playback::COperationFilm& film, int index);
// {"step": 1, "kind": "visit", "keys": [42, 30, 50], "levels": [[[30, 50]], ...], "page": ...,
//  "caption": "..."}; integer keys as numbers, colours and images as strings.
QString StepJson(const playback::COperationFilm& film, int index);

} // namespace cli
