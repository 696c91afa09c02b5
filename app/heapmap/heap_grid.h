// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// HeapGrid: one page heap's cells as a grid of small squares (heapmap/cell_image.h), each in the
// style of its role and tree (heapmap/cell_style.h). Rows follow the width; by default the pitch
// is the largest at which every cell is seen (Fit), zooming picks one and scrolls.
//
// On top of the cells: rings around the highlighted cells, and, when links are shown, arrows for
// the order of the free list from its head (the cells the next insertions take, kFreeLinks of
// them) and for the chosen page's chain from its header through its key cells.
//
// The mouse's cell and the keyboard's cell are reported (cellPointed) so that the dock can say
// what they are; the tooltip says the same. Keys while the grid has the focus: the arrows, Home,
// End, Page Up and Page Down move the keyboard's cell, Enter or Space chooses its page, Ctrl+=
// and Ctrl+- zoom. They are the grid's while it has the focus, ahead of the main window's
// accelerators that use the same keys.
#pragma once

#include "heapmap/cell_image.h"
#include "heapmap/heap_snapshot.h"

#include <QAbstractScrollArea>
#include <functional>
#include <memory>
#include <vector>

namespace heapmap {

class HeapGrid : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr int kMinPitch = 2;  // a 1-pixel square: a 32 768-cell heap fits in 530 x 270
    static constexpr int kMaxPitch = 24;
    static constexpr int kFitPitch = 10; // Fit grows the cells no larger than this
    static constexpr unsigned kFreeLinks = 24; // links of the free list drawn, from its head

    explicit HeapGrid(QWidget* parent = nullptr);

    // The heap shown (null: none). The same heap again (after a change) keeps the keyboard's
    // cell and the chosen page where they still make sense.
    void SetSnapshot(std::shared_ptr<const HeapSnapshot> heap);
    const HeapSnapshot* Snapshot() const { return m_heap.get(); }
    // The words of a cell, for the tooltip.
    void SetDescriber(std::function<QString(unsigned)> describe) { m_describe = std::move(describe); }

    int Pitch() const { return m_geometry.pitch; }
    bool IsFitting() const { return m_fit; }
    void SetPitch(int pitch); // stops fitting
    void ZoomIn();
    void ZoomOut();
    void ZoomToFit();

    void SetLinksShown(bool shown);
    bool LinksShown() const { return m_linksShown; }
    // The page whose chain the links show: the one chosen, else the first tree's root; 0: none.
    unsigned ChainPage() const;
    // Chooses the page holding `cell` (none for a cell of no page).
    void ChoosePage(unsigned cell);

    void SetHighlight(std::vector<unsigned> cells);
    const std::vector<unsigned>& Highlight() const { return m_highlight; }

    unsigned CursorCell() const { return m_cursor; }
    void SetCursorCell(unsigned cell);

    const GridGeometry& Geometry() const { return m_geometry; }
    QRect CellRect(unsigned cell) const;   // in the viewport
    int CellAt(QPoint viewportPoint) const; // -1: none

    // Paints `area` (in the grid's own coordinates, the viewport's when not scrolled): cells,
    // rings, links, the mouse's and the keyboard's cell. The widget's paint; the benchmark's.
    void PaintMap(QPainter& painter, const QRect& area);
    // Forgets the picture of the cells, so that the next paint composes it again.
    void Recompose() { m_image = QImage(); }

    QSize sizeHint() const override;

signals:
    // The cell under the mouse, or the keyboard's cell when the mouse leaves or a key moves it;
    // -1 for none.
    void cellPointed(int cell);
    // A click or Enter chose another page for the links (ChainPage()).
    void chainPageChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void relayout();
    int fittingPitch(QSize viewport) const;
    bool handleKey(QKeyEvent* event);
    void moveCursor(long long delta);
    void hover(int cell);
    void paintRings(QPainter& painter) const;
    void paintLinks(QPainter& painter) const;
    void paintFreeList(QPainter& painter) const;
    void paintChain(QPainter& painter) const;
    void paintMarks(QPainter& painter) const;
    void arrow(QPainter& painter, unsigned from, unsigned to) const;

    std::shared_ptr<const HeapSnapshot> m_heap;
    std::function<QString(unsigned)> m_describe;
    GridGeometry m_geometry;
    QImage m_image; // the cells as composed for m_geometry; null: to be composed
    bool m_fit = true;
    bool m_linksShown = false;
    unsigned m_chosen = 0; // header of the chosen page; 0: none
    unsigned m_cursor = 0; // the keyboard's cell
    int m_hover = -1;      // the mouse's cell
    std::vector<unsigned> m_highlight;
};

} // namespace heapmap
