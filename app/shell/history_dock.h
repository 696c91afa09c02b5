// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// HistoryDock: the History window, a dock beside the document windows. It shows the history of
// the active document's tree: a line for the start and one per change, each with what it did and
// the figures after it (keys, pages, levels), and a marker ("▶" and bold, never colour alone) at
// the current point. A double-click asks to move the tree to that point; Copy puts the lines on
// the clipboard as text; Replay Film (button and context menu) asks to show the chosen change
// happen again in the Steps panel, and is enabled only when the document could do it. The limit
// of changes kept is set here, with its rule stated beside it. The lines are the rows of a
// HistoryModel, so a change redraws its own line, not the list.
#pragma once

#include "document/korvel_doc.h" // QPointer needs the whole class

#include <QDockWidget>
#include <QPointer>

class HistoryModel;
class QAction;
class QLabel;
class QModelIndex;
class QPushButton;
class QSpinBox;
class QTreeView;

class HistoryDock : public QDockWidget {
    Q_OBJECT

public:
    explicit HistoryDock(QWidget* parent = nullptr);

    // The document whose history is shown; null shows none.
    void SetDocument(CKorvelDoc* doc);
    CKorvelDoc* Document() const { return m_doc; }
    // Lines as shown, one per point, tab-separated columns, the current one marked.
    QString Text() const;
    QTreeView* Lines() const { return m_lines; }
    HistoryModel* Model() const { return m_model; }

public slots:
    void Refresh();
    void CopyText() const;
    // Enables Replay Film for the line the user is on (a change, not Start) when the document
    // can replay it and no Statistic run owns the trees; called again as those change.
    void UpdateReplay();
    void ReplayCurrent();

signals:
    // A double-click on the line of `point`.
    void moveRequested(CKorvelDoc* doc, unsigned point);
    // Replay Film on the line of change `change` (the line of point change + 1).
    void replayRequested(CKorvelDoc* doc, unsigned change);

private:
    void onDoubleClicked(const QModelIndex& index);
    void showCurrentPoint();
    void onLimitChanged(int limit);
    QString ruleText() const;
    // The change of the line the user is on; false for Start or no line.
    bool chosenChange(unsigned& change) const;

    QPointer<CKorvelDoc> m_doc;
    HistoryModel* m_model;
    QTreeView* m_lines;
    QSpinBox* m_limit;
    QLabel* m_rule;
    QAction* m_replay;
    QPushButton* m_replayButton;
};
