// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Contrast between two colours as the web's accessibility guidelines measure it: the ratio
// (L1 + 0.05) / (L2 + 0.05) of the lighter colour's relative luminance to the darker one's, from
// 1 (the same) to 21 (black and white). Lines, frames, marks and large text need 3 or more.
#pragma once

#include <QColor>
#include <initializer_list>

namespace theme {

inline constexpr double kMinContrast = 3.0;

// Relative luminance, 0 (black) to 1 (white), of the sRGB colour `c`.
double RelativeLuminance(const QColor& c);
double ContrastRatio(const QColor& a, const QColor& b);

// The first of `candidates` with at least kMinContrast against `background`; when none has, the
// one with the most.
QColor Legible(std::initializer_list<QColor> candidates, const QColor& background);

} // namespace theme
