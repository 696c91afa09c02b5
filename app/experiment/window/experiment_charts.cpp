// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experiment/window/experiment_charts.h"

#include "experiment/bounds.h"
#include "forms/tree_forms.h"
#include "platform/figures.h"

#include <QChart>
#include <QCoreApplication>
#include <QCursor>
#include <QLegend>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace experiment {

namespace {

// Colours of the orders in their order of appearance; an eighth order repeats the first.
const QColor kOrderColours[] = {QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28),
                                QColor(0x2c, 0xa0, 0x2c), QColor(0x94, 0x67, 0xbd),
                                QColor(0xff, 0x7f, 0x0e), QColor(0x8c, 0x56, 0x4b),
                                QColor(0x17, 0xbe, 0xcf)};
// Side of the square marker image. markerPath draws to this measure, and BuildChart gives the
// series the same marker size.
constexpr int kMarkerPx = 11;

QPainterPath markerPath(Pattern p) {
    // With 11 pixels s is 9 and c is 5.5: the shapes run from 1 to 10, which leaves a pixel on
    // each side for the outline.
    const qreal s = kMarkerPx - 2, c = kMarkerPx / 2.0;
    QPainterPath path;
    switch (p) {
    case Pattern::ascending: // triangle pointing up
        path.moveTo(c, 1);
        path.lineTo(1 + s, 1 + s);
        path.lineTo(1, 1 + s);
        break;
    case Pattern::descending: // triangle pointing down
        path.moveTo(1, 1);
        path.lineTo(1 + s, 1);
        path.lineTo(c, 1 + s);
        break;
    case Pattern::random:
        path.addEllipse(QRectF(1, 1, s, s));
        break;
    case Pattern::zigzag: // diamond
        path.moveTo(c, 1);
        path.lineTo(1 + s, c);
        path.lineTo(c, 1 + s);
        path.lineTo(1, c);
        break;
    case Pattern::randomRepeats:
        path.addRect(QRectF(1.5, 1.5, s - 1, s - 1));
        break;
    }
    // The triangles and the diamond stop at their last corner; this draws the edge back to the
    // first.
    path.closeSubpath();
    return path;
}

// A form without a row gets the first row's style. The pen and the marker face of a series both
// come through here, so they agree.
const FormStyle& styleOf(int form) {
    for (const FormStyle& style : kFormStyles)
        if (style.form == form) return style;
    return kFormStyles[0];
}

// A filled marker has a black outline; a hollow one is outlined in the colour; a dotted one
// has a white dot in its middle.
QImage marker(Pattern p, const QColor& colour, MarkerFace face = MarkerFace::filled) {
    QImage image(kMarkerPx, kMarkerPx, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the area around the shape has to be cleared before
    // painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(face == MarkerFace::hollow ? QPen(colour, 2) : QPen(Qt::black, 1));
    painter.setBrush(face == MarkerFace::hollow ? QBrush(Qt::white) : QBrush(colour));
    painter.drawPath(markerPath(p));
    if (face == MarkerFace::dotted) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        // The dot sits one pixel below the centre, at (5.5, 6.5).
        painter.drawEllipse(QPointF(kMarkerPx / 2.0, kMarkerPx / 2.0 + 1), 1.6, 1.6);
    }
    return image;
}

// The pen of a series: the order's colour, the store's line or the form's own dashes.
QPen seriesPen(const SeriesKey& key, const QColor& colour) {
    QPen pen(colour, 2, key.store == Store::cursors ? Qt::DashLine : Qt::SolidLine);
    const FormStyle& style = styleOf(key.form);
    // Setting a pattern replaces the pen's style, so for a form with dashes the line no longer
    // tells the stores apart. Dash lengths count in pen widths, here 2 pixels each.
    if (style.dashes.size() != 0) pen.setDashPattern(QList<qreal>(style.dashes));
    return pen;
}

// Hover values: the series' name and the point's N and value.
void showValues(QLineSeries* series, const QString& unit) {
    // The series is also the context of the connection, which therefore ends with it, and the
    // captured pointer is not used after that. The unit is captured by value because it has to
    // outlast this call.
    QObject::connect(series, &QLineSeries::hovered, series, [series, unit](QPointF p, bool on) {
        if (!on) {
            QToolTip::hideText();
            return;
        }
        // The mouse can be on the line between two points, so N is rounded to a whole number; the
        // value is shown with four significant digits.
        QToolTip::showText(QCursor::pos(),
                           QCoreApplication::translate("experiment", "%1\nN = %2\n%3 = %4")
                               .arg(series->name())
                               .arg(std::llround(p.x()))
                               .arg(unit)
                               .arg(p.y(), 0, 'g', 4));
    });
}

// The chart owns the new series; the pointer is returned so that the caller can hand it to
// showValues.
QLineSeries* reference(QChart* chart, const QString& name, Qt::PenStyle style, const QColor& colour,
                       const std::vector<QPointF>& points) {
    auto* s = new QLineSeries(chart);
    s->setName(name);
    QPen pen(colour, 1.5, style);
    s->setPen(pen);
    for (const QPointF& p : points)
        s->append(p);
    chart->addSeries(s);
    return s;
}

// The default is one whole decade, which a log axis can show when there are no rows.
struct Range {
    double lo = 1, hi = 10;
};

Range keyRange(const std::vector<Measurement>& rows) {
    if (rows.empty()) return {};
    auto [lo, hi] = std::minmax_element(rows.begin(), rows.end(),
                                        [](auto& a, auto& b) { return a.keys < b.keys; });
    // The range covers at least one decade: rows of 100 keys only give 100 to 1000, and so do rows
    // from 100 to 300 keys.
    return {static_cast<double>(lo->keys), std::max<double>(hi->keys, lo->keys * 10.0)};
}

// The samples are evenly spaced on a log axis: 3 of them over 10 to 1000 are 10, 100 and 1000. The
// count must be at least 2, since the step divides by count - 1.
std::vector<double> logSamples(Range r, int count) {
    std::vector<double> x;
    for (int i = 0; i < count; ++i)
        x.push_back(r.lo * std::pow(r.hi / r.lo, static_cast<double>(i) / (count - 1)));
    return x;
}

// The names of a form's two bounds, %1 its parameter (experiment/bounds.h), one row per form.
struct BoundNames {
    int form;
    const char* fewest;
    const char* most;
};
// The texts are only marked for translation here and are translated when addBounds draws them.
// Every form that occurs in the rows needs an entry, because addBounds dereferences what it finds.
const BoundNames kBoundNames[] = {
    {formClassic,
     QT_TRANSLATE_NOOP("experiment", "fewest levels log\u2082\u2099\u208A\u2081(N+1), n = %1"),
     QT_TRANSLATE_NOOP("experiment", "most levels 1 + log\u2099\u208A\u2081((N+1)/2), n = %1")},
    {formMinDegree, QT_TRANSLATE_NOOP("experiment", "fewest levels log\u2082\u209C(N+1), t = %1"),
     QT_TRANSLATE_NOOP("experiment", "most levels 1 + log\u209C((N+1)/2), t = %1")},
    {formBPlus,
     QT_TRANSLATE_NOOP("experiment",
                       "B+: fewest levels 1 + log\u2082\u2099\u208A\u2081(N/2n), n = %1"),
     QT_TRANSLATE_NOOP("experiment", "B+: most levels 2 + log\u2099\u208A\u2081(N/2n), n = %1")},
};

void addBounds(QChart* chart, const std::vector<Measurement>& rows,
               const std::map<unsigned, QColor>& colours) {
    const std::vector<double> xs = logSamples(keyRange(rows), 60);
    // The bounds depend on form and order alone, so the set keeps one pair of curves for all the
    // stores, patterns and repetitions that share them.
    std::set<std::pair<int, unsigned>> trees; // form and order
    for (const Measurement& m : rows)
        trees.emplace(m.form, m.order);
    for (const auto& [form, order] : trees) {
        const PageLimits limits = LimitsOf(form, order);
        // The map has to hold every order of the rows, or at() throws; BuildChart fills it from
        // the same rows.
        const QColor& colour = colours.at(order);
        std::vector<QPointF> lo, hi;
        for (double x : xs) {
            lo.emplace_back(x, LevelsMinCurve(limits, x));
            hi.emplace_back(x, LevelsMaxCurve(limits, x));
        }
        const BoundNames& names =
            *std::find_if(std::begin(kBoundNames), std::end(kBoundNames),
                          [form](const BoundNames& b) { return b.form == form; });
        showValues(reference(chart,
                             QCoreApplication::translate("experiment", names.fewest).arg(order),
                             Qt::DotLine, colour, lo),
                   "bound");
        showValues(reference(chart,
                             QCoreApplication::translate("experiment", names.most).arg(order),
                             Qt::DashDotLine, colour, hi),
                   "bound");
    }
}

void addFillMarks(QChart* chart, const std::vector<Measurement>& rows,
                  const std::map<unsigned, QColor>&) {
    // Both marks are level lines, so two end points suffice, and as neither depends on an order
    // the colours go unused.
    const Range r = keyRange(rows);
    showValues(reference(chart,
                         QCoreApplication::translate("experiment", "0.5: every page half full"),
                         Qt::DashLine, Qt::darkGray, {{r.lo, 0.5}, {r.hi, 0.5}}),
               "fill");
    showValues(
        reference(chart,
                  QCoreApplication::translate("experiment", "ln 2 \u2248 0.693: random insertion"),
                  Qt::DotLine, Qt::black, {{r.lo, std::log(2.0)}, {r.hi, std::log(2.0)}}),
        "fill");
}

// The smallest and largest y of every series drawn, or (0, 1) for none.
std::pair<double, double> valueRange(QChart* chart) {
    // The limits start inverted, so a chart without points leaves lo above hi and gets the
    // fallback range.
    double lo = HUGE_VAL, hi = -HUGE_VAL;
    for (QAbstractSeries* s : chart->series())
        for (const QPointF& p : static_cast<QLineSeries*>(s)->points()) {
            lo = std::min(lo, p.y());
            hi = std::max(hi, p.y());
        }
    return lo <= hi ? std::pair{lo, hi} : std::pair{0.0, 1.0};
}

// Both ends must be above 0, as a log scale has no place for 0.
QLogValueAxis* logAxis(QChart* chart, double lo, double hi) {
    auto* axis = new QLogValueAxis(chart);
    axis->setBase(10);
    axis->setLabelFormat("%g");
    axis->setMinorTickCount(-1); // minor ticks at 2..9 of every decade
    axis->setRange(lo, hi);
    return axis;
}

// Value axes over the values [lo, hi] of a plot's series, one kind a plot.
QAbstractAxis* levelsAxis(QChart* chart, double, double hi) {
    auto* v = new QValueAxis(chart);
    // The top is half a level above the next whole one: a largest value of 3.2 gives 4.5. Ticks
    // anchored at 0 with a step of 1 still fall on whole levels, which ticks spread evenly over
    // that range would not.
    v->setRange(0, std::ceil(hi) + 0.5);
    v->setLabelFormat("%d");
    v->setTickType(QValueAxis::TicksDynamic);
    v->setTickAnchor(0);
    v->setTickInterval(1);
    return v;
}

QAbstractAxis* fractionAxis(QChart* chart, double, double) {
    auto* v = new QValueAxis(chart);
    // The range is fixed whatever the values are, with six ticks at 0, 0.2 and so on up to 1.
    v->setRange(0, 1);
    v->setTickCount(6);
    return v;
}

QAbstractAxis* rateAxis(QChart* chart, double, double hi) {
    auto* v = new QValueAxis(chart);
    // The lower limit of 0.01 keeps the axis from shrinking to nothing when there were no splits,
    // and the factor leaves a tenth of room above the highest point. The rounding to nice numbers
    // starts from this range, so it has to come after.
    v->setRange(0, std::max(hi, 0.01) * 1.1);
    v->applyNiceNumbers();
    return v;
}

// The ends move out to whole decades: times from 35 to 420 ns give an axis from 10 to 1000. The
// limits 0.1 and 1 keep the logarithms defined, and the (0, 1) of an empty chart becomes 0.1 to 1.
QAbstractAxis* timeAxis(QChart* chart, double lo, double hi) {
    return logAxis(chart, std::pow(10, std::floor(std::log10(std::max(lo, 0.1)))),
                   std::pow(10, std::ceil(std::log10(std::max(hi, 1.0)))));
}

using ValueAxis = QAbstractAxis* (*)(QChart* chart, double lo, double hi);
// Reference curves drawn with a plot's series, over the rows' sizes, in the orders' colours.
using Marks = void (*)(QChart* chart, const std::vector<Measurement>& rows,
                       const std::map<unsigned, QColor>& colours);

// One row per plot: its title, the value it plots, its value axis and the reference curves drawn
// with it.
struct PlotRow {
    Plot plot;
    const char* title;
    std::optional<Metric> metric; // none: the operation chosen for the plot (kTimeMetrics)
    const char* axisTitle;        // null: the chosen operation's
    ValueAxis axis;
    double least; // smaller values are drawn at this one (a log axis cannot show 0)
    Marks marks;  // null: none
};

const PlotRow kPlotRows[] = {
    {Plot::levels, QT_TRANSLATE_NOOP("experiment", "Levels"), Metric::levels,
     QT_TRANSLATE_NOOP("experiment", "levels"), &levelsAxis, -HUGE_VAL, &addBounds},
    {Plot::fill, QT_TRANSLATE_NOOP("experiment", "Fill"), Metric::fill,
     QT_TRANSLATE_NOOP("experiment", "fill = keys / (pages \u00D7 2n)"), &fractionAxis, -HUGE_VAL,
     &addFillMarks},
    {Plot::splits, QT_TRANSLATE_NOOP("experiment", "Splits per insertion"), Metric::splits,
     QT_TRANSLATE_NOOP("experiment", "splits per insertion"), &rateAxis, -HUGE_VAL, nullptr},
    // A time below the clock's resolution is drawn at 0.1 ns.
    {Plot::time, QT_TRANSLATE_NOOP("experiment", "Time per operation"), std::nullopt, nullptr,
     &timeAxis, 0.1, nullptr},
};

// Every Plot needs its row in the table, since the result is dereferenced without a test for the
// end.
const PlotRow& rowOf(Plot plot) {
    return *std::find_if(std::begin(kPlotRows), std::end(kPlotRows),
                         [plot](const PlotRow& row) { return row.plot == plot; });
}

// A row with a title of its own ignores the metric. Otherwise the title comes from kTimeMetrics,
// and is empty for a metric that is not listed there.
QString axisTitle(const PlotRow& row, Metric timeMetric) {
    if (row.axisTitle) return QCoreApplication::translate("experiment", row.axisTitle);
    for (const TimeMetric& time : kTimeMetrics)
        if (time.metric == timeMetric)
            return QCoreApplication::translate("experiment", time.axisTitle);
    return QString();
}

// Axes with explicit ranges: a log axis does not follow series that grow after it was made.
void addAxes(QChart* chart, const PlotRow& row, const QString& title, Range keys) {
    // Dividing and multiplying by the same factor leaves equal margins on a log scale, so the
    // outermost markers stay off the frame: 100 to 1000 becomes about 71 to 1400.
    auto* x = logAxis(chart, keys.lo / 1.4, keys.hi * 1.4);
    x->setTitleText(QCoreApplication::translate("experiment", "N, keys in the tree (log scale)"));
    chart->addAxis(x, Qt::AlignBottom);
    // This reads the series already in the chart, so the measured ones and the reference curves
    // must all have been added before.
    const auto [lo, hi] = valueRange(chart);
    QAbstractAxis* y = row.axis(chart, lo, hi);
    y->setTitleText(title);
    chart->addAxis(y, Qt::AlignLeft);
    // A series follows an axis only once attached to it, and the axis has to belong to the chart
    // by then, hence the order of these steps.
    for (QAbstractSeries* s : chart->series()) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
}

} // namespace

QString PlotTitle(Plot plot) {
    return QCoreApplication::translate("experiment", rowOf(plot).title);
}

QString SeriesName(const SeriesKey& key) {
    const QString store = QString::fromLatin1(StoreName(key.store));
    const QString pattern = QString::fromLatin1(PatternName(key.pattern));
    if (key.form == formClassic)
        return QCoreApplication::translate("experiment", "order %1, %2, %3")
            .arg(key.order)
            .arg(store, pattern);
    // Only classic is named without its form. Another reads, for example, "degree 3, min-degree,
    // pointers, random", with the parameter's word translated.
    const forms::TreeForm& form = *forms::FormOf(key.form);
    return QStringLiteral("%1 %2, %3, %4, %5")
        .arg(QCoreApplication::translate("forms", form.parameter))
        .arg(key.order)
        .arg(QString::fromLatin1(form.cliName), store, pattern);
}

// The steps depend on each other: the colours must be known before the series and marks are drawn,
// and the axes come last because they take their range from everything drawn. The chart is
// returned without a parent, so the caller has to take ownership.
QChart* BuildChart(Plot plot, const std::vector<Measurement>& rows, Metric timeMetric) {
    const PlotRow& row = rowOf(plot);
    auto* chart = new QChart;
    chart->setTitle(PlotTitle(plot));
    // The axes' figures in the user's digits.
    chart->setLocalizeNumbers(true);
    chart->setLocale(platform::FigureLocale());
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);

    // The orders are collected first and coloured in a second pass, in ascending order whatever
    // the order of the rows: 1, 2 and 5 get the first three colours. A smaller order among the
    // rows shifts the colours of those above it.
    std::map<unsigned, QColor> colours;
    for (const Measurement& m : rows)
        colours.emplace(m.order, QColor());
    int i = 0;
    for (auto& [order, colour] : colours)
        colour = kOrderColours[i++ % std::size(kOrderColours)];

    const QString title = axisTitle(row, timeMetric);
    // A plot with a metric of its own ignores timeMetric; only the time plot falls back on it.
    for (const Series& series : GroupSeries(rows, row.metric.value_or(timeMetric))) {
        auto* s = new QLineSeries(chart);
        s->setName(SeriesName(series.key));
        const QColor colour = colours[series.key.order];
        s->setPen(seriesPen(series.key, colour));
        s->setLightMarker(marker(series.key.pattern, colour, styleOf(series.key.form).face));
        s->setMarkerSize(kMarkerPx);
        // Where the row's least is -HUGE_VAL the values pass unchanged; in the time plot a mean of
        // 0 is drawn at 0.1.
        for (const SeriesPoint& p : series.points)
            s->append(p.keys, std::max(p.value, row.least));
        chart->addSeries(s);
        showValues(s, title);
    }
    // Without rows there are no sizes to draw the curves over, and the chart keeps only its title
    // and axes.
    if (row.marks && !rows.empty()) row.marks(chart, rows, colours);
    addAxes(chart, row, title, keyRange(rows));
    return chart;
}

} // namespace experiment
