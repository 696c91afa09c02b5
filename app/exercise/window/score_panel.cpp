// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/window/score_panel.h"

#include <QHeaderView>
#include <QProgressBar>
#include <QTableWidget>

namespace exercise {

namespace {

// Shows a Score as a table with one row for each kind of question and a last row for the total.
// The score is held by reference, so it must outlive the panel, and nothing here watches it: its
// owner's changes appear only when Refresh is called. The constructor puts a bar in each row
// before the first Refresh, since setRow uses the bar without testing for it. Text cells are made
// on first use and then reused.
enum Column { kTitle, kRight, kBar, kColumns };

} // namespace

ScorePanel::ScorePanel(const Score& score, QWidget* parent)
    : QDockWidget(tr("Score"), parent), score_(score) {
    setObjectName(QStringLiteral("scorePanel"));
    table_ = new QTableWidget(int(QuestionKinds().size()) + 1, kColumns, this);
    table_->setObjectName(QStringLiteral("scoreTable"));
    table_->setHorizontalHeaderLabels({tr("Question"), tr("Right"), tr("Share")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setFocusPolicy(Qt::NoFocus);
    table_->horizontalHeader()->setSectionResizeMode(kTitle, QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(kRight, QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(kBar, QHeaderView::Stretch);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->setToolTip(tr("Answers right and asked since Korvel started"));
    for (int row = 0; row < table_->rowCount(); ++row)
        table_->setCellWidget(row, kBar, new QProgressBar(table_));
    setWidget(table_);
    Refresh();
}

// The rows follow the order of QuestionKinds(), whose size also set the row count, so `row` ends
// on the last one, for the total.
void ScorePanel::Refresh() {
    int row = 0;
    for (const KindRow& kind : QuestionKinds())
        setRow(row++, tr(kind.title), score_.Right(kind.kind), score_.Asked(kind.kind));
    setRow(row, tr("All questions"), score_.Right(), score_.Asked());
    QFont bold = table_->font();
    bold.setBold(true);
    // Needs the setRow call above, which creates these cells the first time.
    table_->item(row, kTitle)->setFont(bold);
    table_->item(row, kRight)->setFont(bold);
}

void ScorePanel::setRow(int row, const QString& title, int right, int asked) {
    auto item = [this, row](int column) {
        QTableWidgetItem* cell = table_->item(row, column);
        if (!cell) table_->setItem(row, column, cell = new QTableWidgetItem);
        return cell;
    };
    item(kTitle)->setText(title);
    item(kRight)->setText(asked == 0 ? tr("none yet") : tr("%1 of %2").arg(right).arg(asked));
    auto* bar = static_cast<QProgressBar*>(table_->cellWidget(row, kBar));
    // A range of 0 to 0 would make Qt show a busy bar, so an unasked kind gets 0 to 1 and stays
    // empty.
    bar->setRange(0, std::max(asked, 1));
    bar->setValue(right);
    // Rounded, where the bar's own %p would cut 2 of 3 down to 66%.
    bar->setFormat(asked == 0 ? QString() : tr("%1%").arg(qRound(100.0 * right / asked)));
    bar->setTextVisible(asked != 0);
}

int ScorePanel::Rows() const {
    return table_->rowCount();
}

QStringList ScorePanel::RowTexts(int row) const {
    const auto* bar = static_cast<const QProgressBar*>(table_->cellWidget(row, kBar));
    // A kind not asked yet gives an empty third text, as its bar shows none.
    return {table_->item(row, kTitle)->text(), table_->item(row, kRight)->text(),
            bar->isTextVisible() ? bar->text() : QString()};
}

} // namespace exercise
