// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "twin/twin_figures.h"

#include <zalt.h>

#include <QCoreApplication>
#include <cmath>

namespace twin {

namespace {

// The context "twin" must match the one in the QT_TRANSLATE_NOOP marks of kSources, or the names
// are not found in the translations.
QString tr(const char* text) {
    return QCoreApplication::translate("twin", text);
}

tagStatus statusOf(const ZALT& tree) {
    // Zeroed first, so a field GetStatus leaves alone reads as 0.
    tagStatus status{};
    tree.GetStatus(&status);
    return status;
}

// One row a figure: its name, how it is read from a tree and its counter, and its decimals.
struct FigureSource {
    const char* name;
    double (*read)(const ZALT& tree, const tagStatus& status);
    int decimals;
};

// The order here is the order of the rows. The names are only marked for translation;
// CompareFigures translates them at each call.
const FigureSource kSources[] = {
    {QT_TRANSLATE_NOOP("twin", "Splits"),
     [](const ZALT&, const tagStatus& s) { return double(s.splits); }, 0},
    {QT_TRANSLATE_NOOP("twin", "Merges"),
     [](const ZALT&, const tagStatus& s) { return double(s.merges); }, 0},
    {QT_TRANSLATE_NOOP("twin", "Left borrows"),
     [](const ZALT&, const tagStatus& s) { return double(s.left_borrows); }, 0},
    {QT_TRANSLATE_NOOP("twin", "Right borrows"),
     [](const ZALT&, const tagStatus& s) { return double(s.right_borrows); }, 0},
    {QT_TRANSLATE_NOOP("twin", "Pages"),
     [](const ZALT& t, const tagStatus&) { return double(t.NoPages()); }, 0},
    {QT_TRANSLATE_NOOP("twin", "Levels"),
     [](const ZALT& t, const tagStatus&) { return double(t.NoLevels()); }, 0},
    {QT_TRANSLATE_NOOP("twin", "Fill (%)"),
     [](const ZALT& t, const tagStatus&) { return FillPercent(t); }, 1},
};

} // namespace

QString FigureRow::Text(int side) const {
    return QString::number(value[side], 'f', decimals);
}

bool FigureRow::Differs() const {
    // Compares the rounded texts, so the sign agrees with what the user reads: fills of 66.61 and
    // 66.64 both show as 66.6 and count as equal.
    return Text(0) != Text(1);
}

QString FigureRow::Sign() const {
    if (!Differs()) return QStringLiteral("=");
    // The raw values can decide here: texts that differ come from values that differ.
    return value[0] < value[1] ? QStringLiteral("<") : QStringLiteral(">");
}

double FillPercent(const ZALT& tree) {
    // The product is taken in double, so many large pages cannot overflow an integer. With 3 pages
    // of at most 4 keys and 9 keys held, the fill is 100 * 9 / 12 = 75; no pages means no room,
    // and the division is skipped.
    const double room = double(tree.NoPages()) * tree.MaxKeys();
    return room > 0 ? 100.0 * tree.Card() / room : 0.0;
}

std::vector<FigureRow> CompareFigures(const ZALT& left, const ZALT& right) {
    // Each tree's counters are read once, before the rows, so all rows of a side use the same
    // status.
    const tagStatus status[2] = {statusOf(left), statusOf(right)};
    std::vector<FigureRow> rows;
    for (const FigureSource& source : kSources)
        rows.push_back({tr(source.name),
                        {source.read(left, status[0]), source.read(right, status[1])},
                        source.decimals});
    return rows;
}

} // namespace twin
