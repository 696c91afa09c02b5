// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/korvel_doc.h"

#include "document/heap_dlg.h"
#include "document/korvel_tree.h"
#include "document/tree_check.h"
#include "history/tree_history.h"
#include "document/tree_type_dlg.h"
#include "forms/tree_forms.h"
#include "nodes/key_types.h"
#include "nodes/nod.h"
#include "nodes/nod_factory.h"
#include "platform/archive.h"
#include "platform/seam.h"

#include <QCoreApplication>

CKorvelTree* g_pCopySource = nullptr;

const CRuntimeClass CKorvelDoc::classCKorvelDoc = {"CKorvelDoc", CObject::kNoSchema,
                                                   &CreateObjectOf<CKorvelDoc>};

namespace {

QString msgNoMemory() {
    return QCoreApplication::translate("CKorvelDoc", "Not enough memory!");
}

void reportNoMemory() {
    platform::MessageBox(msgNoMemory(), CKorvelDoc::MsgAttention(),
                         platform::MB_OK);
}

QString msgHeapTableFull() {
    return QObject::tr("No new page heap can be prepared: all %1 heaps are in use.\n"
                       "Use the current heap, or close some cursor trees first.")
        .arg(HeapPag::MaxHeaps);
}

} // namespace

CKorvelDoc::CKorvelDoc()
    : m_pTree(new CKorvelTree), m_pHistory(std::make_unique<history::TreeHistory>(*m_pTree)) {
    tree_check::CheckAfterEveryChange(*this);
}

CKorvelDoc::~CKorvelDoc() {
    delete m_pNod;
    delete m_pSavedNode;
    // Reset by hand: as a member it would otherwise be destroyed only after this body, when the
    // tree it was built on is gone.
    m_pHistory.reset(); // its keys are copies of its own
    // The engine keeps a locked tree's keys and pages when destroying it; the lock lives only as
    // long as its document.
    if (m_pTree->IsLocked()) m_pTree->Unlock();
    delete m_pTree;
}

QString CKorvelDoc::MsgHeapFull(unsigned keys, unsigned cells, unsigned freeCells) {
    return tr("The page heap has no room for all the keys of this tree.\n"
              "Its %1 keys need at least %2 cells; the heap had %3 free.")
        .arg(keys)
        .arg(cells)
        .arg(freeCells);
}

QString CKorvelDoc::MsgWontReopen(unsigned keys) {
    return tr("A new page heap of %1 cells cannot hold the %2 keys of this tree: the file "
              "would not open again.\nSave it anyway?")
        .arg(HeapPag::DefaultCells)
        .arg(keys);
}

QString CKorvelDoc::MsgTooLarge(unsigned keys) {
    return tr("The file is longer than the %1 keys it announces: it is damaged.").arg(keys);
}

bool CKorvelDoc::OnSaveDocument(const QString& path) {
    if (m_pTree->Form() != formClassic && !m_pTree->TakePagesToWrite()) {
        reportNoMemory();
        return false;
    }
    if (!m_pTree->ReopensInFreshHeap() &&
        platform::MessageBox(MsgWontReopen(m_pTree->Card()), platform::AppTitle(),
                             platform::MB_YESNO | platform::MB_ICONEXCLAMATION) != platform::IDYES)
        return false;
    if (!CDocument::OnSaveDocument(path)) return false;
    m_pHistory->MarkSaved(); // the history's saved point follows the file
    emit historyChanged();
    return true;
}

// ---------------------------------------------------------------------------------------------
// New

bool CKorvelDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument()) return false;
    // A copy is modified from the start: no point of its history is saved.
    const bool copy = g_pCopySource != nullptr;
    if (!(copy ? copySource(*g_pCopySource) : chooseNewTree())) return false;
    // Needed for a copy, which has had no restart yet; a chosen tree was already given its history
    // by NewTree.
    restartHistory(!copy);
    return true;
}

bool CKorvelDoc::copySource(CKorvelTree& source) {
    if (source.Type() == kCursors && !CheckHeap(source.Ord())) return false;
    // Assign gives no cause, so the message is chosen by type: a cursor tree takes its pages from
    // the page heap, a pointer tree from ordinary memory.
    if (!m_pTree->Assign(source)) {
        if (source.Type() == kCursors)
            ReportError(tr("The page heap has no room for a copy of this tree."));
        else
            reportNoMemory();
        return false;
    }
    m_pTree->RootLevel();
    m_pNod = CreateNod(m_pTree->m_nNodType);
    if (!m_pNod) {
        reportNoMemory();
        return false;
    }
    SetModifiedFlag(true);
    return true;
}

bool CKorvelDoc::chooseNewTree() {
    long long order = 0;
    // Shown again until the order text starts with a usable number; "-3", "0" and "abc" are not.
    // A form's own least (a minimum degree of 1) is said before the dialog comes again.
    for (;;) {
        if (g_dlgTreeType.DoModal() != platform::IDOK) return false;
        order = LeadingNumber(g_dlgTreeType.m_strOrder);
        if (order <= 0 || order > ZALT::MaxOrder) continue;
        const forms::TreeForm& form = *forms::FormOf(g_dlgTreeType.m_nForm);
        if (order >= form.leastParameter) break;
        ReportError(MsgParameterTooSmall(form.form));
    }
    return NewTree(static_cast<unsigned>(order), g_dlgTreeType.m_nImpl, g_dlgTreeType.m_nNodType,
                   g_dlgTreeType.m_nForm) != 0;
}

QString CKorvelDoc::MsgParameterTooSmall(int form) {
    const forms::TreeForm* row = forms::FormOf(form);
    if (!row) return QString();
    return tr("A %1 needs a %2 of at least %3.")
        .arg(QCoreApplication::translate("forms", row->title),
             QCoreApplication::translate("forms", row->parameter))
        .arg(row->leastParameter);
}

int CKorvelDoc::NewTree(unsigned order, int impl, int nodType, int form) {
    const forms::TreeForm* row = forms::FormOf(form);
    if (order == 0 || order > ZALT::MaxOrder || !nodes::KeyTypeOf(nodType) || !row ||
        order < row->leastParameter)
        return 0;
    // The other forms live in the pointer store only.
    const int type = impl == kCursors && row->cursors ? kCursors : kPointers;
    if (type == kCursors && !CheckHeap(order)) return 0;
    if (!m_pTree->SettleToBe(order, type, form)) {
        reportNoMemory();
        return 0;
    }
    m_pTree->m_nNodType = nodType;
    m_pNod = CreateNod(nodType);
    if (!m_pNod) {
        reportNoMemory();
        return 0;
    }
    restartHistory(true);
    return 1;
}

// ---------------------------------------------------------------------------------------------
// The page heap of a new cursor tree

int CKorvelDoc::CheckHeap(unsigned order) {
    if (HeapPag::CurrentHeap() == HeapPag::NoHeap) {
        if (HeapPag::PrepareHeap(HeapPag::DefaultCells)) return 1;
        reportNoMemory();
        return 0;
    }
    // Each pass builds a new dialog with the free page count worked out again for this order. The
    // loop ends on Cancel, on use of the current heap, or once a new heap is ready; a failed
    // "&New" tells the user and asks again.
    for (;;) {
        CHeapDlg dlg;
        dlg.m_strFree = QString::number(HeapPag::NoFreeNodes(order));
        const int answer = dlg.DoModal();
        if (answer == platform::IDCANCEL) return 0;
        if (answer != CHeapDlg::IDNEW) return 1; // "&Current" or any other result
        if (prepareNewHeap()) return 1;
    }
}

bool CKorvelDoc::prepareNewHeap() {
    if (HeapPag::PrepareHeap(HeapPag::DefaultCells)) return true;
    // Heap indexes end at MaxHeaps - 1, so a current heap at that index means the table is full;
    // otherwise the failure is put down to memory.
    if (HeapPag::CurrentHeap() + 1 >= HeapPag::MaxHeaps)
        ReportError(msgHeapTableFull());
    else
        reportNoMemory();
    return false;
}

// ---------------------------------------------------------------------------------------------
// Reading and writing

void CKorvelDoc::Serialize(CArchive& ar) {
    if (ar.IsStoring())
        storeFile(ar);
    else
        loadFile(ar);
}

void CKorvelDoc::storeFile(CArchive& ar) {
    // A classic tree's form code is 0: its file is as it always was.
    const std::uint32_t formCode = forms::FormOf(m_pTree->Form())->fileCode << kFormCodeShift;
    ar << (static_cast<std::uint32_t>(m_pTree->m_nNodType) | formCode)
       << static_cast<std::uint32_t>(m_pTree->Ord()) << static_cast<std::uint32_t>(m_pTree->Type());
    m_pTree->Serialize(ar);
    UpdateAllViews(nullptr);
}

void CKorvelDoc::loadFile(CArchive& ar) {
    std::uint32_t nodType = 0;
    std::uint32_t order = 0;
    std::uint32_t type = 0;
    ar >> nodType >> order >> type;
    const int form = formOfHeader(nodType, order, type);
    nodType &= kNodTypeMask;
    m_pTree->m_nNodType = static_cast<int>(nodType);
    if (type == kCursors) {
        // Cancel asks again: a cursor tree opens only on a heap the user agreed to.
        while (!CheckHeap(order))
            if (HeapPag::CurrentHeap() == HeapPag::NoHeap) FailLoad(QString()); // reported
    }
    delete m_pNod;
    m_pNod = CreateNod(m_pTree->m_nNodType);
    if (!m_pNod) FailLoad(msgNoMemory());
    m_pTree->ExpectSection(order, static_cast<int>(type), form);
    m_pTree->Serialize(ar);
    switch (m_pTree->LastReadStatus()) {
    case CKorvelTree::readComplete:
        break;
    case CKorvelTree::readHeapFull: {
        const CKorvelTree::HeapShortfall& need = m_pTree->LastShortfall();
        FailLoad(MsgHeapFull(need.keys, need.cells, need.freeCells));
    }
    case CKorvelTree::readTooLarge:
        FailLoad(MsgTooLarge(m_pTree->LastShortfall().keys));
    case CKorvelTree::readNoMemory:
        FailLoad(msgNoMemory());
    case CKorvelTree::readBadFormat:
        FailLoad(CArchiveException::ErrorMessage());
    }
    // The tree section repeats the order and type; a file in which they differ is damaged.
    if (m_pTree->Ord() != order || m_pTree->Type() != static_cast<int>(type) ||
        m_pTree->Form() != form)
        FailLoad(CArchiveException::ErrorMessage());
    restartHistory(true);
    UpdateAllViews(nullptr);
}

// The form the leading values name, or the load fails as a damaged file: a node-type code
// without a row, a form code without one (bits 8 to 15), an order of 0 or beyond
// ZALT::MaxOrder or below the form's least, a form the cursor store cannot hold.
int CKorvelDoc::formOfHeader(std::uint32_t nodType, std::uint32_t order, std::uint32_t type) {
    const forms::TreeForm* form = forms::FormOfFileCode(nodType >> kFormCodeShift);
    // A code above INT_MAX would turn negative and has no row either.
    const int code = static_cast<int>(nodType & kNodTypeMask);
    if (!form || !nodes::KeyTypeOf(code) || order < form->leastParameter ||
        order > ZALT::MaxOrder || (type == kCursors && !form->cursors))
        FailLoad(CArchiveException::ErrorMessage());
    return form->form;
}
