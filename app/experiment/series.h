// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The measured rows as plot series: one per order, store, pattern and form, one point per tree
// size, the repetitions averaged. Standard C++ only, so the window's data is testable without it.
#pragma once

#include "experiment/measurement.h"

#include <vector>

namespace experiment {

enum class Metric { levels, fill, splits, insertNs, searchNs, extractNs };

struct SeriesKey {
    unsigned order;
    Store store;
    Pattern pattern;
    int form = formClassic; // FormZALT
    auto operator<=>(const SeriesKey&) const = default;
};

struct SeriesPoint {
    double keys;  // x: keys in the full tree
    double value; // y: the metric, averaged over the repetitions
};

struct Series {
    SeriesKey key;
    std::vector<SeriesPoint> points; // ascending keys
};

double MetricValue(const Measurement& m, Metric metric);

// Series in ascending key order (order, then store, then pattern, then form).
std::vector<Series> GroupSeries(const std::vector<Measurement>& rows, Metric metric);

} // namespace experiment
