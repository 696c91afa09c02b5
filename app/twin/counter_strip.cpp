// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "twin/counter_strip.h"

#include "twin/twin_figures.h"

#include <QGridLayout>
#include <QLabel>
#include <zalt.h>

namespace twin {

namespace {

// Shows two trees' figures as a grid of labels that is refreshed in place. Show fetches the
// figures, adds label rows until there are enough, and has showRow fill each one and mark the
// value cells that differ. Rows are appended in index order, so a row's place in the grid follows
// from its index alone. The labels are children of the strip and are deleted with it; the Row
// entries only point to them.
QLabel* cell(QWidget* parent, Qt::Alignment align) {
    auto* label = new QLabel(parent);
    label->setAlignment(align);
    // Without this the label would not fill its background, and the band set in markCell would not
    // show.
    label->setAutoFillBackground(true);
    return label;
}

// Bold on a band of the palette's highlight, mixed light: the hue is never the only mark.
void markCell(QLabel* label, bool differs) {
    QFont font = label->font();
    font.setBold(differs);
    label->setFont(font);
    // Taken from the parent rather than the label, so an earlier tint is not mixed in again and a
    // row that has become equal loses its band.
    QPalette palette = label->parentWidget()->palette();
    if (differs) {
        const QColor band = palette.color(QPalette::Highlight);
        const QColor base = palette.color(QPalette::Window);
        // One part highlight to three parts window: channels of 61 and 53 give (61 + 159) / 4 =
        // 55.
        palette.setColor(QPalette::Window, QColor((band.red() + 3 * base.red()) / 4,
                                                  (band.green() + 3 * base.green()) / 4,
                                                  (band.blue() + 3 * base.blue()) / 4));
    }
    label->setPalette(palette);
}

} // namespace

CounterStrip::CounterStrip(QWidget* parent) : QWidget(parent), grid_(new QGridLayout(this)) {
    grid_->setContentsMargins(6, 6, 6, 6);
    grid_->setHorizontalSpacing(4);
    grid_->setVerticalSpacing(0);
    leftHead_ = cell(this, Qt::AlignRight | Qt::AlignVCenter);
    rightHead_ = cell(this, Qt::AlignLeft | Qt::AlignVCenter);
    grid_->addWidget(leftHead_, 0, 0);
    grid_->addWidget(rightHead_, 0, 2);
    setToolTip(tr("The two trees' figures side by side; where they differ the row is bold and "
                  "its sign tells which is larger"));
}

void CounterStrip::addRow(int index) {
    // Row 0 holds the heads and each figure takes two grid rows: index 0 uses 1 and 2, index 1
    // uses 3 and 4.
    const int at = 1 + 2 * index;
    Row row{cell(this, Qt::AlignHCenter | Qt::AlignBottom),
            cell(this, Qt::AlignRight | Qt::AlignVCenter), cell(this, Qt::AlignCenter),
            cell(this, Qt::AlignLeft | Qt::AlignVCenter)};
    grid_->addWidget(row.name, at, 0, 1, 3);
    grid_->addWidget(row.left, at + 1, 0);
    grid_->addWidget(row.sign, at + 1, 1);
    grid_->addWidget(row.right, at + 1, 2);
    rows_.push_back(row);
}

void CounterStrip::Show(const ZALT& left, const ZALT& right, const QString& leftName,
                        const QString& rightName) {
    leftHead_->setText(leftName);
    rightHead_->setText(rightName);
    const std::vector<FigureRow> figures = CompareFigures(left, right);
    while (rows_.size() < figures.size())
        addRow(int(rows_.size()));
    for (std::size_t i = 0; i < figures.size(); ++i)
        showRow(rows_[i], figures[i], leftName, rightName);
    grid_->setRowStretch(1 + 2 * int(figures.size()), 1); // the rows keep to the top
}

void CounterStrip::showRow(Row& row, const FigureRow& figure, const QString& leftName,
                           const QString& rightName) {
    row.name->setText(figure.name);
    row.left->setText(figure.Text(0));
    row.sign->setText(figure.Sign());
    row.right->setText(figure.Text(1));
    // Runs for equal rows too, because markCell also takes bold and tint away.
    for (QLabel* label : {row.left, row.sign, row.right})
        markCell(label, figure.Differs());
    // A single arg call fills all five places in one pass, so a "%1" inside a tree's name is left
    // as it is.
    const QString tip = tr("%1: %2 in %3, %4 in %5")
                            .arg(figure.name, figure.Text(0), leftName, figure.Text(1), rightName);
    for (QLabel* label : {row.name, row.left, row.sign, row.right})
        label->setToolTip(tip);
}

QStringList CounterStrip::RowText(int row) const {
    // A row out of range, negative ones included, makes at() throw std::out_of_range.
    const Row& r = rows_.at(row);
    return {r.name->text(), r.left->text(), r.sign->text(), r.right->text()};
}

} // namespace twin
