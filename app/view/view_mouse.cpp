// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The view's mouse actions: a right double-click shows the subtree under a page, a left
// double-click deletes a key. Both walk the picture's pages from the top page in snake order with
// the view as receiver; the hit test compares the click with the boxes as this window last
// painted them, so a click hits what the window shows even when drawing on demand has not yet
// shown the newest layout.
#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "nodes/nod.h"
#include "platform/run_flags.h"
#include "view/korvel_view.h"

#include "nodes/key_text.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <memory>

void CKorvelView::mouseDoubleClickEvent(QMouseEvent* event) {
    QAbstractScrollArea::mouseDoubleClickEvent(event); // the default processing comes first
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::RightButton)
        OnRButtonDblClk(point);
    else if (event->button() == Qt::LeftButton)
        OnLButtonDblClk(point);
    event->accept(); // the view's own: the child frame must not take it for its title bar
}

void CKorvelView::OnRButtonDblClk(QPoint point) {
    if (!beginHitTest(point)) return;
    // The walk leaves the level cursor on the page hit; the picture then starts there.
    if (walkToHit(0) != 0) UpdateLayout();
}

void CKorvelView::OnLButtonDblClk(QPoint point) {
    if (!beginHitTest(point)) return;
    // The first two keys of the picture's top page (either may be missing): where to come back.
    // A B+ tree's separators are no keys to come back to (Locate passes over them): a picture
    // whose top page holds separators comes back to the root.
    const bool separators = m_pTree->Form() == formBPlus && !m_pTree->PageIsLeaf();
    const NodZALT* first = separators ? nullptr : (*m_pTree)[1u];
    const NodZALT* second = separators ? nullptr : (*m_pTree)[2u];
    if (walkToHit(1) == 0) return;
    CNod* hit = m_pHitNod;
    const NodZALT* back = hit == first ? second : first;
    // The tree destroys its stored key, so the key it is asked to find is a copy that outlives
    // the extraction. On a locked tree nothing is removed, and the cursor still comes back.
    const std::unique_ptr<CNod> probe(hit->Clone());
    if (!probe) return;
    m_pHitNod = nullptr;
    const bool deleted = m_pDocument->DeleteKey(*probe);
    if (deleted) m_shownBoxes.remove(hit); // gone, even while still shown
    m_pDocument->SetModifiedFlag();
    m_pTree->RootLevel();
    if (back) m_pTree->Locate(back); // not found: the picture starts at the root
    UpdateLayout();
    // Only this view is laid out again; the others drop their layouts, which held the key.
    if (deleted) m_pDocument->UpdateAllViews(this, kHintKeyDeleted);
}

bool CKorvelView::beginHitTest(QPoint point) {
    if (RunOwnsTrees()) return false;
    m_ptOrg = PaintOrigin() + point;
    m_pTree = m_pDocument->m_pTree;
    return m_pTree && !m_pTree->IsVoid();
}

int CKorvelView::walkToHit(int bHitKeys) {
    m_pTree->SetComBuff(m_walkInfo);
    m_bHitKeys = bHitKeys;
    return m_pTree->WalkOnSnake(*this);
}

int CKorvelView::OnWalkZALT() {
    return m_bHitKeys ? hitKey(m_walkInfo.size) : hitPage(m_walkInfo.size);
}

// Inside a box: strictly right of and below its top-left corner, less than a key side away, so
// neither the separation line before the key nor the frame counts.
int CKorvelView::hitKey(unsigned keys) {
    const int side = int(Settings().nNodeSize);
    const int cx = m_ptOrg.x();
    const int cy = m_ptOrg.y();
    for (unsigned i = keys; i >= 1; --i) {
        m_pHitNod = const_cast<CNod*>(static_cast<const CNod*>((*m_pTree)[i]));
        const QPoint* box = ShownBox(m_pHitNod);
        if (!box) continue;
        if (box->x() < cx && cx - box->x() < side && box->y() < cy && cy - box->y() < side)
            return 1;
    }
    return 0;
}

// Inside the page's row of boxes, measured from its first key's box.
int CKorvelView::hitPage(unsigned keys) {
    m_pHitNod = const_cast<CNod*>(static_cast<const CNod*>((*m_pTree)[1u]));
    const QPoint* box = ShownBox(m_pHitNod);
    if (!box) return 0;
    const int cx = m_ptOrg.x();
    const int cy = m_ptOrg.y();
    if (!(cx > box->x() && cy > box->y())) return 0;
    const unsigned dx = unsigned(cx - box->x());
    const unsigned dy = unsigned(cy - box->y());
    const unsigned side = Settings().nNodeSize;
    const unsigned along = keys * (side + 1); // the boxes' length along the page
    if (Settings().bVertical) return dx < side && dy < along - 1 ? 1 : 0;
    return dx < along && dy < side ? 1 : 0;
}

QString CKorvelView::KeyTextAt(QPoint point) const {
    if (RunOwnsTrees()) return {};
    const QPoint at = PaintOrigin() + point;
    const int side = int(Settings().nNodeSize);
    // The keys of this view's own layout: a key removed since has left it with the layout.
    const TreeLayout& layout = m_painter.LastLayout();
    for (const LaidOutPage& page : layout.pages)
        for (unsigned i = 1; i <= page.info.size; ++i) {
            CNod* key = layout.Key(page, i);
            const QPoint* box = ShownBox(key);
            if (!box || !QRect(*box, QSize(side + 1, side + 1)).contains(at)) continue;
            const QString text = nodes::FormatKey(*key);
            return layout.HoldsSeparators(page) ? tr("%1 (separator: a copy of a key)").arg(text)
                                                : text;
        }
    return {};
}

bool CKorvelView::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QAbstractScrollArea::viewportEvent(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const QString text = KeyTextAt(help->pos());
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), text, viewport());
    return true;
}
