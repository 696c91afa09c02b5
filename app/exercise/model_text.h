// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The model as text, for korvel-cli and for the windows' text forms of their pictures.
#pragma once

#include "exercise/page_model.h"

#include <string>
#include <vector>

namespace exercise {

// {"keys": [3, 7], "children": [PAGE, ...]}, children empty for a leaf.
std::string PageJson(const ModelPage& page);
// [1, 0]
std::string PathJson(const PagePath& path);
// One line per level from the root: its pages left to right separated by " | ", each page's
// keys separated by a space, "(empty)" for a page without keys.
std::vector<std::string> LevelLines(const ModelPage& root);
// A page's keys separated by a space, or "(empty)".
std::string PageKeysText(const ModelPage& page);

} // namespace exercise
