// CHistoryDock: the History window, a dock beside the document windows. It shows the history of
// the active document's tree: a line for the start and one per step, each with what it did and
// the figures after it (keys, pages, levels), and a marker ("▶" and bold, never colour alone) at
// the current point. A double-click asks to move the tree to that point; Copy puts the lines on
// the clipboard as text. The limit of steps kept is set here, with its rule stated beside it.
#pragma once

#include "document/korvel_doc.h" // QPointer needs the whole class

#include <QDockWidget>
#include <QPointer>

class QLabel;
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

signals:
    // A double-click on the line of `point`.
    void moveRequested(CKorvelDoc* doc, unsigned point);

private:
    void onDoubleClicked(QTreeWidgetItem* item);
    void onLimitChanged(int limit);
    QString ruleText() const;

    QPointer<CKorvelDoc> m_pDoc;
    QTreeWidget* m_pLines;
    QSpinBox* m_pLimit;
    QLabel* m_pRule;
};
