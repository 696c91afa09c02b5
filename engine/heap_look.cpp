// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: MIT

// The read-only look at a heap's cells: each cell's role, links and key, and the page chains of a
// cursor tree, for pictures and figures of a heap. Nothing here writes a cell; engine/heap.h draws
// the chains this reads. Every walk is bounded by the heap's capacity, so that a look never loops
// whatever it reads.
#include "curstore.h"
#include "heap.h"

#include <new>

namespace {

using Chains = std::vector<std::vector<std::uint32_t>>;

// Appends the chains of page a's subtree in pre-order, at most `levelsLeft` levels deep.
void appendChains(const HeapCell* cells, unsigned capacity, unsigned a, unsigned levelsLeft,
                  Chains& out) {
    if (a == 0 || a >= capacity || levelsLeft == 0) return;
    const std::size_t at = out.size();
    std::vector<std::uint32_t>& chain = out.emplace_back();
    for (unsigned c = a; c != 0 && c < capacity && chain.size() < capacity;
         c = HeapAccess::Link(cells[c].next))
        chain.push_back(c);
    // The children are the `child` words of the header and the key cells, in chain order; the
    // recursion appends to `out`, so the chain is read by index from here on.
    for (std::size_t k = 0; k < out[at].size(); ++k)
        appendChains(cells, capacity, cells[out[at][k]].child, levelsLeft - 1, out);
}

} // namespace

// --- the tree ------------------------------------------------------------------------------------

const HeapPag* ZALT::PageHeap() const {
    if (!bSettled || type != 0) return nullptr;
    return static_cast<const CurPagImpl*>(impl)->heap;
}

int ZALT::PageChains(Chains& out) const {
    out.clear();
    const HeapPag* heap = PageHeap();
    if (heap == nullptr) return 0;
    try {
        out.reserve(pages);
        appendChains(HeapAccess::Cells(*heap), heap->Capacity(),
                     static_cast<unsigned>(impl->root.cur), levels, out);
    } catch (const std::bad_alloc&) {
        out.clear();
        return 0;
    }
    return 1;
}

// --- the heap ------------------------------------------------------------------------------------

namespace {

// Every cell but cell 0 starts as taken, with its raw links; the free list and the trees then
// claim theirs.
void lookTaken(const HeapCell* cells, tagHeapLookZALT& out) {
    for (unsigned i = 1; i < out.capacity; ++i) {
        tagHeapCellZALT& cell = out.cells[i];
        cell.role = cellTaken;
        cell.next = HeapAccess::Link(cells[i].next);
        cell.child = cells[i].child;
    }
}

void lookFree(const HeapCell* cells, tagHeapLookZALT& out) {
    std::uint32_t place = 0;
    for (unsigned c = out.freehead; c != 0 && c < out.capacity; c = HeapAccess::Link(cells[c].next)) {
        tagHeapCellZALT& cell = out.cells[c];
        if (cell.role != cellTaken) break; // a circle: every cell of it is seen already
        cell.role = cellFree;
        cell.child = 0;
        cell.place = ++place;
    }
}

// The cells of `tree`'s pages become its headers and key cells; a cell already claimed keeps
// its first claim (a sound heap has none).
void lookTree(const HeapCell* cells, const ZALT& tree, int owner, tagHeapLookZALT& out) {
    Chains chains;
    if (!tree.PageChains(chains)) return;
    for (const std::vector<std::uint32_t>& chain : chains) {
        const std::uint32_t header = chain.front();
        for (std::uint32_t place = 0; place < chain.size(); ++place) {
            tagHeapCellZALT& cell = out.cells[chain[place]];
            if (cell.role != cellTaken) continue;
            cell.role = place == 0 ? cellHeader : cellKey;
            cell.page = header;
            cell.owner = owner;
            if (place == 0) {
                cell.size = static_cast<std::uint32_t>(cells[header].node);
            } else {
                cell.place = place;
                cell.key = reinterpret_cast<const NodZALT*>(cells[chain[place]].node);
            }
        }
    }
}

} // namespace

std::uint32_t HeapPag::NextFree(std::uint32_t cell) const {
    if (cell == 0 || cell >= capacity || (cells[cell].next & FreeMark) == 0) return 0;
    return cells[cell].next & ~FreeMark;
}

int HeapPag::Look(tagHeapLookZALT& out, const ZALT* const* trees, unsigned n) const {
    out = tagHeapLookZALT{};
    try {
        out.cells.resize(capacity);
        out.capacity = capacity;
        out.freehead = freehead;
        lookTaken(cells, out);
        lookFree(cells, out);
        for (unsigned t = 0; t < n; ++t)
            if (trees[t] != nullptr && trees[t]->PageHeap() == this)
                lookTree(cells, *trees[t], static_cast<int>(t), out);
    } catch (const std::bad_alloc&) {
        out = tagHeapLookZALT{};
        return 0;
    }
    for (const tagHeapCellZALT& cell : out.cells)
        ++out.count[cell.role];
    return 1;
}
