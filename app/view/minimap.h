// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Minimap: a small overview of a whole tree, pages as blocks (no keys), one row per level, each
// page as wide as its share of its level's keys; the subtree a view shows (under the current
// page) is outlined. Clicking a page makes it the current page. Its cost grows with the pages,
// not the keys, and a level too crowded for blocks is drawn as one band. While hidden it reads
// nothing and holds no key: it reads the tree when it is shown.
#pragma once

#include "view/page_map.h"

#include <QWidget>

class CKorvelDoc;

class Minimap : public QWidget {
    Q_OBJECT

public:
    explicit Minimap(QWidget* parent = nullptr);

    // The document shown (null: none); follows its updates until another is set.
    void SetDocument(CKorvelDoc* doc);
    CKorvelDoc* Document() const { return m_doc; }
    // Reads the tree's pages again; nothing while a statistics run owns the trees. While hidden
    // it only forgets the map, to read the tree when shown.
    void Refresh();

    // Where page `i` of the map is drawn in a widget of `size` (empty when too thin to hit).
    QRectF PageRect(std::size_t i, QSizeF size) const;
    const PageMap& Map() const { return m_map; }
    // Paints the overview on `painter` over `size` (the widget's paint, also for benchmarks).
    void PaintMap(QPainter& painter, QSizeF size) const;

    QSize sizeHint() const override { return QSize(240, 140); }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // F6 reaches the minimap's dock too: it takes the focus and shows it with a frame.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void layOutRows();

    CKorvelDoc* m_doc = nullptr; // not owned
    bool m_stale = true;         // the map is not the tree's: read it when shown
    QMetaObject::Connection m_update;
    PageMap m_map;
    // Per page: where it starts along its level and its width, as shares (0 to 1) of the row.
    std::vector<double> m_start;
    std::vector<double> m_width;
    std::vector<std::size_t> m_levelPages; // pages per level, from the root
};
