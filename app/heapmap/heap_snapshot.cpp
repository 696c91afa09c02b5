// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "heapmap/heap_snapshot.h"

#include "document/korvel_doc.h"
#include "document/korvel_tree.h"

namespace heapmap {

namespace {

// The caller must keep `index` within the table, since the entry is used unchecked. `named` and
// `shot.owners` grow together, so a tree's place in the list given to Look is also its index in
// `owners`.
HeapSnapshot snapshotOf(unsigned index, const std::vector<NamedTree>& trees) {
    HeapSnapshot shot;
    shot.index = index;
    shot.current = index == HeapPag::CurrentHeap();
    shot.heap = HeapTable[index];
    std::vector<const ZALT*> named;
    for (const NamedTree& t : trees) {
        // A document may have no tree, and a tree of another heap owns no cell here; both are left
        // out of the two lists alike.
        if (t.tree == nullptr || t.tree->PageHeap() != shot.heap) continue;
        HeapOwner& owner = shot.owners.emplace_back();
        owner.name = t.name;
        owner.pages = t.tree->NoPages();
        owner.keys = t.tree->Card();
        t.tree->PageChains(owner.chains);
        named.push_back(t.tree);
    }
    shot.heap->Look(shot.look, named.data(), unsigned(named.size()));
    return shot;
}

} // namespace

std::vector<std::uint32_t> HeapSnapshot::ChainOf(unsigned header) const {
    std::vector<std::uint32_t> chain;
    if (header >= look.cells.size() || look.cells[header].role != cellHeader) return chain;
    // Cell 0 ends a chain: links 5 to 6, 6 to 9 and 9 to 0 give 5, 6, 9. The length bound ends the
    // walk even if the links ran in a circle.
    for (unsigned c = header; c != 0 && chain.size() < look.cells.size(); c = look.cells[c].next)
        chain.push_back(c);
    return chain;
}

std::vector<HeapSnapshot> SnapshotHeaps(const std::vector<NamedTree>& trees) {
    std::vector<HeapSnapshot> heaps;
    const unsigned current = HeapPag::CurrentHeap();
    // Without this return the loop below would index a table that is null or has no current entry.
    if (HeapTable == nullptr || current == HeapPag::NoHeap) return heaps;
    for (unsigned i = 0; i <= current; ++i)
        heaps.push_back(snapshotOf(i, trees));
    return heaps;
}

std::vector<NamedTree> DocumentTrees(const QList<CDocument*>& docs) {
    std::vector<NamedTree> trees;
    for (CDocument* doc : docs)
        if (auto* korvelDoc = qobject_cast<CKorvelDoc*>(doc))
            trees.push_back({korvelDoc->GetTitle(), korvelDoc->m_pTree});
    return trees;
}

} // namespace heapmap
