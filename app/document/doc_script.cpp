// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Operations given as data instead of through the commands' dialogs (a lesson's lines): each is
// watched and recorded exactly as the command it stands for, so films, Undo and the History
// window see it as usual.
#include "document/korvel_doc.h"

#include "document/operation_watch.h"
#include "history/tree_history.h"
#include "nodes/nod.h"
#include "nodes/nod_factory.h"
#include "platform/crt_random.h"

CKorvelDoc::ScriptOutcome CKorvelDoc::InsertKeys(const std::vector<CNod*>& keys) {
    ScriptOutcome outcome;
    if ((outcome.locked = refuseWhileLocked())) return outcome;
    for (CNod* key : keys) {
        m_pHistory->Begin({TreeOp::insert, history::Origin::typed});
        m_pHistory->NoteDrawn();
        CNod* copy = key->Clone();
        if (copy && insertCopy(copy) == CKorvelTree::inserted) {
            ++outcome.changed;
            finishChange();
        } else {
            ++outcome.refused;
        }
    }
    return outcome;
}

CKorvelDoc::ScriptOutcome CKorvelDoc::ExtractKeys(const std::vector<CNod*>& keys) {
    ScriptOutcome outcome;
    if ((outcome.locked = refuseWhileLocked())) return outcome;
    for (CNod* key : keys) {
        m_pHistory->Begin({TreeOp::extract, history::Origin::typed});
        int extracted = 0;
        {
            const OperationWatch watch(this, *m_pTree, TreeOp::extract, *key);
            extracted = m_pTree->Extract(*key);
        }
        if (!extracted) {
            ++outcome.refused;
            continue;
        }
        m_pHistory->NoteDrawn();
        m_pHistory->Note(*key);
        ++outcome.changed;
        finishChange();
    }
    return outcome;
}

int CKorvelDoc::SearchKey(CNod& key) {
    int found = 0;
    {
        const OperationWatch watch(this, *m_pTree, TreeOp::search, key);
        found = m_pTree->Search(key);
    }
    setFoundKey(found ? &key : nullptr);
    return found;
}

CKorvelDoc::ScriptOutcome CKorvelDoc::InsertRandom(std::uint32_t count, unsigned seed) {
    ScriptOutcome outcome;
    if ((outcome.locked = refuseWhileLocked())) return outcome;
    // A node of its own, so that the limits the working node keeps from the user's runs stay out.
    const std::unique_ptr<CNod> drawer(CreateNod(m_pTree->m_nNodType));
    if (!drawer) return outcome;
    m_pHistory->Begin({TreeOp::insert, history::Origin::random});
    platform::Srand(seed);
    drawer->StartRandom(count);
    unsigned heapRefused = 0;
    outcome = insertDrawn(*drawer, &heapRefused);
    finishChange();
    return outcome;
}
