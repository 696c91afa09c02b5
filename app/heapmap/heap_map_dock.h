// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// HeapMapDock: the Heap map, a dock beside the document windows. Every page heap of the engine's
// heap table has a tab; the tab shown draws its heap's cells (HeapGrid) with a legend naming the
// documents whose cursor trees use it, a line of figures, and a status line that says what the
// cell under the mouse (or the keyboard's cell) holds, as its tooltip does.
//
// It follows every open document, not only the active one, since trees share heaps: each
// document's update, a new document and one about to close make it read the heaps again, once
// per turn of the event loop and only while it is shown. Until then the keys it read may be gone,
// so it reads them again before it names one. While a statistics run owns the trees it reads
// nothing and names no key.
#pragma once

#include "heapmap/heap_snapshot.h"

#include <QDockWidget>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <vector>

class CDocManager;
class CDocument;
class QAction;
class QLabel;
class QMainWindow;
class QTabBar;

namespace heapmap {

class HeapGrid;
class HeapLegend;

class HeapMapDock : public QDockWidget {
    Q_OBJECT

public:
    HeapMapDock(CDocManager& docs, QWidget* parent = nullptr);
    // A Heap map docked on the right of `frame`, hidden until asked for.
    static HeapMapDock* AddTo(QMainWindow& frame, CDocManager& docs);

    // View > Heap Map: hides a shown map, or shows and raises it with the keyboard in its grid.
    void Toggle();
    // Reads every heap again now (nothing while a statistics run owns the trees).
    void Refresh();

    // Rings `cells` of `heap`'s picture and shows that heap; an empty list takes the rings away.
    // The rings stay until the next call, on whichever tab is shown. `words` (if any) say the
    // same in the status line below the grid.
    void HighlightCells(const HeapPag* heap, std::vector<unsigned> cells,
                        const QString& words = QString());

    // The heaps as last read, in table order, and the one shown (-1: none).
    const std::vector<std::shared_ptr<const HeapSnapshot>>& Heaps() const { return m_heaps; }
    int ShownHeap() const { return m_shown; }
    void ShowHeap(int index);

    HeapGrid* Grid() const { return m_grid; }
    HeapLegend* Legend() const { return m_legend; }
    QTabBar* Tabs() const { return m_tabs; }
    QAction* LinksAction() const { return m_linksAction; }
    QString FiguresText() const;
    QString StatusText() const;
    // The heap shown as text (heapmap/heap_text.h), as Copy puts it on the clipboard.
    QString Text() const;
    void CopyText() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildToolBar();
    void addShortcuts();
    void follow(CDocument* doc);
    void scheduleRefresh();
    int indexToShow(const HeapPag* shown, const HeapPag* current) const;
    void updateTabs();
    void updateLegend();
    void describe(int cell);
    QString cellWords(unsigned cell);

    QPointer<CDocManager> m_docs;
    std::vector<std::shared_ptr<const HeapSnapshot>> m_heaps;
    int m_shown = -1;
    const HeapPag* m_current = nullptr; // the current heap as last read, for identity only
    bool m_stale = true;                // the heaps changed since they were read
    QTimer m_refresh;                    // one reading per turn of the event loop
    const HeapPag* m_highlightHeap = nullptr;
    std::vector<unsigned> m_highlight;

    QTabBar* m_tabs;
    HeapGrid* m_grid;
    HeapLegend* m_legend;
    QLabel* m_figures;
    QLabel* m_status;
    QAction* m_linksAction = nullptr;
};

} // namespace heapmap
