// CBreadcrumb: the bar above a tree view's picture with the path from the root to the current
// page, each step named by its page's first key (the root's step first). Clicking a step makes
// that page the current page. The view refreshes it after each of its layouts.
#pragma once

#include <zalt.h>

#include <QWidget>
#include <vector>

class CKorvelDoc;
class QHBoxLayout;

class CBreadcrumb : public QWidget {
    Q_OBJECT

public:
    explicit CBreadcrumb(CKorvelDoc* doc, QWidget* parent = nullptr);

    // Reads the path from the document's tree again (nothing for an empty tree).
    void Refresh();
    // The steps' texts, root first: "Root 12", "5", "3".
    QStringList Steps() const;
    // Clicks step `index` (0: the root).
    void ClickStep(int index);

private:
    CKorvelDoc* m_pDocument; // not owned
    QHBoxLayout* m_pLayout;
    std::vector<const NodZALT*> m_keys; // each step's first key, for its click
};
