// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "heapmap/heap_map_dock.h"

#include "heapmap/heap_grid.h"
#include "heapmap/heap_legend.h"
#include "heapmap/heap_text.h"
#include "platform/doc_manager.h"
#include "platform/document.h"
#include "platform/run_flags.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTabBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace heapmap {

namespace {

// Reads the page heaps of the open documents' trees into immutable snapshots and shows one at a
// time, with a tab for each heap. Document signals only mark the reading stale and start a timer;
// Refresh() then replaces all the snapshots and ShowHeap() passes the chosen one to the grid, the
// legend and the figures. m_shown indexes both m_heaps and the tabs, so the three have to change
// together, with the tab bar's signals blocked meanwhile. Pointing at a cell in the grid comes
// back through describe() to the status line.
const char* const kHint =
    QT_TRANSLATE_NOOP("heapmap::HeapMapDock",
                      "Point at a cell, or move to one with the arrow keys, to see what it holds.");
const char* const kNoHeap = QT_TRANSLATE_NOOP(
    "heapmap::HeapMapDock", "No page heap yet: the first cursor tree prepares one.");

// Translates when the text is needed, since the constants above only mark their strings for
// extraction. The context here must stay the same as in those marks, or the lookup finds no
// translation.
QString dockText(const char* text) {
    return QCoreApplication::translate("heapmap::HeapMapDock", text);
}

} // namespace

// The child widgets are made without a parent and get one when they are put in the layout and the
// body is set. m_grid has to exist before buildToolBar() runs, because the zoom actions connect
// straight to it.
HeapMapDock::HeapMapDock(CDocManager& docs, QWidget* parent)
    : QDockWidget(tr("Heap map"), parent), m_docs(&docs), m_tabs(new QTabBar),
      m_grid(new HeapGrid), m_legend(new HeapLegend), m_figures(new QLabel),
      m_status(new QLabel) {
    setObjectName(QStringLiteral("heapMapDock"));
    setAllowedAreas(Qt::AllDockWidgetAreas);
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(buildToolBar());
    layout->addWidget(m_tabs);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_legend);
    layout->addWidget(m_figures);
    layout->addWidget(m_status);
    setWidget(body);
    m_tabs->setDocumentMode(true);
    m_tabs->setExpanding(false);
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Keeps room for two lines, so that the map, which takes the stretch, does not change height
    // as the description goes from one line to two.
    m_status->setMinimumHeight(2 * m_status->fontMetrics().lineSpacing());
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_grid->SetDescriber([this](unsigned cell) { return cellWords(cell); });
    addShortcuts();

    connect(m_tabs, &QTabBar::currentChanged, this, &HeapMapDock::ShowHeap);
    connect(m_grid, &HeapGrid::cellPointed, this, &HeapMapDock::describe);
    connect(m_grid, &HeapGrid::chainPageChanged, this, &HeapMapDock::updateLegend);
    m_refresh.setSingleShot(true);
    // A zero interval runs Refresh() on the next pass of the event loop. Starting the timer again
    // while it waits only restarts it, so a burst of document signals costs one reading.
    m_refresh.setInterval(0);
    connect(&m_refresh, &QTimer::timeout, this, &HeapMapDock::Refresh);
    // Documents already open send no documentAdded signal to this dock, so they are followed here.
    for (CDocument* doc : docs.Documents())
        follow(doc);
    connect(&docs, &CDocManager::documentAdded, this, [this](CDocument* doc) {
        follow(doc);
        scheduleRefresh();
    });
    connect(&docs, &CDocManager::documentAboutToClose, this, [this](CDocument* doc) {
        // Drops every connection from this document to the dock, so that signals it sends while
        // closing schedule nothing more.
        disconnect(doc, nullptr, this, nullptr);
        scheduleRefresh(); // after it is gone, with the cells it gave back
    });
}

HeapMapDock* HeapMapDock::AddTo(QMainWindow& frame, CDocManager& docs) {
    auto* dock = new HeapMapDock(docs, &frame);
    frame.addDockWidget(Qt::RightDockWidgetArea, dock);
    // The dock starts hidden, and while it is hidden scheduleRefresh() starts no reading.
    dock->hide();
    return dock;
}

QWidget* HeapMapDock::buildToolBar() {
    auto* bar = new QToolBar;
    bar->setIconSize(QSize(16, 16));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_linksAction = bar->addAction(QIcon::fromTheme(QStringLiteral("insert-link")), tr("Links"));
    m_linksAction->setCheckable(true);
    m_linksAction->setToolTip(tr("Show the free list's order and the chosen page's chain as arrows"));
    connect(m_linksAction, &QAction::toggled, this, [this](bool shown) {
        // The grid has to be told first: updateLegend() asks it whether links are shown and which
        // page's chain they follow.
        m_grid->SetLinksShown(shown);
        updateLegend();
    });
    bar->addSeparator();
    const auto zoom = [&](const char* icon, const QString& text, const QString& tip,
                          void (HeapGrid::*step)()) {
        QAction* action = bar->addAction(QIcon::fromTheme(QLatin1String(icon)), text);
        action->setToolTip(tip);
        connect(action, &QAction::triggered, m_grid, step);
    };
    zoom("zoom-out", tr("Smaller"), tr("Smaller cells (Ctrl+- in the map)"), &HeapGrid::ZoomOut);
    zoom("zoom-in", tr("Larger"), tr("Larger cells (Ctrl+= in the map)"), &HeapGrid::ZoomIn);
    zoom("zoom-fit-best", tr("Fit"), tr("Cells as large as the map can show them all"),
         &HeapGrid::ZoomToFit);
    bar->addSeparator();
    QAction* copy = bar->addAction(QIcon::fromTheme(QStringLiteral("edit-copy")), tr("Copy"));
    copy->setToolTip(tr("Copy the heap's figures and page chains as text (Ctrl+C)"));
    connect(copy, &QAction::triggered, this, &HeapMapDock::CopyText);
    return bar;
}

// Keys of the dock's own, none of them the main window's.
void HeapMapDock::addShortcuts() {
    const auto shortcut = [this](const QKeySequence& keys, auto handler) {
        auto* action = new QAction(this);
        action->setShortcut(keys);
        // The keys work only while the focus is in the dock or one of its children, so Ctrl+C
        // keeps its usual meaning elsewhere in the window.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
    };
    shortcut(QKeySequence::Copy, [this] { CopyText(); });
    // No bounds check is needed here: ShowHeap() ignores an index outside the list, so stepping
    // back from heap 0 asks for -1 and stays put, without wrapping round.
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), [this] { ShowHeap(m_shown - 1); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), [this] { ShowHeap(m_shown + 1); });
}

void HeapMapDock::Toggle() {
    if (isVisible()) {
        hide();
        return;
    }
    show();
    raise();
    // The grid takes the focus after the dock is shown, so that its arrow keys and the dock's
    // shortcuts work at once.
    m_grid->setFocus(Qt::OtherFocusReason);
}

// --- reading the heaps -------------------------------------------------------------------------

void HeapMapDock::follow(CDocument* doc) {
    connect(doc, &CDocument::updateRequested, this, &HeapMapDock::scheduleRefresh);
    connect(doc, &CDocument::titleChanged, this, &HeapMapDock::scheduleRefresh);
}

// A hidden dock only notes that it is out of date; showEvent() does the reading when it is next
// shown.
void HeapMapDock::scheduleRefresh() {
    m_stale = true;
    if (isVisible()) m_refresh.start();
}

void HeapMapDock::showEvent(QShowEvent* event) {
    QDockWidget::showEvent(event);
    if (m_stale) Refresh();
}

void HeapMapDock::Refresh() {
    // Returning here leaves m_stale set, so the reading is still due and is tried again at a later
    // signal, showing or description.
    if (RunOwnsTrees() || !m_docs) return;
    // The old heaps are remembered by address, before the list is cleared, because indexes may
    // mean other heaps afterwards. The addresses are only compared here, never followed, so it
    // does not matter whether those heaps still exist.
    const HeapPag* shown = m_shown >= 0 ? m_heaps[std::size_t(m_shown)]->heap : nullptr;
    const HeapPag* current = m_current;
    // The grid shares ownership of the snapshot it shows, so that one outlives this call and stays
    // valid until ShowHeap() replaces it.
    m_heaps.clear();
    m_current = nullptr;
    for (HeapSnapshot& heap : SnapshotHeaps(DocumentTrees(m_docs->Documents()))) {
        if (heap.current) m_current = heap.heap;
        m_heaps.push_back(std::make_shared<const HeapSnapshot>(std::move(heap)));
    }
    m_stale = false;
    updateTabs();
    // The value is -2 and not -1 because indexToShow() gives -1 for an empty list; ShowHeap()
    // would take an equal index as nothing to do and leave the old heap on screen.
    m_shown = -2; // whatever was shown, show it afresh
    ShowHeap(indexToShow(shown, current));
}

// The heap shown before, unless there is a new current heap (a new tree's), which is shown then.
int HeapMapDock::indexToShow(const HeapPag* shown, const HeapPag* current) const {
    int index = -1;
    for (std::size_t i = 0; i < m_heaps.size(); ++i) {
        const bool wanted = m_current != current ? m_heaps[i]->current : m_heaps[i]->heap == shown;
        if (wanted) index = int(i);
    }
    // With no match the last heap is taken: index 2 of three, or -1 when there are none.
    return index >= 0 ? index : int(m_heaps.size()) - 1;
}

void HeapMapDock::updateTabs() {
    // The first tab added becomes current and would signal ShowHeap() while the tabs and m_shown
    // do not yet match m_heaps.
    const QSignalBlocker quiet(m_tabs);
    // Tabs are added or removed only at the end and the rest are reused, as their texts and
    // tooltips are all set again below.
    while (m_tabs->count() > int(m_heaps.size()))
        m_tabs->removeTab(m_tabs->count() - 1);
    while (m_tabs->count() < int(m_heaps.size()))
        m_tabs->addTab(QString());
    for (std::size_t i = 0; i < m_heaps.size(); ++i) {
        const HeapSnapshot& heap = *m_heaps[i];
        QStringList trees;
        for (const HeapOwner& owner : heap.owners)
            trees.append(owner.name);
        m_tabs->setTabText(int(i), HeapName(heap));
        m_tabs->setTabToolTip(int(i), trees.isEmpty() ? tr("No open tree uses this heap")
                                                       : tr("Used by %1").arg(trees.join(u", ")));
    }
    m_tabs->setVisible(!m_heaps.empty());
}

// --- the heap shown ----------------------------------------------------------------------------

void HeapMapDock::ShowHeap(int index) {
    const int count = int(m_heaps.size());
    if (count == 0)
        index = -1;
    else if (index < 0 || index >= count)
        return;
    if (index == m_shown) return;
    m_shown = index;
    {
        const QSignalBlocker quiet(m_tabs);
        m_tabs->setCurrentIndex(index);
    }
    const std::shared_ptr<const HeapSnapshot> heap = index >= 0 ? m_heaps[std::size_t(index)] : nullptr;
    m_grid->SetSnapshot(heap);
    // The highlighted cells are indexes into one particular heap, so they are ringed only when
    // that heap is shown. They stay stored meanwhile and return when its tab is chosen again.
    const bool ringed = heap && heap->heap == m_highlightHeap;
    m_grid->SetHighlight(ringed ? m_highlight : std::vector<unsigned>{});
    m_figures->setText(heap ? FiguresSentence(*heap) : dockText(kNoHeap));
    updateLegend();
    describe(-1);
}

void HeapMapDock::updateLegend() {
    const HeapSnapshot* heap = m_grid->Snapshot();
    m_legend->Show(heap, m_grid->LinksShown(), m_grid->ChainPage());
}

void HeapMapDock::HighlightCells(const HeapPag* heap, std::vector<unsigned> cells,
                                 const QString& words) {
    if (!words.isEmpty()) m_status->setText(words);
    // An empty list also forgets the heap, which removes the rings below and keeps the loop from
    // changing tabs.
    m_highlightHeap = cells.empty() ? nullptr : heap;
    m_highlight = std::move(cells);
    for (std::size_t i = 0; i < m_heaps.size(); ++i)
        if (m_highlightHeap != nullptr && m_heaps[i]->heap == m_highlightHeap) ShowHeap(int(i));
    const HeapSnapshot* shown = m_grid->Snapshot();
    const bool ringed = shown && shown->heap == m_highlightHeap;
    // Set here as well as in ShowHeap(), which returns early when the heap was already shown and
    // would leave the former rings. If the heap is not in the list, the grid gets no rings.
    m_grid->SetHighlight(ringed ? m_highlight : std::vector<unsigned>{});
}

// cellWords() may refresh, which comes back here with -1 through ShowHeap(). That inner call asks
// for no cell, so it goes no deeper, and the cell's words are set after it.
void HeapMapDock::describe(int cell) {
    m_status->setText(cell >= 0         ? cellWords(unsigned(cell))
                      : m_heaps.empty() ? QString()
                                        : dockText(kHint));
}

// The keys named are read afresh when the heaps changed since the last reading.
QString HeapMapDock::cellWords(unsigned cell) {
    if (m_stale && isVisible()) Refresh();
    // Fetched only after the possible refresh, which gives the grid another snapshot and may free
    // the former one.
    const HeapSnapshot* heap = m_grid->Snapshot();
    if (!heap) return QString();
    // m_stale is still set here if the dock is hidden or Refresh() turned back, and the last
    // argument is then false.
    return CellText(*heap, cell, !m_stale && !RunOwnsTrees());
}

QString HeapMapDock::FiguresText() const {
    return m_figures->text();
}

QString HeapMapDock::StatusText() const {
    return m_status->text();
}

// Describes the snapshot on show as it was last read; asking for the text does not start a new
// reading.
QString HeapMapDock::Text() const {
    const HeapSnapshot* heap = m_grid->Snapshot();
    return heap ? SnapshotText(*heap) : dockText(kNoHeap) + u'\n';
}

void HeapMapDock::CopyText() const {
    QGuiApplication::clipboard()->setText(Text());
}

} // namespace heapmap
