// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "theme/contrast.h"

#include <algorithm>
#include <cmath>

namespace theme {

namespace {

// Undoes the sRGB curve channel by channel, weights the results into a luminance and compares two
// luminances, which Legible does for each candidate until one passes.
double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(const QColor& c) {
    const QColor rgb = c.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // Ordering by max and min makes the arguments interchangeable, and 0.05 keeps the divisor
    // above zero for black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Legible(std::initializer_list<QColor> candidates, const QColor& background) {
    // Stays an invalid QColor only for an empty list, since every ratio is at least 1.
    QColor best;
    double bestRatio = 0;
    for (const QColor& c : candidates) {
        const double ratio = ContrastRatio(c, background);
        // Order outranks contrast: 3.1 listed first beats a later 12.
        if (ratio >= kMinContrast) return c;
        if (ratio > bestRatio) {
            best = c;
            bestRatio = ratio;
        }
    }
    return best;
}

} // namespace theme
