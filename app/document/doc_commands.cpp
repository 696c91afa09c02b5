// The document's commands: insert, extract and search a key, their random runs, the level
// cursor's moves, Root, Redraw, Lock and Properties.
#include "document/korvel_doc.h"

#include "document/korvel_tree.h"
#include "document/operation_watch.h"
#include "document/password_dlg.h"
#include "document/properties_dlg.h"
#include "nodes/nod.h"
#include "platform/seam.h"

namespace {

const QString kAttention = QStringLiteral("Atention");
const QString kSecure = QStringLiteral("Secure");

void tell(const QString& text, const QString& title, unsigned icon = 0) {
    platform::MessageBox(text, title, platform::MB_OK | icon);
}

bool askYes(const QString& text, const QString& title) {
    return platform::MessageBox(text, title, platform::MB_YESNO | platform::MB_ICONQUESTION) ==
           platform::IDYES;
}

QString msgAbsent() {
    return QStringLiteral("Requested node doesn't exist: u wanna insert it?");
}

// Whether `tree` holds a key equal to `key`, leaving its counters as they were.
bool holdsQuietly(CKorvelTree& tree, NodZALT& key) {
    tagStatus saved{};
    tree.GetStatus(&saved);
    const int found = tree.Search(key);
    tree.SetStatus(&saved);
    return found != 0;
}

} // namespace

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

bool CKorvelDoc::OnCmdMsg(int id) {
    switch (id) {
    case cmd::ID_BTREE_INSERT:
        if (m_pNod) OnBtreeInsert();
        return true;
    case cmd::ID_BTREE_EXTRACT:
        if (m_pNod) OnBtreeExtract();
        return true;
    case cmd::ID_BTREE_SEARCH:
        if (m_pNod) OnBtreeSearch();
        return true;
    case cmd::ID_BTREE_PROPERTIES:
        OnBtreeProperties();
        return true;
    case cmd::ID_WALK_UP:
    case cmd::ID_WALK_RIGHT:
    case cmd::ID_WALK_LEFT:
    case cmd::ID_WALK_DOWN:
    case cmd::ID_DRAW_REDRAW:
        OnWalk(id);
        return true;
    case cmd::ID_DRAW_ROOT:
        OnDrawRoot();
        return true;
    case cmd::ID_BTREE_LOCK:
        OnBtreeLock();
        return true;
    default:
        return false;
    }
}

bool CKorvelDoc::OnUpdateCmdUI(CCmdUI& ui) {
    switch (ui.m_nID) {
    case cmd::ID_BTREE_LOCK:
        OnUpdateBtreeLock(ui);
        return true;
    case cmd::ID_BTREE_INSERT:
    case cmd::ID_BTREE_EXTRACT:
    case cmd::ID_BTREE_SEARCH:
    case cmd::ID_BTREE_PROPERTIES:
    case cmd::ID_WALK_UP:
    case cmd::ID_WALK_RIGHT:
    case cmd::ID_WALK_LEFT:
    case cmd::ID_WALK_DOWN:
    case cmd::ID_DRAW_REDRAW:
    case cmd::ID_DRAW_ROOT:
        ui.Enable(true);
        return true;
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------------------------
// Changes of the keys

void CKorvelDoc::finishChange() {
    SetModifiedFlag(true);
    m_pTree->RootLevel(); // a modification leaves the level cursor nowhere
    UpdateAllViews(nullptr);
}

int CKorvelDoc::refuseWhileLocked() {
    if (!m_pTree->IsLocked()) return 0;
    tell(MsgTreeLocked(), kSecure, platform::MB_ICONEXCLAMATION);
    return 1;
}

int CKorvelDoc::insertCopy(CNod* key, Refusal& why) {
    if (COperationWatch watch(this, *m_pTree, WatchedOp::insert, *key); m_pTree->Insert(key))
        return 1; // the tree's from here on
    // An unlocked tree refuses a key only when it holds an equal one or room ran out: cells of
    // the tree's page heap for cursors, memory for pointers. The heap need not be the current
    // one, so the tree itself is asked.
    if (holdsQuietly(*m_pTree, *key))
        why = Refusal::duplicate;
    else
        why = m_pTree->Type() == 0 ? Refusal::heapFull : Refusal::noMemory;
    delete key;
    return 0;
}

void CKorvelDoc::OnBtreeInsert() {
    const int ask = m_bAsk;
    m_bAsk = 1; // every Insert leaves it so, whichever way it ends
    if (refuseWhileLocked()) return;
    if (ask && platform::IsShiftDown()) {
        insertRandomRun();
        return;
    }
    if (ask && !m_pNod->Edit()) return;
    insertWorkingNode();
}

void CKorvelDoc::insertWorkingNode() {
    CNod* copy = m_pNod->Clone();
    if (!copy) {
        tell(QStringLiteral("Not enough memory!"), kAttention);
        return;
    }
    Refusal why = Refusal::duplicate;
    if (insertCopy(copy, why)) {
        finishChange();
        return;
    }
    switch (why) {
    case Refusal::duplicate:
        tell(QStringLiteral("Requested node already exists!"), kAttention);
        break;
    case Refusal::heapFull:
        tell(MsgKeyHeapFull(), kAttention, platform::MB_ICONEXCLAMATION);
        break;
    case Refusal::noMemory:
        tell(QStringLiteral("Not enough memory!"), kAttention);
        break;
    }
}

// Duplicates are skipped without a word. Once memory runs out the run only draws its remaining
// values; keys the page heap had no room for are counted and reported at the end.
void CKorvelDoc::insertRandomRun() {
    if (!m_pNod->AskRandom()) return;
    bool copying = true;
    unsigned heapRefused = 0;
    while (m_pNod->NextRandom()) {
        if (!copying) continue;
        CNod* copy = m_pNod->Clone();
        Refusal why = Refusal::duplicate;
        if (!copy || (!insertCopy(copy, why) && why == Refusal::noMemory))
            copying = false;
        else if (why == Refusal::heapFull)
            ++heapRefused;
    }
    finishChange();
    if (heapRefused != 0)
        tell(MsgRandomHeapFull(heapRefused), kAttention, platform::MB_ICONEXCLAMATION);
}

void CKorvelDoc::OnBtreeExtract() {
    if (refuseWhileLocked()) return;
    if (platform::IsShiftDown()) {
        extractRandomRun();
        return;
    }
    if (!m_pNod->Edit()) return;
    if (COperationWatch watch(this, *m_pTree, WatchedOp::extract, *m_pNod);
        m_pTree->Extract(*m_pNod)) {
        finishChange();
        return;
    }
    if (askYes(msgAbsent(), kAttention)) {
        m_bAsk = 0; // the value just entered, without the editor
        OnBtreeInsert();
        return;
    }
    finishChange(); // No too brings the level cursor back to the root
}

void CKorvelDoc::extractRandomRun() {
    if (!m_pNod->AskRandom()) return;
    while (m_pNod->NextRandom()) {
        COperationWatch watch(this, *m_pTree, WatchedOp::extract, *m_pNod);
        m_pTree->Extract(*m_pNod); // values that are not there are passed over
    }
    finishChange();
}

// ---------------------------------------------------------------------------------------------
// Exploring

void CKorvelDoc::OnBtreeSearch() {
    if (!m_pNod->Edit()) return;
    int found = 0;
    {
        const COperationWatch watch(this, *m_pTree, WatchedOp::search, *m_pNod);
        found = m_pTree->Search(*m_pNod);
    }
    if (found) {
        if (askYes(QStringLiteral("Requested node exists: u wanna see it as the root ?"),
                   QStringLiteral("Success"))) {
            m_pTree->RootLevel();
            m_pTree->Locate(m_pNod); // the level cursor on the page holding the key
            UpdateAllViews(nullptr);
        }
        return;
    }
    if (askYes(msgAbsent(), kAttention)) {
        m_bAsk = 0;
        OnBtreeInsert();
    }
}

void CKorvelDoc::OnWalk(int id) {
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
    ui.SetText(m_pTree->IsLocked() ? QStringLiteral("Un&lock\tTab") : QStringLiteral("&Lock\tTab"));
    ui.Enable(true);
}

void CKorvelDoc::OnBtreeLock() {
    CPasswordDlg dlg;
    // OK and Esc alike go on; Esc reads nothing back, so its key is empty.
    dlg.DoModal();
    if (!m_pTree->IsLocked()) {
        if (!m_pTree->Lock()) return;
        m_strPassword = dlg.m_strKey;
        tell(QStringLiteral("This tree is now locked!"), kSecure);
        return;
    }
    if (dlg.m_strKey != m_strPassword) {
        tell(QStringLiteral("Password missmatch!"), QStringLiteral("Buff"));
        return;
    }
    m_pTree->Unlock();
    m_strPassword.clear(); // the key is needed no longer
}
