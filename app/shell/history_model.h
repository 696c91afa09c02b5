// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// HistoryModel: the lines of the History window as an item model over one document's history,
// one row per point (row p is point p: the start, then one row per change) and the columns
// marker, change, keys, pages, levels. Rows are read from the history as the view asks for them;
// the model keeps only the serial of each change it shows, its current and its saved point.
//
// Sync() follows the history after it changed: changes dropped at the front and changes replaced
// at the end leave as rows, new ones come as rows, and only the rows whose words may have changed
// (the start, the points the marker and the saved point left and reached, the point a new change
// starts from) are reported changed. So a change costs the view one line, however long the
// history.
#pragma once

#include <QAbstractTableModel>

#include <cstdint>
#include <vector>

namespace history {
class TreeHistory;
}

class HistoryModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { colMarker, colChange, colKeys, colPages, colLevels, colCount };
    static constexpr int PointRole = Qt::UserRole; // on colChange: the row's point

    explicit HistoryModel(QObject* parent = nullptr);

    // The history shown; null shows none. The history must outlive the model's use of it.
    void SetHistory(const history::TreeHistory* history);
    // Brings the rows in line with the history after it changed.
    void Sync();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The marker of the current point: "▶", with its line in bold (never colour alone).
    static QString Marker();

private:
    QVariant display(unsigned point, int column) const;
    QString lineOf(unsigned point) const;
    // Rows 1 to `count` (the oldest changes) or the rows from `from` on leave the model.
    void dropFront(std::size_t count);
    void dropFrom(std::size_t from);
    void appendNewChanges();
    void rowChanged(long long row);

    const history::TreeHistory* m_history = nullptr;
    std::vector<std::uint64_t> m_serials; // serial of the change of row p + 1, for every row but 0
    unsigned m_current = 0;               // the rows' current point
    int m_saved = -1;                     // the rows' saved point, -1 none
};
