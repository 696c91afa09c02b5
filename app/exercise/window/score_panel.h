// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// ScorePanel: the dockable "Score" panel: the exercises' answers right and asked since the
// program started, one row per kind of question and one for all, in words and as a bar.
#pragma once

#include "exercise/score.h"

#include <QDockWidget>

class QTableWidget;

namespace exercise {

class ScorePanel : public QDockWidget {
    Q_OBJECT

public:
    explicit ScorePanel(const Score& score, QWidget* parent = nullptr);

    // Shows the score as it is now.
    void Refresh();
    // Row `row`'s texts, for the tests: "Leaf taking the key", "1 of 2", "50%".
    QStringList RowTexts(int row) const;
    int Rows() const;

private:
    void setRow(int row, const QString& title, int right, int asked);

    const Score& score_;
    QTableWidget* table_ = nullptr;
};

} // namespace exercise
