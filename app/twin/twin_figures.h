// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The figures a twin's strip compares, one row each: the counters of restructuring (splits,
// merges, borrows on either side), the pages, the levels and the fill, read from each tree.
#pragma once

#include <QString>
#include <array>
#include <vector>

class ZALT;

namespace twin {

struct FigureRow {
    QString name;                // "Splits", "Fill (%)"
    std::array<double, 2> value; // left, right
    int decimals = 0;            // as shown

    bool Differs() const;
    // "<", "=" or ">": how the left value stands to the right one, as shown.
    QString Sign() const;
    QString Text(int side) const;
};

// The rows for `left` and `right`; the counters as GetStatus gives them.
std::vector<FigureRow> CompareFigures(const ZALT& left, const ZALT& right);
// How full the pages are on average: keys over the room of every page (MaxKeys each), in
// percent; 0 for an empty tree.
double FillPercent(const ZALT& tree);

} // namespace twin
