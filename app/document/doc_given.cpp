// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Keys given from outside the document's own dialogs: a twin draws or asks a key once and gives
// it to both its documents, each of which makes its own change of it, filmed as its commands'.
#include "document/korvel_doc.h"

#include "document/korvel_tree.h"
#include "document/operation_watch.h"
#include "history/tree_history.h"
#include "nodes/nod.h"

int CKorvelDoc::NewTreeOf(unsigned order, int impl, int nodType, int form,
                          std::span<const CNod* const> keys,
                          std::vector<CKorvelTree::InsertResult>* refused) {
    if (!NewTree(order, impl, nodType, form)) return 0;
    for (const CNod* key : keys) {
        CNod* copy = key->Clone();
        const CKorvelTree::InsertResult result =
            copy ? m_pTree->InsertKey(copy) : CKorvelTree::noMemory;
        if (result != CKorvelTree::inserted) delete copy; // the tree took none of it
        if (refused) refused->push_back(result);
    }
    m_pTree->RootLevel();
    restartHistory(false); // the start of its story, like a copy's: no point of it is saved
    SetModifiedFlag(true);
    return 1;
}

std::vector<CKorvelTree::InsertResult> CKorvelDoc::InsertGiven(std::span<CNod* const> keys,
                                                               history::Origin origin) {
    std::vector<CKorvelTree::InsertResult> results;
    m_pHistory->Begin({TreeOp::insert, origin});
    bool any = false;
    for (CNod* key : keys) {
        m_pHistory->NoteDrawn();
        CNod* copy = key->Clone();
        const CKorvelTree::InsertResult result = copy ? insertCopy(copy) : CKorvelTree::noMemory;
        if (result == CKorvelTree::heapFull || result == CKorvelTree::noMemory)
            m_pHistory->NoteRefused();
        any = any || result == CKorvelTree::inserted;
        results.push_back(result);
    }
    if (any || origin == history::Origin::random) finishChange();
    return results;
}

std::vector<bool> CKorvelDoc::ExtractGiven(std::span<CNod* const> keys, history::Origin origin) {
    std::vector<bool> results;
    m_pHistory->Begin({TreeOp::extract, origin});
    for (CNod* key : keys) {
        m_pHistory->NoteDrawn();
        int gone = 0;
        {
            const OperationWatch watch(this, *m_pTree, TreeOp::extract, *key);
            gone = m_pTree->Extract(*key);
        }
        if (gone) m_pHistory->Note(*key);
        results.push_back(gone != 0);
    }
    finishChange();
    return results;
}

int CKorvelDoc::SearchGiven(CNod& key) {
    int found = 0;
    {
        const OperationWatch watch(this, *m_pTree, TreeOp::search, key);
        found = m_pTree->Search(key);
    }
    setFoundKey(found ? &key : nullptr);
    return found;
}
