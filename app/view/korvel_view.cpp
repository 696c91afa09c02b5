// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/korvel_view.h"

#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "platform/run_flags.h"
#include "view/breadcrumb.h"
#include "view/tree_view_accessible.h"

#include <QFocusEvent>
#include <QHash>
#include <QList>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

// The views of each document that has any, in the order they were made (GUI thread only). The
// first of a document's list is its first view, the one its Redraw repaints.
QHash<const CKorvelDoc*, QList<CKorvelView*>>& viewsOfDocuments() {
    static QHash<const CKorvelDoc*, QList<CKorvelView*>> views;
    return views;
}

// The view whose layout each tree had last (GUI thread only): the tree's mark, within which that
// view's hit tests walk, is that layout's.
QHash<const CKorvelTree*, const CKorvelView*>& lastLayoutOfTrees() {
    static QHash<const CKorvelTree*, const CKorvelView*> views;
    return views;
}

} // namespace

CKorvelView::CKorvelView(CKorvelDoc* doc, QWidget* parent)
    : QAbstractScrollArea(parent), m_pDocument(doc), m_pBreadcrumb(new BreadcrumbBar(doc, this)) {
    setViewportMargins(0, m_pBreadcrumb->height(), 0, 0);
    viewsOfDocuments()[doc].append(this);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    connect(doc, &CDocument::updateRequested, this, &CKorvelView::OnUpdate);
    connect(doc, &CKorvelDoc::redrawRequested, this, &CKorvelView::OnRedraw);
    connect(doc, &CKorvelDoc::foundKeyChanged, viewport(), qOverload<>(&QWidget::update));
    connect(doc, &CKorvelDoc::foundKeyChanged, this,
            [this] { view_access::NotifyTreeViewChanged(this); });
    m_painter.m_bMarkTopPage = true;
    view_access::InstallTreeViewAccessible();
    setAccessibleName(tr(view_access::kTreeViewName));
}

CKorvelView::~CKorvelView() {
    auto views = viewsOfDocuments().find(m_pDocument);
    views->removeOne(this);
    if (views->isEmpty()) viewsOfDocuments().erase(views);
    lastLayoutOfTrees().removeIf([this](const auto& entry) { return entry.value() == this; });
}

// ---------------------------------------------------------------------------------------------
// Layout

void CKorvelView::OnInitialUpdate() {
    refreshLayout();
    OnCustomize();
}

void CKorvelView::OnUpdate(QObject* sender, qint64 hint, CObject*) {
    if (sender == this) return; // the view that made the change is up to date already
    if (hint == kHintKeyDeleted) {
        m_painter.ForgetLayout();
        m_bRelayout = true;
        return;
    }
    UpdateLayout();
}

void CKorvelView::OnActivateFrame() {
    refreshLayout();
}

void CKorvelView::refreshLayout() {
    if (!layoutIsCurrent()) UpdateLayout();
}

bool CKorvelView::layoutIsCurrent() const {
    const CKorvelTree* tree = m_pDocument->m_pTree;
    const TreeLayout& last = m_painter.LastLayout();
    return !m_bRelayout && tree && !last.IsEmpty() && last.tree == tree &&
           last.settings == Settings() && lastLayoutOfTrees().value(tree) == this;
}

void CKorvelView::OnRedraw() {
    if (viewsOfDocuments().value(m_pDocument).value(0) == this) viewport()->update();
}

void CKorvelView::UpdateLayout() {
    if (RunOwnsTrees()) { // the run may free the keys of the record: lay out after it
        m_painter.ForgetLayout();
        m_bRelayout = true;
        return;
    }
    m_bRelayout = false;
    if (!layOut()) return; // keeps the old scroll sizes and picture
    if (!Settings().bOnDemand) viewport()->update();
}

bool CKorvelView::layOut() {
    m_pTree = m_pDocument->m_pTree;
    m_pBreadcrumb->Refresh(); // before the layout: the path's traversal moves the engine's mark
    view_access::NotifyTreeViewChanged(this); // the current page, its keys, the found key
    if (!m_pTree || m_pTree->IsVoid()) {
        m_painter.ForgetLayout();
        viewport()->update();
        return false;
    }
    unsigned width = 0;
    unsigned height = 0;
    ++m_layouts;
    lastLayoutOfTrees()[m_pTree] = this;
    if (m_painter.Layout(*m_pTree, width, height) == 0) return false;

    const DisplaySettings& s = Settings();
    const int across = int(s.nNodeSize + s.nPageGap); // from one page's key to the next page's
    const int down = int(s.nNodeSize + s.nLevelGap);  // from one level to the next
    const int order = int(m_pTree->Ord());
    // The margin above the top page and as much below, and a B+ tree's legend under it.
    const QSize total = TreePainter::PictureSize(m_painter.LastLayout());
    QSize page{order * across, 2 * down};
    QSize line{across, down};
    if (s.bVertical) {
        page.transpose();
        line.transpose();
    }
    setScrollSizes(total, page, line);
    return true;
}

void CKorvelView::setScrollSizes(QSize total, QSize page, QSize line) {
    m_sizeTotal = total;
    m_sizePage = page;
    m_sizeLine = line;
    horizontalScrollBar()->setSingleStep(line.width());
    verticalScrollBar()->setSingleStep(line.height());
    horizontalScrollBar()->setPageStep(page.width());
    verticalScrollBar()->setPageStep(page.height());
    updateScrollRanges();
}

void CKorvelView::updateScrollRanges() {
    const QSize window = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, m_sizeTotal.width() - window.width()));
    verticalScrollBar()->setRange(0, std::max(0, m_sizeTotal.height() - window.height()));
}

void CKorvelView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    const QRect inside = viewport()->geometry();
    m_pBreadcrumb->setGeometry(inside.left(), contentsRect().top(), inside.width(),
                               inside.top() - contentsRect().top());
    updateScrollRanges();
    // A fitted window fits again, once: the fit's own change of the scroll bars resizes it too.
    if (m_bFitted && !m_bFitting) {
        m_bFitting = true;
        OnFitToWindow();
        m_bFitting = false;
    }
}

QPoint CKorvelView::GetScrollPosition() const {
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

QPoint CKorvelView::PaintOrigin() const {
    if (!m_bFitted) return GetScrollPosition();
    const QSize spare = viewport()->size() - m_sizeTotal;
    return GetScrollPosition() -
           QPoint(std::max(0, spare.width() / 2), std::max(0, spare.height() / 2));
}

void CKorvelView::ScrollToPosition(QPoint position) {
    horizontalScrollBar()->setValue(position.x());
    verticalScrollBar()->setValue(position.y());
}

// ---------------------------------------------------------------------------------------------
// Painting

void CKorvelView::paintEvent(QPaintEvent*) {
    m_shownBoxes.clear(); // from here on the window shows this paint's picture only
    // The trees are a run's: the keys of the recorded layout may be gone.
    if (RunOwnsTrees()) return;
    if (m_bRelayout) {
        m_bRelayout = false;
        layOut();
    }
    QPainter painter(viewport());
    TreePainter::SelectDefaults(painter);
    m_painter.m_pBoxRecord = &m_shownBoxes;
    OnDraw(painter);
    m_painter.m_pBoxRecord = nullptr;
}

// The keys act on the tree while the view has the focus; its breadcrumb bar shows it, so that
// the picture itself stays what every other paint of the tree paints.
void CKorvelView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    m_pBreadcrumb->SetFocusShown(true);
}

void CKorvelView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    m_pBreadcrumb->SetFocusShown(false);
}

const QPoint* CKorvelView::ShownBox(const NodZALT* key) const {
    const auto found = m_shownBoxes.constFind(key);
    return found == m_shownBoxes.cend() ? nullptr : &found.value();
}

void CKorvelView::OnDraw(QPainter& painter) {
    m_painter.m_pFound = m_pDocument->FoundKey();
    m_painter.DrawTree(painter, m_pDocument->m_pTree, m_pDocument->m_pNod, PaintOrigin());
}

void CKorvelView::scrollContentsBy(int, int) {
    // No pixels are moved: the next paint draws the whole picture at the new position.
    viewport()->update();
}

// ---------------------------------------------------------------------------------------------
// Commands

const CommandEntry<CKorvelView> CKorvelView::kCommands[] = {
    {cmd::ID_FILE_PRINT, [](CKorvelView& v) { v.OnFilePrint(); }},
    {cmd::ID_FILE_PRINT_DIRECT, [](CKorvelView& v) { v.OnFilePrintDirect(); }},
    {cmd::ID_FILE_PRINT_PREVIEW, [](CKorvelView& v) { v.OnFilePrintPreview(); }},
    {cmd::ID_DRAW_ZOOMIN, [](CKorvelView& v) { v.OnZoomIn(); }},
    {cmd::ID_DRAW_ZOOMOUT, [](CKorvelView& v) { v.OnZoomOut(); }},
    {cmd::ID_DRAW_ZOOMFIT, [](CKorvelView& v) { v.OnZoomFit(); }},
    {cmd::ID_DRAW_ROTATE, [](CKorvelView& v) { v.OnRotate(); }},
    {cmd::ID_DRAW_FIT_WINDOW, [](CKorvelView& v) { v.OnFitToWindow(); }},
    {cmd::ID_FILE_EXPORT_PICTURE, [](CKorvelView& v) { v.OnExportPicture(); }},
    {cmd::ID_DRAW_CUSTOMIZE, [](CKorvelView& v) { v.OnCustomize(); }},
};

bool CKorvelView::OnCmdMsg(int id) {
    return RunCommand<CKorvelView>(*this, kCommands, id);
}

bool CKorvelView::OnUpdateCmdUI(CCmdUI& ui) {
    return UpdateCommand<CKorvelView>(*this, kCommands, ui);
}
