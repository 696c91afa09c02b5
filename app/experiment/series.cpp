// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experiment/series.h"

#include <map>

namespace experiment {

double MetricValue(const Measurement& m, Metric metric) {
    switch (metric) {
    case Metric::levels: return m.levels;
    case Metric::fill: return m.fill;
    case Metric::splits: return m.splits;
    case Metric::insertNs: return m.insertNs;
    case Metric::searchNs: return m.searchNs;
    case Metric::extractNs: return m.extractNs;
    }
    // Reached only by a value outside the enumeration.
    return 0;
}

std::vector<Series> GroupSeries(const std::vector<Measurement>& rows, Metric metric) {
    struct Sum {
        double total = 0;
        unsigned count = 0;
    };
    // Both maps are ordered, which gives the series in SeriesKey order and the points in ascending
    // keys without a sort.
    std::map<SeriesKey, std::map<unsigned, Sum>> sums;
    for (const Measurement& m : rows) {
        // Looking up a new key creates a zeroed Sum, so each entry has a count of at least 1 and
        // the division below is defined. Two repetitions of 40 and 50 ns at 1000 keys become one
        // point (1000, 45).
        Sum& s = sums[{m.order, m.store, m.pattern, m.form}][m.keys];
        s.total += MetricValue(m, metric);
        ++s.count;
    }
    std::vector<Series> out;
    for (const auto& [key, byKeys] : sums) {
        Series series{key, {}};
        for (const auto& [keys, sum] : byKeys)
            series.points.push_back({static_cast<double>(keys), sum.total / sum.count});
        out.push_back(std::move(series));
    }
    return out;
}

} // namespace experiment
