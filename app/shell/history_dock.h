// CHistoryDock: the History window, a dock beside the document windows. It shows the history of
// the active document's tree: a line for the start and one per step, each with what it did and
// the figures after it (keys, pages, levels), and a marker ("▶" and bold, never colour alone) at
// the current point. A double-click asks to move the tree to that point; Copy puts the lines on
// the clipboard as text; Replay Film (button and context menu) asks to show the chosen step
// happen again in the Steps panel, and is enabled only when the document could do it. The limit of steps kept is set here, with its rule stated beside it.
#pragma once

#include "document/korvel_doc.h" // QPointer needs the whole class

#include <QDockWidget>
#include <QPointer>

class QAction;
class QLabel;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;

class CHistoryDock : public QDockWidget {
    Q_OBJECT

public:
    explicit CHistoryDock(QWidget* parent = nullptr);

    // The document whose history is shown; null shows none.
    void SetDocument(CKorvelDoc* doc);
    CKorvelDoc* Document() const { return m_pDoc; }
    // Lines as shown, one per point, tab-separated columns, the current one marked.
    QString Text() const;
    QTreeWidget* Lines() const { return m_pLines; }

public slots:
    void Refresh();
    void CopyText() const;
    // Enables Replay Film for the line the user is on (a step, not Start) when the document can
    // replay it and no Statistic run owns the trees; called again as those change.
    void UpdateReplay();
    void ReplayCurrent();

signals:
    // A double-click on the line of `point`.
    void moveRequested(CKorvelDoc* doc, unsigned point);
    // Replay Film on the line of step `step` (the line of point step + 1).
    void replayRequested(CKorvelDoc* doc, unsigned step);

private:
    void onDoubleClicked(QTreeWidgetItem* item);
    void onLimitChanged(int limit);
    QString ruleText() const;
    // The step of the line the user is on; false for Start or no line.
    bool chosenStep(unsigned& step) const;

    QPointer<CKorvelDoc> m_pDoc;
    QTreeWidget* m_pLines;
    QSpinBox* m_pLimit;
    QLabel* m_pRule;
    QAction* m_pReplay;
    QPushButton* m_pReplayButton;
};
