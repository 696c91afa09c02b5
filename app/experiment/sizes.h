// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Lists of tree sizes, as the command line and the window write them: comma-separated items,
// each a number or a range FROM:TO:STEP.
//
//   STEP  a whole number k          FROM, FROM+k, FROM+2k, ... up to TO
//         logB  (B >= 2)            FROM, FROM*B, FROM*B^2, ... up to TO   (10:100000:log10)
//         logB/k (k >= 1)           k points for each factor B, rounded: 10:100:log10/2 gives 10,
//                                   32, 100
//   The result is ascending with every size once; TO itself is included when a step lands on it.
#pragma once

#include <string>
#include <vector>

namespace experiment {

// The sizes `text` describes, or false with `error` saying what is wrong. Sizes are 1 to
// kMaxSize; 0 and anything malformed are refused.
bool ParseSizes(const std::string& text, std::vector<unsigned>* sizes, std::string* error);

inline constexpr unsigned kMaxSize = 10'000'000;

} // namespace experiment
