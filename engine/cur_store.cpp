// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: MIT

// The cursor page store: construction in the current heap, deep copy, release, and page access.
// The cell chains are drawn in heap.h.
#include "curstore.h"
#include "heap.h"

#include <algorithm>
#include <vector>

namespace {

// Null covers both a missing heap table and no selected heap. The constructors store that null,
// which is what makes ok() report false.
HeapPag* CurrentHeapOrNull() {
    const unsigned current = HeapPag::CurrentHeap();
    if (HeapTable == nullptr || current == HeapPag::NoHeap) return nullptr;
    return HeapTable[current];
}

} // namespace

CurPagImpl::CurPagImpl(ZALT* owner) : PagImpl(owner), heap(CurrentHeapOrNull()) {
    if (heap == nullptr) return;
    ++heap->refs;
    startrows();
}

// A row holds a page's header and up to 2n + 1 keys, and never more cells than the heap has.
// Trees of a lower order than RowsFrom (pages of at most 14 keys) scan their chains alone: a walk
// of a few cells costs less than reaching a row.
void CurPagImpl::startrows() {
    if (ord < RowsFrom) return;
    rows.start(heap->capacity,
               static_cast<unsigned>(std::min<std::uint64_t>(2 * std::uint64_t{ord} + 2,
                                                             heap->capacity)));
}

// The copy goes into the current heap, whichever heap holds the source. It takes one cell per
// page and one per key of the source; when the heap has fewer free, nothing is copied.
CurPagImpl::CurPagImpl(ZALT* owner, const CurPagImpl& src)
    : PagImpl(owner), heap(CurrentHeapOrNull()) {
    ord = src.ord;
    if (heap == nullptr) return;
    ++heap->refs;
    startrows();
    if (src.root.cur == 0) return;
    const std::uint64_t cells = std::uint64_t{src.tree->pages} + src.tree->card;
    if (heap->nfree < cells) {
        copyOk = false;
        return;
    }
    heap->source = src.heap;
    const unsigned copy = heap->CopyPage(static_cast<unsigned>(src.root.cur));
    if (copy == 0) { // memory ran out while cloning keys
        copyOk = false;
        return;
    }
    root = std::uintptr_t{copy};
    rows.loadtree(heap->cells, copy);
    fingerat(copy, copy);
    finger = heap->Node(heap->Next(copy));
}

CurPagImpl::~CurPagImpl() {
    if (heap != nullptr) heap->release();
}

void CurPagImpl::FreeAll() {
    if (root.cur == 0) return;
    heap->dropsubtree(static_cast<unsigned>(root.cur));
    rows.clear();
    root = std::uintptr_t{0};
}

NodZALT* CurPagImpl::Max() {
    return root.cur == 0 ? nullptr : heap->RightMost(static_cast<unsigned>(root.cur));
}

NodZALT* CurPagImpl::Min() {
    return root.cur == 0 ? nullptr : heap->LeftMost(static_cast<unsigned>(root.cur));
}

unsigned CurPagImpl::SizeOf(tagTImplPag p) const {
    return heap->Size(static_cast<unsigned>(p.cur));
}

tagTImplPag CurPagImpl::ChildAt(tagTImplPag p, unsigned k) const {
    return std::uintptr_t{heap->Page(static_cast<unsigned>(p.cur), k)};
}

NodZALT* CurPagImpl::KeyAt(tagTImplPag p, unsigned i) const {
    // Keys count from 1, because position 0 is the header, whose node word is the key count. For i
    // = 2 the loop goes from the header to key 1 to key 2; an i past the last key runs into 0 and
    // gives null.
    unsigned c = static_cast<unsigned>(p.cur);
    for (; i > 0 && c != 0; --i)
        c = heap->Next(c);
    return c == 0 ? nullptr : heap->Node(c);
}

// --- validation --------------------------------------------------------------------------------

void CurPagImpl::VerifyStore(std::vector<std::string>& out) const {
    if (heap == nullptr) {
        out.push_back("cursor store has no heap");
        return;
    }
    const unsigned capacity = heap->capacity;
    const HeapCell* cells = heap->cells;
    enum : char { Unseen, Free, Used };
    std::vector<char> role(capacity, Unseen);

    // The free list: in range, no cell twice, every link marked except a final bare 0.
    unsigned nfree = 0;
    for (unsigned c = heap->freehead; c != 0; c = HeapAccess::Link(cells[c].next)) {
        if (c >= capacity || role[c] != Unseen) {
            out.push_back("free list leaves the heap or runs in a circle at cell " +
                          std::to_string(c));
            break;
        }
        role[c] = Free;
        ++nfree;
        if (cells[c].next != 0 && (cells[c].next & HeapAccess::Mark) == 0)
            out.push_back("free cell " + std::to_string(c) + " lacks the free mark");
    }
    if (nfree != heap->nfree)
        out.push_back("free list holds " + std::to_string(nfree) + " cells, nfree says " +
                      std::to_string(heap->nfree));

    // The tree's chains: each cell in one chain only, none free, chains as long as their counts.
    unsigned used = 0;
    bool fingerCell = false;
    bool fingerKey = false;
    const auto chain = [&](auto& self, unsigned a, unsigned depth) -> void {
        if (a == 0 || a >= capacity || depth > tree->levels) {
            out.push_back("page " + std::to_string(a) + " lies outside the heap or the levels");
            return;
        }
        unsigned length = 0;
        for (unsigned c = a; c != 0; c = cells[c].next) {
            if (c >= capacity || role[c] == Used) {
                out.push_back("page " + std::to_string(a) + " reaches cell " + std::to_string(c) +
                              " outside the heap or in another chain");
                return;
            }
            if (role[c] == Free)
                out.push_back("cell " + std::to_string(c) + " of page " + std::to_string(a) +
                              " is on the free list");
            if (cells[c].next & HeapAccess::Mark)
                out.push_back("cell " + std::to_string(c) + " of the tree carries the free mark");
            role[c] = Used;
            ++used;
            if (c == fingerpage.cur) fingerCell = true;
            if (c != a && heap->Node(c) == finger) fingerKey = true;
            if (cells[c].child != 0) self(self, cells[c].child, depth + 1);
            if (++length > 2 * std::size_t{ord} + 2) break;
        }
        if (length != heap->Size(a) + 1)
            out.push_back("page " + std::to_string(a) + " chains " + std::to_string(length - 1) +
                          " keys, its header says " + std::to_string(heap->Size(a)));
    };
    if (root.cur != 0) chain(chain, static_cast<unsigned>(root.cur), 1);

    if (used != tree->pages + tree->card)
        out.push_back("tree uses " + std::to_string(used) + " cells, pages + card is " +
                      std::to_string(tree->pages + tree->card));
    if (std::uint64_t{nfree} + used > capacity - 1)
        out.push_back("free and used cells exceed the heap's capacity");
    if (tree->card != 0 && !fingerCell)
        out.push_back("finger cell " + std::to_string(fingerpage.cur) +
                      " is not a cell of the tree");
    if (tree->card != 0 && !fingerKey) out.push_back("finger key is not a key of the tree");
    rows.verify(cells, static_cast<unsigned>(root.cur), tree->levels, out);
    if (tree->card != 0 && fingercell == fingerpage.cur && fingerCell &&
        pageofcell(fingercell) != fingerhead)
        out.push_back("finger cell " + std::to_string(fingercell) + " lies in page " +
                      std::to_string(pageofcell(fingercell)) + ", not in page " +
                      std::to_string(fingerhead) + " kept as its page");
}
