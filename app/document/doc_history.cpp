// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The document's history commands: Undo, Redo and moves to any point, and the key changes the
// editing commands record as changes (tree_history.h).
#include "document/korvel_doc.h"

#include "document/history_keys.h"
#include "document/history_text.h"
#include "document/korvel_tree.h"
#include "document/lockstep.h"
#include "document/operation_watch.h"
#include "history/tree_history.h"
#include "nodes/nod.h"
#include "platform/seam.h"

#include <QCoreApplication>
#include <memory>

QString CKorvelDoc::MsgUndoNoRoom() {
    return tr("The page heap has no room to build the tree as it was then: it stays as it is.");
}

QString CKorvelDoc::MsgUndoNoMemory() {
    return tr("Not enough memory to build the tree as it was then: it stays as it is.");
}

QString CKorvelDoc::MsgHistoryLost() {
    return tr("Memory ran out while the tree was being built again: the tree holds its keys, "
              "but its history is gone.");
}

// The items name the change they would take back or do again: "&Undo Insert 42\tCtrl+Z".
namespace {
QString namedChange(const QString& verb, const history::Change* change, const char* key) {
    QString text = verb;
    if (change) text += u' ' + history::ChangeTitle(*change).replace(u'&', QStringLiteral("&&"));
    return text + u'\t' + QLatin1String(key);
}
} // namespace

void CKorvelDoc::OnUpdateEditUndo(CCmdUI& ui) {
    const history::TreeHistory& h = *m_pHistory;
    ui.SetText(
        namedChange(tr("&Undo"), h.CanUndo() ? &h.ChangeAt(h.Current() - 1) : nullptr, "Ctrl+Z"));
    ui.Enable(h.CanUndo());
}

// `named`: the menu item's text too; Redo's second key has no item of its own.
void CKorvelDoc::OnUpdateEditRedo(CCmdUI& ui, bool named) {
    const history::TreeHistory& h = *m_pHistory;
    if (named)
        ui.SetText(
            namedChange(tr("&Redo"), h.CanRedo() ? &h.ChangeAt(h.Current()) : nullptr, "Ctrl+Y"));
    ui.Enable(h.CanRedo());
}

void CKorvelDoc::OnEditUndo() {
    if (m_pHistory->CanUndo()) MoveInHistory(m_pHistory->Current() - 1);
}

void CKorvelDoc::OnEditRedo() {
    if (m_pHistory->CanRedo()) MoveInHistory(m_pHistory->Current() + 1);
}

namespace {
void tellMove(const QString& text) {
    platform::MessageBox(text, CKorvelDoc::MsgAttention(),
                         platform::MB_OK | platform::MB_ICONEXCLAMATION);
}
} // namespace

bool CKorvelDoc::movedInHistory(history::MoveResult result) {
    switch (result) {
    case history::MoveResult::moved:
        return true;
    case history::MoveResult::refused: // the history may have started anew
        emit historyChanged();
        return false;
    case history::MoveResult::noRoom:
        tellMove(MsgUndoNoRoom());
        return false;
    case history::MoveResult::noMemory:
        tellMove(MsgUndoNoMemory());
        return false;
    case history::MoveResult::lost:
        SetModifiedFlag(true);
        UpdateAllViews(nullptr);
        emit historyChanged();
        tellMove(MsgHistoryLost());
        return false;
    }
    return false;
}

void CKorvelDoc::MoveInHistory(unsigned point) {
    if (refuseWhileLocked()) return; // a lock is never opened by going back
    if (!movedInHistory(m_pHistory->MoveTo(point))) return;
    SetModifiedFlag(!m_pHistory->AtSaved());
    UpdateAllViews(nullptr);
    emit historyChanged();
}

bool CKorvelDoc::CanReplayChange(unsigned change) const {
    return change < m_pHistory->Changes() && !m_pTree->IsLocked();
}

void CKorvelDoc::ReplayChange(unsigned change) {
    if (change >= m_pHistory->Changes() || refuseWhileLocked()) return;
    // Each engine call of the change itself runs inside the watch the commands use, so the film
    // is made the way a command's is; the replay up to the change runs bare.
    const history::ChangeWatch watch = [this](history::ChangeKind kind, const NodZALT& key) {
        return std::make_shared<OperationWatch>(this, *m_pTree, kind.op, key);
    };
    // The modified flag stays: the tree is as it was.
    if (!movedInHistory(m_pHistory->ReplayChange(change, watch))) return;
    UpdateAllViews(nullptr); // the same keys on pages laid out anew
}

int CKorvelDoc::DeleteKey(CNod& key) {
    return lockstep_ ? lockstep_->DeleteKey(key) : DeleteOwnKey(key);
}

int CKorvelDoc::DeleteOwnKey(CNod& key) {
    m_pHistory->Begin({TreeOp::extract, history::Origin::doubleClick});
    int removed = 0;
    {
        // The view's double-click: an operation the Steps panel films like Extract.
        const OperationWatch watch(this, *m_pTree, TreeOp::extract, key);
        removed = m_pTree->Extract(key);
    }
    if (removed) {
        m_pHistory->NoteDrawn();
        m_pHistory->Note(key);
    }
    recordChange();
    return removed;
}

void CKorvelDoc::restartHistory(bool saved) {
    m_pHistory->SetKeyWords(HistoryWordsFor(m_pTree->m_nNodType));
    m_pHistory->Restart();
    if (saved) m_pHistory->MarkSaved();
    emit historyChanged();
}

void CKorvelDoc::recordChange() {
    if (m_pHistory->Commit()) emit historyChanged();
}
