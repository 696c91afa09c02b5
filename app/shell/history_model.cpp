// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/history_model.h"

#include "document/history_text.h"
#include "history/tree_history.h"

#include <QFont>

#include <algorithm>
#include <array>

// Presents a history as table rows and tells the views exactly which rows left, came or changed,
// so that they keep their place instead of being reset. SetHistory() copies the serials of the
// changes; Sync() later compares that copy with the history to find the difference. Change c
// stands in row c + 1 throughout. Texts and figures are read from the history on demand, so Sync()
// has to run after each change to it, before rows that are gone there are asked for.
HistoryModel::HistoryModel(QObject* parent) : QAbstractTableModel(parent) {}

QString HistoryModel::Marker() {
    return QStringLiteral("\u25B6");
}

void HistoryModel::SetHistory(const history::TreeHistory* history) {
    beginResetModel();
    m_history = history;
    m_serials.clear();
    m_current = 0;
    m_saved = -1;
    if (m_history) {
        m_serials.reserve(m_history->Changes());
        for (unsigned c = 0; c < m_history->Changes(); ++c)
            m_serials.push_back(m_history->ChangeAt(c).serial);
        m_current = m_history->Current();
        m_saved = m_history->Saved();
    }
    endResetModel();
}

// 1) The oldest changes the history dropped (a restart drops them all); 2) the changes replaced at
// the end; 3) the new ones; 4) the rows whose words may differ.
void HistoryModel::Sync() {
    if (!m_history) return;
    const history::TreeHistory& h = *m_history;
    // With no changes left, the highest possible value makes the shown serials count as dropped.
    // Otherwise, rows with serials 5, 6, 7, 8 against a history starting at 7 give two dropped.
    const std::uint64_t oldest = h.Changes() != 0 ? h.ChangeAt(0).serial : ~std::uint64_t{0};
    std::size_t dropped = 0;
    while (dropped < m_serials.size() && m_serials[dropped] < oldest)
        ++dropped;
    // Afterwards position i means the same change in both lists, which the comparison from the end
    // relies on.
    dropFront(dropped);
    // The history keeps the changes that stand as one run from its start, and every later change
    // has a higher serial: the last row that still matches ends that run.
    std::size_t kept = std::min<std::size_t>(m_serials.size(), h.Changes());
    // Example: the rows hold 7, 8, 9, 10 and the history 7, 8, 11. The search starts at 3, finds
    // 11 against 9, then 8 against 8, and keeps 2; 9 and 10 leave and 11 is appended.
    while (kept > 0 && h.ChangeAt(unsigned(kept - 1)).serial != m_serials[kept - 1])
        --kept;
    dropFrom(kept);
    appendNewChanges();

    // Points count from the start, so dropping 2 changes turns old point 5 into row 3. An old
    // point that was itself dropped may go below zero, hence the signed type; rowChanged() skips
    // it.
    const long long shift = static_cast<long long>(dropped);
    const long long oldCurrent = static_cast<long long>(m_current) - shift;
    const long long oldSaved = m_saved < 0 ? -1 : m_saved - shift;
    // Set before the rows are reported, since a view may read the marker again from within
    // dataChanged.
    m_current = h.Current();
    m_saved = h.Saved();
    // The start's figures follow a drop and a restart; a point's follow the searches made there
    // (the line after it reads them) and a change begun there; the marker and "Saved" move.
    std::array<long long, 7> rows = {
        0, oldCurrent, oldCurrent + 1, oldSaved, m_current, m_saved, static_cast<long long>(kept)};
    // Sorting puts equal rows side by side, so each is reported once. Appending a change at point
    // 4 with point 2 saved gives 0, 4, 5, 2, 5, 2, 4, and rows 0, 2, 4 and 5 are reported.
    std::sort(rows.begin(), rows.end());
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (i == 0 || rows[i] != rows[i - 1]) rowChanged(rows[i]);
}

void HistoryModel::dropFront(std::size_t count) {
    if (count == 0) return;
    beginRemoveRows(QModelIndex(), 1, int(count));
    m_serials.erase(m_serials.begin(), m_serials.begin() + std::ptrdiff_t(count));
    endRemoveRows();
}

// Index `from` is row from + 1: keeping 2 of 4 changes removes rows 3 to 4.
void HistoryModel::dropFrom(std::size_t from) {
    if (from >= m_serials.size()) return;
    beginRemoveRows(QModelIndex(), int(from) + 1, int(m_serials.size()));
    m_serials.resize(from);
    endRemoveRows();
}

void HistoryModel::appendNewChanges() {
    const unsigned changes = m_history->Changes();
    // An insertion of no rows would be an invalid range for beginInsertRows().
    if (m_serials.size() >= changes) return;
    beginInsertRows(QModelIndex(), int(m_serials.size()) + 1, int(changes));
    for (unsigned c = unsigned(m_serials.size()); c < changes; ++c)
        m_serials.push_back(m_history->ChangeAt(c).serial);
    endInsertRows();
}

void HistoryModel::rowChanged(long long row) {
    if (row < 0 || row >= rowCount()) return;
    emit dataChanged(index(int(row), 0), index(int(row), colCount - 1));
}

// Counts the copied serials, not the history's changes, so the number moves only between the begin
// and end calls that announce it.
int HistoryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !m_history ? 0 : int(m_serials.size()) + 1;
}

int HistoryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : colCount;
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const {
    if (!m_history || !index.isValid() || index.row() >= rowCount()) return {};
    const unsigned point = unsigned(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return display(point, column);
    case Qt::FontRole: {
        if (point != m_current) return {};
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    case Qt::ToolTipRole:
        if (column == colChange) return lineOf(point);
        if (column == colMarker && int(point) == m_saved) return tr("Saved");
        return {};
    case PointRole:
        return column == colChange ? QVariant(point) : QVariant();
    default:
        return {};
    }
}

QVariant HistoryModel::display(unsigned point, int column) const {
    const history::Figures& f = m_history->PointAt(point);
    switch (column) {
    case colMarker:
        return point == m_current ? Marker() : QString();
    case colChange:
        return lineOf(point);
    case colKeys:
        return QString::number(f.keys);
    case colPages:
        return QString::number(f.pages);
    case colLevels:
        return QString::number(f.levels);
    default:
        return {};
    }
}

// Change p - 1 leads from point p - 1 to point p, so the line is worded from the figures on both
// sides of it.
QString HistoryModel::lineOf(unsigned point) const {
    if (point == 0) return tr("Start");
    const history::TreeHistory& h = *m_history;
    return history::ChangeLine(h.ChangeAt(point - 1), h.PointAt(point - 1), h.PointAt(point));
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case colChange:
        return tr("Step");
    case colKeys:
        return tr("Keys");
    case colPages:
        return tr("Pages");
    case colLevels:
        return tr("Levels");
    default:
        return QString();
    }
}
