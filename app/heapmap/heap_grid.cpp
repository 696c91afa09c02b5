// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "heapmap/heap_grid.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>
#include <array>
#include <cmath>

namespace heapmap {

namespace {

// The zoom's steps, in pixels from one cell to the next.
constexpr std::array kPitches{2, 3, 4, 5, 6, 8, 10, 12, 16, 20, 24};

const QColor kRing(0xC2, 0x18, 0x5B);      // highlighted cells
const QColor kFreeLink(0x8A, 0x90, 0x9A);  // the free list's order
const QColor kChainLink(0x1D, 0x33, 0x52); // the chosen page's chain
const QColor kMark(0x20, 0x20, 0x20);      // the mouse's and the keyboard's cell

} // namespace

HeapGrid::HeapGrid(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // The columns are chosen to fit the viewport's width, so the grid scrolls only up and down.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without tracking, mouse moves would arrive only while a button is held, and hovering would
    // mark nothing.
    viewport()->setMouseTracking(true);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    setAccessibleName(tr("Heap map"));
    setAccessibleDescription(
        tr("The page heap's cells. Arrow keys move between cells, Enter shows the page's chain."));
}

QSize HeapGrid::sizeHint() const {
    // The default heap's 5461 cells at a pitch of 5, 80 a row.
    const GridGeometry g{HeapPag::DefaultCells, 5, 80};
    const int frame = 2 * frameWidth();
    return g.Size() + QSize(frame + verticalScrollBar()->sizeHint().width(), frame);
}

// A new look at the heap already shown keeps the cursor, the chosen page and the scroll position
// as far as they still exist; another heap, or none, starts from the top. The comparison must come
// before the move, which replaces the old snapshot.
void HeapGrid::SetSnapshot(std::shared_ptr<const HeapSnapshot> heap) {
    const bool same = heap && m_heap && heap->heap == m_heap->heap && heap->index == m_heap->index;
    m_heap = std::move(heap);
    const unsigned cells = m_heap ? m_heap->look.capacity : 0;
    if (!same) {
        m_cursor = 0;
        m_chosen = 0;
        verticalScrollBar()->setValue(0);
    }
    // The test for 0 keeps cells - 1 from wrapping round when there are no cells.
    m_cursor = std::min(m_cursor, cells == 0 ? 0 : cells - 1);
    // The page may have gone since the last snapshot. 0 means none chosen, and ChainPage then
    // falls back to a default.
    if (m_heap && m_heap->ChainOf(m_chosen).empty()) m_chosen = 0;
    // As unsigned, a hover of -1 is the largest value, so it passes this test and simply stays -1.
    if (!same || unsigned(m_hover) >= cells) m_hover = -1;
    relayout();
}

// --- zoom --------------------------------------------------------------------------------------

void HeapGrid::SetPitch(int pitch) {
    // A pitch asked for ends the fitting; otherwise relayout would work out its own again and
    // overrule it.
    m_fit = false;
    m_geometry.pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
    relayout();
}

void HeapGrid::ZoomIn() {
    // The first step above the pitch, which need not be a step itself: 6 and 7 both go to 8.
    const auto next = std::upper_bound(kPitches.begin(), kPitches.end(), Pitch());
    SetPitch(next == kPitches.end() ? kMaxPitch : *next);
}

void HeapGrid::ZoomOut() {
    // lower_bound finds the first step not below the pitch, so the one before it is strictly
    // smaller: 7 goes to 6, and 6 to 5.
    const auto below = std::lower_bound(kPitches.begin(), kPitches.end(), Pitch());
    SetPitch(below == kPitches.begin() ? kMinPitch : *(below - 1));
}

void HeapGrid::ZoomToFit() {
    m_fit = true;
    relayout();
}

// The largest pitch of the zoom's steps, up to kFitPitch, at which every cell fits in `viewport`.
int HeapGrid::fittingPitch(QSize viewport) const {
    const unsigned cells = m_heap ? m_heap->look.capacity : 0;
    // Goes from the largest step down, so the first that fits is the answer. Only the height is
    // tested, as ForWidth already fits the columns to the width. If none fits, the smallest pitch
    // is used and the grid scrolls.
    for (auto p = kPitches.rbegin(); p != kPitches.rend(); ++p) {
        if (*p > kFitPitch) continue;
        if (GridGeometry::ForWidth(cells, *p, viewport.width()).Size().height() <= viewport.height())
            return *p;
    }
    return kMinPitch;
}

// Every change of snapshot, pitch or viewport size ends here. It works out the geometry, sets the
// scroll range from it and drops the composed picture, which PaintMap makes again at the next
// painting.
void HeapGrid::relayout() {
    const unsigned cells = m_heap ? m_heap->look.capacity : 0;
    const int pitch = m_fit ? fittingPitch(viewport()->size()) : m_geometry.pitch;
    m_geometry = GridGeometry::ForWidth(cells, pitch, viewport()->width());
    m_image = QImage();
    const int height = cells == 0 ? 0 : m_geometry.Size().height();
    // A grid shorter than the viewport gets the range 0 to 0, so it cannot scroll.
    verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(m_geometry.pitch * 2);
    viewport()->update();
}

void HeapGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    relayout();
}

// --- what is chosen and marked -----------------------------------------------------------------

void HeapGrid::SetLinksShown(bool shown) {
    m_linksShown = shown;
    viewport()->update();
}

unsigned HeapGrid::ChainPage() const {
    // With no page chosen, the chain shown is the first one of the first tree that has any. Each
    // chain listed must hold at least one page, since its front is taken unchecked.
    if (m_chosen != 0 || !m_heap) return m_chosen;
    for (const HeapOwner& owner : m_heap->owners)
        if (!owner.chains.empty()) return owner.chains.front().front();
    return 0;
}

void HeapGrid::ChoosePage(unsigned cell) {
    // A header or key cell stands for its whole page, so a click on either chooses the same chain.
    // Other cells, and cells beyond the look, clear the choice. The signal goes out even when the
    // page is the same as before.
    const bool inPage = m_heap && cell < m_heap->look.cells.size() &&
                        (m_heap->look.cells[cell].role == cellHeader ||
                         m_heap->look.cells[cell].role == cellKey);
    m_chosen = inPage ? m_heap->look.cells[cell].page : 0;
    viewport()->update();
    emit chainPageChanged();
}

void HeapGrid::SetHighlight(std::vector<unsigned> cells) {
    m_highlight = std::move(cells);
    viewport()->update();
}

void HeapGrid::SetCursorCell(unsigned cell) {
    const unsigned cells = m_heap ? m_heap->look.capacity : 0;
    if (cells == 0) return;
    m_cursor = std::min(cell, cells - 1);
    // Keep the cell in sight.
    const QRect rect = m_geometry.CellRect(m_cursor);
    // The cell's rectangle is in the map's coordinates and the bar's value is the map row at the
    // viewport's top, so the two compare directly. In a viewport 100 high, a cell whose bottom is
    // 120 sets the bar to 120 + 1 + 4 - 100 = 25, and rows 25 to 124 show it with its margin. A
    // cell already in sight scrolls nothing.
    QScrollBar* bar = verticalScrollBar();
    if (rect.top() < bar->value())
        bar->setValue(rect.top() - GridGeometry::kMargin);
    else if (rect.bottom() >= bar->value() + viewport()->height())
        bar->setValue(rect.bottom() + 1 + GridGeometry::kMargin - viewport()->height());
    viewport()->update();
}

QRect HeapGrid::CellRect(unsigned cell) const {
    return m_geometry.CellRect(cell).translated(0, -verticalScrollBar()->value());
}

int HeapGrid::CellAt(QPoint viewportPoint) const {
    // The reverse of the shift in CellRect: the scrolled distance is added to get from the
    // viewport to the map.
    return m_geometry.CellAt(viewportPoint + QPoint(0, verticalScrollBar()->value()));
}

// --- painting ----------------------------------------------------------------------------------

void HeapGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const int scrolled = verticalScrollBar()->value();
    // Moving the painter up by the scrolled distance lets PaintMap work in map coordinates alone;
    // the exposed rectangle must move down by the same amount to match.
    painter.translate(0, -scrolled);
    PaintMap(painter, event->rect().translated(0, scrolled));
}

void HeapGrid::PaintMap(QPainter& painter, const QRect& area) {
    if (!m_heap || m_heap->look.capacity == 0) return;
    // Composed once and kept until relayout drops it, so scrolling and hovering only copy the
    // exposed part.
    if (m_image.isNull())
        m_image = ComposeCells(m_heap->look, m_geometry, palette().color(QPalette::Base));
    painter.drawImage(area.topLeft(), m_image, area);
    painter.save();
    painter.setClipRect(area);
    // At small pitches smoothing would blur the thin lines over the neighbouring cells.
    painter.setRenderHint(QPainter::Antialiasing, m_geometry.pitch >= 5);
    if (m_linksShown) paintLinks(painter);
    paintRings(painter);
    // Painted last, so the mouse's and the keyboard's cell stay visible over links and rings.
    paintMarks(painter);
    painter.restore();
}

void HeapGrid::paintRings(QPainter& painter) const {
    if (m_highlight.empty()) return;
    const int width = m_geometry.pitch >= 6 ? 2 : 1;
    painter.setPen(QPen(kRing, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    for (unsigned cell : m_highlight)
        if (cell < m_geometry.cells)
            painter.drawRect(QRectF(m_geometry.CellRect(cell)).adjusted(-0.5, -0.5, 0.5, 0.5));
}

void HeapGrid::paintLinks(QPainter& painter) const {
    paintFreeList(painter);
    paintChain(painter);
}

// The free list from its head, the cells the next insertions take, as far as kFreeLinks links:
// the head ringed, each link an arrow (the whole list would cover a well-used heap in lines).
void HeapGrid::paintFreeList(QPainter& painter) const {
    const tagHeapLookZALT& look = m_heap->look;
    // A head of 0 means an empty list, and a next of 0 ends it.
    if (look.freehead == 0) return;
    painter.setPen(QPen(kFreeLink, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(m_geometry.CellRect(look.freehead)).adjusted(-2, -2, 2, 2));
    unsigned c = look.freehead;
    // The count ends the walk whatever the links hold, even if they led round in a circle.
    for (unsigned k = 0; k < kFreeLinks && look.cells[c].next != 0; ++k) {
        arrow(painter, c, look.cells[c].next);
        c = look.cells[c].next;
    }
}

void HeapGrid::paintChain(QPainter& painter) const {
    const std::vector<std::uint32_t> chain = m_heap->ChainOf(ChainPage());
    if (chain.empty()) return;
    const double width = m_geometry.pitch >= 8 ? 2.0 : 1.5;
    painter.setPen(QPen(kChainLink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(m_geometry.CellRect(chain.front())).adjusted(-1, -1, 1, 1));
    // Written as k + 1 < size, so a chain of one page draws its box and no arrow.
    for (std::size_t k = 0; k + 1 < chain.size(); ++k)
        arrow(painter, chain[k], chain[k + 1]);
}

// A line from cell `from`'s centre to the edge of cell `to`, ending in a filled arrowhead.
void HeapGrid::arrow(QPainter& painter, unsigned from, unsigned to) const {
    const QPointF a = m_geometry.Centre(from);
    const QPointF b = m_geometry.Centre(to);
    const QLineF line(a, b);
    // Two centres that coincide have no direction, and the division by the length below needs one
    // above 0.
    if (line.length() < 1) return;
    // Stops 0.45 of a pitch before the centre, about at the square's edge: at pitch 10 with
    // centres 30 apart, the tip lies at 25.5, 4.5 short, which is half of the 9-pixel square.
    const double reach = std::max(0.0, line.length() - m_geometry.pitch * 0.45);
    const QPointF tip = a + (b - a) * (reach / line.length());
    painter.drawLine(QLineF(a, tip));
    const double size = std::max(3.0, m_geometry.pitch * 0.7);
    const double angle = std::atan2(b.y() - a.y(), b.x() - a.x());
    QPainterPath head(tip);
    // Each side of the head leans 0.45 radians, about 26 degrees, off the line. The size has a
    // floor of 3 pixels, so the direction can still be read at the smallest pitches.
    head.lineTo(tip - QPointF(std::cos(angle - 0.45), std::sin(angle - 0.45)) * size);
    head.lineTo(tip - QPointF(std::cos(angle + 0.45), std::sin(angle + 0.45)) * size);
    head.closeSubpath();
    painter.fillPath(head, painter.pen().color());
}

void HeapGrid::paintMarks(QPainter& painter) const {
    painter.setBrush(Qt::NoBrush);
    if (m_hover >= 0) {
        painter.setPen(QPen(kMark, 1));
        painter.drawRect(QRectF(m_geometry.CellRect(unsigned(m_hover))).adjusted(-1, -1, 1, 1));
    }
    if (hasFocus()) {
        painter.setPen(QPen(kMark, 1, Qt::DotLine));
        // Half a pixel wider than the mouse's frame and dotted, so both can be told apart on one
        // cell.
        painter.drawRect(QRectF(m_geometry.CellRect(m_cursor)).adjusted(-1.5, -1.5, 1.5, 1.5));
    }
}

// --- mouse -------------------------------------------------------------------------------------

bool HeapGrid::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int cell = CellAt(help->pos());
        if (cell < 0 || !m_describe)
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), m_describe(unsigned(cell)), viewport(),
                               CellRect(unsigned(cell)));
        return true;
    }
    // No mouse move comes from outside the viewport, so leaving it must clear the hover here. The
    // event still goes on to the base class.
    if (event->type() == QEvent::Leave) hover(-1);
    return QAbstractScrollArea::viewportEvent(event);
}

// Without a cell under the mouse, the keyboard's cell is the one pointed at while the grid has
// the focus.
void HeapGrid::hover(int cell) {
    // Mouse moves within one cell end here and cause neither a repaint nor a signal.
    if (cell == m_hover) return;
    m_hover = cell;
    viewport()->update();
    emit cellPointed(cell >= 0 ? cell : hasFocus() ? int(m_cursor) : -1);
}

void HeapGrid::mouseMoveEvent(QMouseEvent* event) {
    hover(CellAt(event->position().toPoint()));
}

void HeapGrid::mousePressEvent(QMouseEvent* event) {
    const int cell = CellAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || cell < 0) return;
    setFocus(Qt::MouseFocusReason);
    SetCursorCell(unsigned(cell));
    ChoosePage(unsigned(cell));
}

void HeapGrid::wheelEvent(QWheelEvent* event) {
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // A purely sideways turn has a y of 0 and zooms neither way, but is still accepted.
    if (event->angleDelta().y() > 0) ZoomIn();
    if (event->angleDelta().y() < 0) ZoomOut();
    event->accept();
}

// --- keyboard ----------------------------------------------------------------------------------

// Installed last, the application filter sees the grid's keys before the main window's
// accelerator filter, so the arrows move the grid's cell instead of walking the tree.
void HeapGrid::focusInEvent(QFocusEvent* event) {
    qApp->installEventFilter(this);
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
    // A cell under the mouse keeps precedence; only without one does the keyboard's cell become
    // the one pointed at.
    if (m_hover < 0) emit cellPointed(int(m_cursor));
}

void HeapGrid::focusOutEvent(QFocusEvent* event) {
    // Pairs with the install in focusInEvent: the filter is in place only while the grid has the
    // focus, and each new focus puts it ahead of the others again.
    qApp->removeEventFilter(this);
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

bool HeapGrid::eventFilter(QObject* watched, QEvent* event) {
    // An application filter sees the events of every object, so all but the grid's own key presses
    // pass through. A false from handleKey lets the key travel on to the other filters.
    if (watched == this && event->type() == QEvent::KeyPress)
        return handleKey(static_cast<QKeyEvent*>(event));
    return QAbstractScrollArea::eventFilter(watched, event);
}

void HeapGrid::keyPressEvent(QKeyEvent* event) {
    if (!handleKey(event)) QAbstractScrollArea::keyPressEvent(event);
}

bool HeapGrid::handleKey(QKeyEvent* event) {
    if (!m_heap || m_heap->look.capacity == 0) return false;
    // Ctrl with = is taken as well, since on many keyboards + needs Shift.
    if (event->matches(QKeySequence::ZoomIn) ||
        (event->key() == Qt::Key_Equal && event->modifiers() == Qt::ControlModifier)) {
        ZoomIn();
        return true;
    }
    if (event->matches(QKeySequence::ZoomOut)) {
        ZoomOut();
        return true;
    }
    // Must follow the zoom keys, which carry Ctrl. Arrows on the keypad bring the keypad modifier
    // and are let through; a key with Shift, Ctrl or Alt is left to others.
    if (event->modifiers() & ~Qt::KeypadModifier) return false;
    const long long columns = m_geometry.columns;
    // A page is the rows that fit the viewport, at least one, times the columns: at a height of
    // 300, pitch 5 and 80 columns, 60 * 80 = 4800 cells. A whole number of rows keeps the column.
    const long long page = std::max(1, viewport()->height() / m_geometry.pitch) * columns;
    switch (event->key()) {
    case Qt::Key_Left: moveCursor(-1); return true;
    case Qt::Key_Right: moveCursor(1); return true;
    case Qt::Key_Up: moveCursor(-columns); return true;
    case Qt::Key_Down: moveCursor(columns); return true;
    case Qt::Key_PageUp: moveCursor(-page); return true;
    case Qt::Key_PageDown: moveCursor(page); return true;
    case Qt::Key_Home: moveCursor(-(long long)m_cursor); return true;
    // Overshoots on purpose; moveCursor brings it back to the last cell.
    case Qt::Key_End: moveCursor((long long)m_heap->look.capacity); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: ChoosePage(m_cursor); return true;
    default: return false;
    }
}

// Signed 64-bit sums let a move run past either end before it is clamped, where unsigned ones
// would wrap round: Up from cell 3 with 80 columns gives -77 and lands on cell 0. There must be at
// least one cell, which handleKey checks first, or the upper bound would lie below the lower.
void HeapGrid::moveCursor(long long delta) {
    const long long last = (long long)m_heap->look.capacity - 1;
    SetCursorCell(unsigned(std::clamp((long long)m_cursor + delta, 0LL, last)));
    emit cellPointed(int(m_cursor));
}

} // namespace heapmap
