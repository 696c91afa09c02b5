#include "twin/twin_maker.h"

#include "document/korvel_doc.h"
#include "nodes/nod.h"
#include "platform/doc_manager.h"
#include "twin/twin_store.h"
#include "twin/twin_words.h"

#include <algorithm>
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

// What the new tree refused of the source's keys: only room can refuse them, they are distinct.
QString refusals(const CKorvelDoc& twin, const std::vector<CKorvelTree::InsertResult>& results) {
    QStringList lines;
    for (CKorvelTree::InsertResult why : {CKorvelTree::heapFull, CKorvelTree::noMemory}) {
        const auto refused = std::count(results.begin(), results.end(), why);
        if (refused > 0)
            lines << KeysLeftOut(twin, unsigned(refused), unsigned(results.size()), why);
    }
    return lines.join(u'\n');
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
               half.NewTreeOf(tree.Ord(), store.impl, tree.m_nNodType, store.form, keys,
                              &results) != 0;
    });
    made.doc = static_cast<CKorvelDoc*>(doc);
    if (made.doc) made.note = refusals(*made.doc, results);
    return made;
}

} // namespace twin
