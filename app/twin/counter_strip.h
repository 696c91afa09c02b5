// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// CounterStrip: the narrow strip between a twin's two pictures. For each figure of
// twin_figures.h its name, then the left tree's value, a sign ("<", "=" or ">") and the right
// tree's value. A row whose values differ shows its sign and bold values on a tinted band, so
// a difference is marked by more than a hue.
#pragma once

#include <QWidget>
#include <vector>

class QGridLayout;
class QLabel;
class ZALT;

namespace twin {

struct FigureRow;

class CounterStrip : public QWidget {
    Q_OBJECT

public:
    explicit CounterStrip(QWidget* parent = nullptr);

    // The figures of `left` and `right` as they are now; `names` head the two columns.
    void Show(const ZALT& left, const ZALT& right, const QString& leftName,
              const QString& rightName);

    // For the tests: the text of row `row`'s cells (name, left, sign, right) as shown.
    QStringList RowText(int row) const;
    int Rows() const { return int(rows_.size()); }

private:
    struct Row {
        QLabel* name;
        QLabel* left;
        QLabel* sign;
        QLabel* right;
    };
    void addRow(int index);
    void showRow(Row& row, const FigureRow& figure, const QString& leftName,
                 const QString& rightName);

    QGridLayout* grid_;
    QLabel* leftHead_;
    QLabel* rightHead_;
    std::vector<Row> rows_;
};

} // namespace twin
