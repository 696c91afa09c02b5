// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// BreadcrumbBar: the bar above a tree view's picture with the path from the root to the current
// page, each page a crumb named by its first key (the root's first). Clicking a crumb makes that
// page the current page. The view refreshes it before each of its layouts, which reads the pages
// of the path alone. It paints its crumbs itself (no child widgets), so a refresh repaints the
// bar alone, never the picture.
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
    // The crumbs' texts, root first: "Root 12", "5", "3".
    QStringList Crumbs() const;
    // Clicks crumb `index` (0: the root); nothing while a statistics run owns the trees.
    void ClickCrumb(int index);
    // Where crumb `index` is drawn.
    QRect CrumbRect(int index) const;
    // While its view has the keyboard focus the bar underlines itself, FocusLine pixels thick, in
    // the palette's highlight colour.
    static constexpr int FocusLine = 3;
    void SetFocusShown(bool shown);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    CKorvelDoc* m_doc; // not owned
    QStringList m_crumbs;
    bool m_bFocusShown = false;
    std::vector<const NodZALT*> m_keys; // each crumb's first key, for its click
};
