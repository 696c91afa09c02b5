// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// HeapLegend: what the Heap map's squares mean, for the heap shown: a swatch and words for free
// cells and cell 0, each tree's header and key cells under its document's name (with its hue and
// pattern in words), cells of trees that are not open, and, while links are shown, the free
// list's line and the page chain's arrow.
#pragma once

#include "heapmap/heap_snapshot.h"

#include <QWidget>

class QGridLayout;

namespace heapmap {

class HeapLegend : public QWidget {
    Q_OBJECT

public:
    explicit HeapLegend(QWidget* parent = nullptr);

    // The legend of `heap` (null: none); `chainPage` names the page whose chain the links show.
    void Show(const HeapSnapshot* heap, bool links, unsigned chainPage);
    // The entries' words, in order.
    QStringList Entries() const;

private:
    void add(const QPixmap& swatch, const QString& text, const QString& tip = QString());
    void addTrees(const HeapSnapshot& heap);
    void addLinks(unsigned chainPage);

    QGridLayout* m_layout;
    int m_entries = 0;
};

} // namespace heapmap
