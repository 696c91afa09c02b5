// BreadcrumbBar: the bar above a tree view's picture with the path from the root to the current
// page, each step named by its page's first key (the root's step first). Clicking a step makes
// that page the current page. The view refreshes it after each of its layouts. It paints its
// steps itself (no child widgets), so a refresh repaints the bar alone, never the picture.
#pragma once

#include <zalt.h>

#include <QWidget>
#include <vector>

class CKorvelDoc;

class BreadcrumbBar : public QWidget {
    Q_OBJECT

public:
    explicit BreadcrumbBar(CKorvelDoc* doc, QWidget* parent = nullptr);

    // Reads the path from the document's tree again (nothing for an empty tree).
    void Refresh();
    // The steps' texts, root first: "Root 12", "5", "3".
    QStringList Steps() const;
    // Clicks step `index` (0: the root).
    void ClickStep(int index);
    // Where step `index` is drawn.
    QRect StepRect(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    CKorvelDoc* m_pDocument; // not owned
    QStringList m_steps;
    std::vector<const NodZALT*> m_keys; // each step's first key, for its click
};
