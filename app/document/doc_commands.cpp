// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The document's commands: insert, extract and search a key, their random runs, the level
// cursor's moves, Root, Redraw, Lock and Properties.
#include "document/korvel_doc.h"

#include "document/korvel_tree.h"
#include "document/lockstep.h"
#include "document/operation_watch.h"
#include "document/password_dlg.h"
#include "document/properties_dlg.h"
#include "history/tree_history.h"
#include "nodes/nod.h"
#include "platform/seam.h"

#include <QCoreApplication>

namespace {

// The message boxes' titles, in the user's language.
QString attention() {
    return CKorvelDoc::MsgAttention();
}
QString secure() {
    return QCoreApplication::translate("CKorvelDoc", "Secure");
}

void tell(const QString& text, const QString& title, unsigned icon = 0) {
    platform::MessageBox(text, title, platform::MB_OK | icon);
}

// Only the Yes button counts as yes; closing the box in another way is a no.
bool askYes(const QString& text, const QString& title) {
    return platform::MessageBox(text, title, platform::MB_YESNO | platform::MB_ICONQUESTION) ==
           platform::IDYES;
}

} // namespace

QString CKorvelDoc::MsgDuplicate() {
    return tr("Requested node already exists!");
}

QString CKorvelDoc::MsgAbsent() {
    return tr("Requested node doesn't exist: u wanna insert it?");
}

QString CKorvelDoc::MsgFound() {
    return tr("Requested node exists: u wanna see it as the root ?");
}

QString CKorvelDoc::MsgSuccess() {
    return tr("Success");
}

QString CKorvelDoc::MsgAttention() {
    return tr("Atention");
}

QString CKorvelDoc::MsgKeyHeapFull() {
    return tr("The page heap has no room for this key: it was not inserted.");
}

QString CKorvelDoc::MsgRandomHeapFull(unsigned refused) {
    return tr("The page heap ran out of room: %1 of the keys drawn were not inserted.")
        .arg(refused);
}

QString CKorvelDoc::MsgTreeLocked() {
    return tr("This tree is locked: unlock it to insert or extract keys.");
}

// ---------------------------------------------------------------------------------------------
// Routing

// Insert, Extract and Search need the working node, which only a failed new document lacks.
const CommandEntry<CKorvelDoc> CKorvelDoc::kCommands[] = {
    {cmd::ID_BTREE_INSERT,
     [](CKorvelDoc& d) {
         if (d.m_pNod) d.OnBtreeInsert();
     }},
    {cmd::ID_BTREE_EXTRACT,
     [](CKorvelDoc& d) {
         if (d.m_pNod) d.OnBtreeExtract();
     }},
    {cmd::ID_BTREE_SEARCH,
     [](CKorvelDoc& d) {
         if (d.m_pNod) d.OnBtreeSearch();
     }},
    {cmd::ID_BTREE_PROPERTIES, [](CKorvelDoc& d) { d.OnBtreeProperties(); }},
    {cmd::ID_WALK_UP, [](CKorvelDoc& d) { d.OnWalk(cmd::ID_WALK_UP); }},
    {cmd::ID_WALK_RIGHT, [](CKorvelDoc& d) { d.OnWalk(cmd::ID_WALK_RIGHT); }},
    {cmd::ID_WALK_LEFT, [](CKorvelDoc& d) { d.OnWalk(cmd::ID_WALK_LEFT); }},
    {cmd::ID_WALK_DOWN, [](CKorvelDoc& d) { d.OnWalk(cmd::ID_WALK_DOWN); }},
    {cmd::ID_DRAW_REDRAW, [](CKorvelDoc& d) { d.OnWalk(cmd::ID_DRAW_REDRAW); }},
    {cmd::ID_DRAW_ROOT, [](CKorvelDoc& d) { d.OnDrawRoot(); }},
    {cmd::ID_BTREE_LOCK, [](CKorvelDoc& d) { d.OnBtreeLock(); },
     [](CKorvelDoc& d, CCmdUI& ui) { d.OnUpdateBtreeLock(ui); }},
    {cmd::ID_EDIT_UNDO, [](CKorvelDoc& d) { d.OnEditUndo(); },
     [](CKorvelDoc& d, CCmdUI& ui) { d.OnUpdateEditUndo(ui); }},
    {cmd::ID_EDIT_REDO, [](CKorvelDoc& d) { d.OnEditRedo(); },
     [](CKorvelDoc& d, CCmdUI& ui) { d.OnUpdateEditRedo(ui); }},
    {cmd::ID_EDIT_REDO_SECOND_KEY, [](CKorvelDoc& d) { d.OnEditRedo(); },
     [](CKorvelDoc& d, CCmdUI& ui) { d.OnUpdateEditRedo(ui, false); }},
};

// A lockstep (a twin) takes the commands it applies to both its trees before the table does.
bool CKorvelDoc::OnCmdMsg(int id) {
    if (lockstep_ && lockstep_->OnCmdMsg(id)) return true;
    return RunCommand<CKorvelDoc>(*this, kCommands, id);
}

bool CKorvelDoc::OnUpdateCmdUI(CCmdUI& ui) {
    if (lockstep_ && lockstep_->OnUpdateCmdUI(ui)) return true;
    return UpdateCommand<CKorvelDoc>(*this, kCommands, ui);
}

// ---------------------------------------------------------------------------------------------
// Changes of the keys

// The change begun by the command (if it changed keys) is recorded before the views look.
void CKorvelDoc::finishChange() {
    recordChange();
    SetModifiedFlag(true);
    m_pTree->RootLevel(); // a modification leaves the level cursor nowhere
    UpdateAllViews(nullptr);
}

// Returns 1 once the user has been told, 0 when the command may go on. Insert and Extract ask it
// before they open an editor. Search does not, as it only reads; the insertion it may offer is
// checked in OnBtreeInsert.
int CKorvelDoc::refuseWhileLocked() {
    if (!m_pTree->IsLocked()) return 0;
    tell(MsgTreeLocked(), secure(), platform::MB_ICONEXCLAMATION);
    return 1;
}

// Takes over `key` whatever the result: it ends up in the tree or is deleted here, so the caller
// must not touch it after a refusal.
CKorvelTree::InsertResult CKorvelDoc::insertCopy(CNod* key) {
    CKorvelTree::InsertResult result;
    {
        // The inner block ends the watch right after the insertion, before the key may be deleted
        // below.
        const OperationWatch watch(this, *m_pTree, TreeOp::insert, *key);
        result = m_pTree->InsertKey(key);
    }
    if (result == CKorvelTree::inserted)
        m_pHistory->Note(*key); // the tree's from here on
    else
        delete key;
    return result;
}

void CKorvelDoc::OnBtreeInsert() {
    // Extract and Search set m_bAsk to 0 to have the working node inserted as it stands. Reading
    // it and setting it back at once limits that to a single call, even if the lock refuses it.
    const int ask = m_bAsk;
    m_bAsk = 1; // every Insert leaves it so, whichever way it ends
    if (refuseWhileLocked()) return;
    // With `ask` 0 the Shift key is ignored, so holding it while answering the question does not
    // start a random run.
    const bool random = ask && platform::IsShiftDown();
    m_pHistory->Begin({TreeOp::insert, random ? history::Origin::random : history::Origin::typed});
    if (random) {
        insertRandomRun();
        return;
    }
    if (ask && !m_pNod->Edit()) return;
    insertWorkingNode();
}

void CKorvelDoc::insertWorkingNode() {
    // The tree keeps the node it is given, so it gets a copy and m_pNod stays free for the next
    // command.
    CNod* copy = m_pNod->Clone();
    if (!copy) {
        tell(tr("Not enough memory!"), attention());
        return;
    }
    m_pHistory->NoteDrawn();
    switch (insertCopy(copy)) {
    // Only this case records the change, marks the document modified and refreshes the views; the
    // refusals just tell the user.
    case CKorvelTree::inserted:
        finishChange();
        break;
    case CKorvelTree::duplicate:
        tell(MsgDuplicate(), attention());
        break;
    case CKorvelTree::heapFull:
        tell(MsgKeyHeapFull(), attention(), platform::MB_ICONEXCLAMATION);
        break;
    case CKorvelTree::noMemory:
        tell(tr("Not enough memory!"), attention());
        break;
    }
}

void CKorvelDoc::insertRandomRun() {
    if (!m_pNod->AskRandom()) return;
    unsigned heapRefused = 0;
    insertDrawn(*m_pNod, &heapRefused);
    // The views are brought up to date before the message about refused keys opens.
    finishChange();
    if (heapRefused != 0)
        tell(MsgRandomHeapFull(heapRefused), attention(), platform::MB_ICONEXCLAMATION);
}

// Duplicates are skipped without a word. Once memory runs out the run only draws its remaining
// values; keys the page heap had no room for are counted.
CKorvelDoc::ScriptOutcome CKorvelDoc::insertDrawn(CNod& drawer, unsigned* heapRefused) {
    // Each value drawn adds to exactly one of the two counts. Drawing 5, 7, 5 into an empty tree
    // with room for them gives changed 2 and refused 1, and *heapRefused stays as it was, since
    // the second 5 is a duplicate.
    ScriptOutcome outcome;
    bool copying = true;
    while (drawer.NextRandom()) {
        m_pHistory->NoteDrawn();
        if (!copying) {
            m_pHistory->NoteRefused();
            ++outcome.refused;
            continue;
        }
        CNod* copy = drawer.Clone();
        // A failed Clone is treated like a tree without memory, and insertCopy is not called with
        // null.
        const CKorvelTree::InsertResult result = copy ? insertCopy(copy) : CKorvelTree::noMemory;
        if (result == CKorvelTree::inserted) {
            ++outcome.changed;
            continue;
        }
        ++outcome.refused;
        if (result == CKorvelTree::noMemory) {
            copying = false;
            m_pHistory->NoteRefused();
        } else if (result == CKorvelTree::heapFull) {
            // The count is added to and not reset, so the caller passes a valid pointer to a value
            // it has set to 0.
            ++*heapRefused;
            m_pHistory->NoteRefused();
        }
    }
    return outcome;
}

void CKorvelDoc::OnBtreeExtract() {
    if (refuseWhileLocked()) return;
    if (platform::IsShiftDown()) {
        m_pHistory->Begin({TreeOp::extract, history::Origin::random});
        extractRandomRun();
        return;
    }
    if (!m_pNod->Edit()) return;
    // The record begins only after the editor was accepted, so giving up the edit starts none.
    m_pHistory->Begin({TreeOp::extract, history::Origin::typed});
    // The watch lives to the end of this if statement: finishChange still runs within it, but it
    // is gone before the question below is asked.
    if (OperationWatch watch(this, *m_pTree, TreeOp::extract, *m_pNod);
        m_pTree->Extract(*m_pNod)) {
        m_pHistory->NoteDrawn();
        m_pHistory->Note(*m_pNod);
        finishChange();
        return;
    }
    if (askYes(MsgAbsent(), attention())) {
        m_bAsk = 0; // the value just entered, without the editor
        // OnBtreeInsert begins a record of its own, so the key goes into the history as a typed
        // insertion and not as the extraction begun above.
        OnBtreeInsert();
        return;
    }
    finishChange(); // No too brings the level cursor back to the root
}

void CKorvelDoc::extractRandomRun() {
    if (!m_pNod->AskRandom()) return;
    while (m_pNod->NextRandom()) {
        m_pHistory->NoteDrawn();
        // Each value gets its own watch, which ends with the loop's turn, before NextRandom
        // changes the working node again.
        const OperationWatch watch(this, *m_pTree, TreeOp::extract, *m_pNod);
        if (m_pTree->Extract(*m_pNod)) m_pHistory->Note(*m_pNod); // absent values: passed over
    }
    finishChange();
}

// ---------------------------------------------------------------------------------------------
// Exploring

void CKorvelDoc::OnBtreeSearch() {
    if (!m_pNod->Edit()) return;
    int found = 0;
    {
        // The block closes the watch before any message box opens. No history record is begun, as
        // a search changes no keys.
        const OperationWatch watch(this, *m_pTree, TreeOp::search, *m_pNod);
        found = m_pTree->Search(*m_pNod);
    }
    // Set after every search, so a miss clears the key that an earlier search found.
    setFoundKey(found ? m_pNod : nullptr);
    if (found) {
        if (askYes(MsgFound(), MsgSuccess())) {
            m_pTree->RootLevel();
            m_pTree->Locate(m_pNod); // the level cursor on the page holding the key
            UpdateAllViews(nullptr);
        }
        return;
    }
    if (askYes(MsgAbsent(), attention())) {
        m_bAsk = 0;
        OnBtreeInsert();
    }
}

void CKorvelDoc::OnWalk(int id) {
    // This test comes before the switch, so on an empty tree even Redraw does nothing.
    if (m_pTree->Card() == 0) return;
    int moved = 0;
    switch (id) {
    case cmd::ID_WALK_UP:
        moved = m_pTree->PrevLevel();
        break;
    case cmd::ID_WALK_RIGHT:
        moved = m_pTree->NextPage();
        break;
    case cmd::ID_WALK_LEFT:
        moved = m_pTree->PrevPage();
        break;
    case cmd::ID_WALK_DOWN:
        moved = m_pTree->NextLevel();
        break;
    case cmd::ID_DRAW_REDRAW:
        // Redraw moves no cursor, so it updates the views itself and returns; the other cases
        // repaint only if the cursor moved, and a step that cannot be made costs no repaint.
        UpdateAllViews(nullptr);
        emit redrawRequested();
        return;
    default:
        return;
    }
    if (moved) UpdateAllViews(nullptr);
}

void CKorvelDoc::OnDrawRoot() {
    m_pTree->RootLevel();
    UpdateAllViews(nullptr);
}

void CKorvelDoc::OnBtreeProperties() {
    CPropertiesDlg dlg;
    dlg.Fill(*this);
    dlg.DoModal();
}

// ---------------------------------------------------------------------------------------------
// Lock

void CKorvelDoc::OnUpdateBtreeLock(CCmdUI& ui) {
    // The text names what the command will do next, not the present state; the part after the tab
    // is the shortcut.
    ui.SetText(m_pTree->IsLocked() ? tr("Un&lock\tTab") : tr("&Lock\tTab"));
    ui.Enable(true);
}

void CKorvelDoc::OnBtreeLock() {
    CPasswordDlg dlg;
    // OK and Esc alike go on; Esc reads nothing back, so its key is empty.
    dlg.DoModal();
    if (!m_pTree->IsLocked()) {
        // If Lock fails the command ends here, before a key is stored, so m_strPassword changes
        // only once the tree is locked.
        if (!m_pTree->Lock()) return;
        m_strPassword = dlg.m_strKey;
        tell(tr("This tree is now locked!"), secure());
        return;
    }
    // A key that differs leaves both the lock and the stored key as they are, so the user can try
    // again.
    if (dlg.m_strKey != m_strPassword) {
        tell(tr("Password missmatch!"), tr("Buff"));
        return;
    }
    m_pTree->Unlock();
    m_strPassword.clear(); // the key is needed no longer
}

// Keeps a copy, so the found key survives the next edit of the working node. Null clears it, and
// the signal is sent in both cases.
void CKorvelDoc::setFoundKey(const CNod* key) {
    m_pFoundNod.reset(key ? key->Clone() : nullptr);
    emit foundKeyChanged();
}
