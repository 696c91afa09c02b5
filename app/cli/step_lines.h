// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The steps of an operation as korvel-cli's steps command prints them: one line per step, as
// text ("3 split: Split the leaf: ...") or as one JSON object.
#pragma once

#include <QString>

namespace playback {
class OperationFilm;
} // namespace playback

namespace cli {

// Step `index` (from 0) of `film`.
QString StepText(const playback::OperationFilm& film, int index);
// {"step": 1, "kind": "visit", "keys": [42, 30, 50], "levels": [[[30, 50]], ...],
//  "caption": "..."}; a finger step adds "hit", "page" (the finger page's keys) and "from" (the
// place, from 1, of the first of them the finger looks at). Integer keys as numbers, colours
// and images as strings.
QString StepJson(const playback::OperationFilm& film, int index);

} // namespace cli
