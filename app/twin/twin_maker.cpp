// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "twin/twin_maker.h"

#include "document/korvel_doc.h"
#include "nodes/nod.h"
#include "platform/doc_manager.h"
#include "twin/twin_store.h"
#include "twin/twin_words.h"

#include <vector>

namespace twin {

namespace {

// The source's keys in ascending order (still the source tree's).
std::vector<const CNod*> ascendingKeys(const CKorvelTree& tree) {
    tagShape shape;
    std::vector<const NodZALT*> keys;
    std::vector<const CNod*> ascending;
    if (!tree.GetShape(shape, &keys)) return ascending;
    for (const NodZALT* key : keys)
        ascending.push_back(static_cast<const CNod*>(key));
    return ascending;
}

} // namespace

MadeTwin MakeTwin(CDocManager& docs, CKorvelDoc& source, const TwinStore& store) {
    const CKorvelTree& tree = *source.m_pTree;
    const std::vector<const CNod*> keys = ascendingKeys(tree);
    std::vector<CKorvelTree::InsertResult> results;
    MadeTwin made;
    CDocument* doc = docs.OpenNewDocument([&](CDocument& fresh) {
        auto& half = static_cast<CKorvelDoc&>(fresh);
        return fresh.CDocument::OnNewDocument() &&
               half.NewTreeOf(TwinParameter(tree, store), store.impl, tree.m_nNodType, store.form, keys,
                              &results) != 0;
    });
    made.doc = static_cast<CKorvelDoc*>(doc);
    // Only room can refuse them: the source's keys are distinct.
    if (made.doc) made.note = RoomRefusals(*made.doc, results, false).join(u'\n');
    return made;
}

} // namespace twin
