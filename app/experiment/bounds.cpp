// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experiment/bounds.h"

#include <zalt.h>

#include <cmath>
#include <cstdint>

namespace experiment {

namespace {

// Finds the fewest and most levels a tree of some number of keys can have, from the key limits of
// its pages. The whole-number functions multiply level by level until they pass the key count; the
// curves take logarithms and leave them unrounded. Calls with a bare order first turn it into
// limits here.
PageLimits classic(unsigned order) {
    return PageLimits{order, 2 * order, false};
}

} // namespace

PageLimits LimitsOf(int form, unsigned ord) {
    const ZALT probe(ord, 1, form); // a pointer tree: every form has one
    if (probe.MaxKeys() == 0) return classic(ord);
    return PageLimits{probe.MinKeys(), probe.MaxKeys(), form == formBPlus};
}

// Needs most >= 1, or `reach` would not grow. With most 4 and 30 keys in all pages, reach goes 1,
// 5, 25, 125 against 31: three levels.
unsigned LevelsMin(const PageLimits& limits, unsigned keys) {
    if (keys == 0) return 0;
    const std::uint64_t fanout = std::uint64_t{limits.most} + 1;
    if (limits.separators) { // most * fanout^(h-1) >= N
        unsigned h = 1;
        for (std::uint64_t reach = limits.most; reach < keys; reach *= fanout)
            ++h;
        return h;
    }
    const std::uint64_t target = std::uint64_t{keys} + 1;
    unsigned h = 0;
    for (std::uint64_t reach = 1; reach < target; reach *= fanout) // reach = fanout^h
        ++h;
    return h;
}

// Needs least >= 1 likewise. With least 2 and 30 keys in the leaves, the smallest trees hold 4,
// 12, then 36 keys: three levels.
unsigned LevelsMax(const PageLimits& limits, unsigned keys) {
    if (keys == 0) return 0;
    const std::uint64_t fanout = std::uint64_t{limits.least} + 1;
    if (limits.separators) { // 2 least fanout^(h-2) <= N
        unsigned h = 1;
        for (std::uint64_t least = 2ull * limits.least; least <= keys; least *= fanout)
            ++h;
        return h;
    }
    const std::uint64_t target = std::uint64_t{keys} + 1;
    unsigned h = 1;
    for (std::uint64_t least = 2 * fanout; least <= target; least *= fanout) // 2 fanout^(h)
        ++h;
    return h;
}

unsigned LevelsMin(unsigned order, unsigned keys) {
    return LevelsMin(classic(order), keys);
}

unsigned LevelsMax(unsigned order, unsigned keys) {
    return LevelsMax(classic(order), keys);
}

// Has no case for zero keys, unlike LevelsMin; with separators the logarithm needs keys above 0.
double LevelsMinCurve(const PageLimits& limits, double keys) {
    const double fanout = limits.most + 1.0;
    if (limits.separators) return 1 + std::log(keys / limits.most) / std::log(fanout);
    return std::log(keys + 1) / std::log(fanout);
}

double LevelsMaxCurve(const PageLimits& limits, double keys) {
    const double fanout = limits.least + 1.0;
    if (limits.separators) return 2 + std::log(keys / (2.0 * limits.least)) / std::log(fanout);
    return 1 + std::log((keys + 1) / 2) / std::log(fanout);
}

double LevelsMinCurve(unsigned order, double keys) {
    return LevelsMinCurve(classic(order), keys);
}

double LevelsMaxCurve(unsigned order, double keys) {
    return LevelsMaxCurve(classic(order), keys);
}

} // namespace experiment
