// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The four plots of an experiment's rows (Qt Charts): levels against N with the two height
// bounds as curves, fill with 0.5 and ln 2 marked, splits per insertion, and time per operation
// on a log axis. N is on a log axis throughout.
//
// One series per order, store, pattern and form, told apart four ways besides colour: the order
// by colour, the store by the line (solid Pointers, dashed Cursors), the pattern by the marker
// shape, a form other than classic by a line and a marker face of its own (kFormStyles); and
// every series is named in the legend and in its hover text. The height bounds are drawn for
// each form and order the rows have (experiment/bounds.h).
#pragma once

#include "experiment/series.h"

#include <QString>
#include <initializer_list>
#include <vector>

class QChart;

namespace experiment {

enum class Plot { levels, fill, splits, time };
inline constexpr Plot kAllPlots[] = {Plot::levels, Plot::fill, Plot::splits, Plot::time};

// The operations the time plot can show, one row each: the window's choice and the plot's
// value axis.
struct TimeMetric {
    Metric metric;
    const char* label;     // the window's choice
    const char* axisTitle; // the value axis of the time plot
};
inline constexpr TimeMetric kTimeMetrics[] = {
    {Metric::insertNs, QT_TRANSLATE_NOOP("experiment::ExperimentWindow", "Insert"),
     QT_TRANSLATE_NOOP("experiment", "ns per insertion (median)")},
    {Metric::searchNs, QT_TRANSLATE_NOOP("experiment::ExperimentWindow", "Search"),
     QT_TRANSLATE_NOOP("experiment", "ns per search (median)")},
    {Metric::extractNs, QT_TRANSLATE_NOOP("experiment::ExperimentWindow", "Extract"),
     QT_TRANSLATE_NOOP("experiment", "ns per extraction (median)")},
};

// How a form's series look: the line's dashes (none: the store's line, solid or dashed) and
// the marker's face. One row per form.
enum class MarkerFace { filled, hollow, dotted };
struct FormStyle {
    int form; // FormZALT
    std::initializer_list<qreal> dashes;
    MarkerFace face;
};
inline constexpr FormStyle kFormStyles[] = {
    {formClassic, {}, MarkerFace::filled},
    {formMinDegree, {6, 2, 1, 2}, MarkerFace::hollow},
    {formBPlus, {1, 1.5}, MarkerFace::dotted},
};

QString PlotTitle(Plot plot);
// "order 16, cursors, random"; another form says its name: "degree 3, min-degree, pointers,
// random".
QString SeriesName(const SeriesKey& key);

// A new chart of `rows` (the caller owns it). The time plot shows `timeMetric`, one of
// kTimeMetrics.
QChart* BuildChart(Plot plot, const std::vector<Measurement>& rows, Metric timeMetric);

} // namespace experiment
