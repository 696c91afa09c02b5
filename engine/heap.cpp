// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: MIT

// The cursor page heap: preparation, the table of heaps, and the cell operations the cursor page
// store builds its pages from. engine/heap.h draws the cell chains and the free list.
#include "heap.h"
#include "clone.h"

#include <new>

HeapPag** HeapTable = nullptr;
unsigned HeapPag::heap_counter = HeapPag::NoHeap;

// --- the table of heaps ------------------------------------------------------------------------

int HeapPag::PrepareHeap(unsigned capacity) {
    if (HeapTable == nullptr) return 0;
    if (capacity < MinCells || capacity > MaxCells) return 0;
    const unsigned slot = heap_counter + 1; // NoHeap + 1 wraps to entry 0
    if (slot >= MaxHeaps) return 0;
    HeapPag* heap = new (std::nothrow) HeapPag(capacity);
    if (heap == nullptr) return 0;
    if (heap->cells == nullptr) {
        delete heap;
        return 0;
    }
    heap_counter = slot;
    HeapTable[slot] = heap;
    return 1;
}

unsigned HeapPag::CurrentHeap() {
    return heap_counter;
}

unsigned HeapPag::NoFreeNodes(unsigned ord) {
    if (heap_counter == NoHeap || HeapTable == nullptr) return 0;
    const HeapPag* heap = HeapTable[heap_counter];
    // A page of order `ord` takes at most 2 * (ord + 1) cells: its header and 2 * ord + 1 keys.
    return static_cast<unsigned>((heap->nfree / 2) / (std::uint64_t{ord} + 1));
}

void HeapPag::release() {
    if (refs > 0) --refs;
    if (refs > 0) return;
    if (HeapTable != nullptr && heap_counter != NoHeap) {
        for (unsigned i = 0; i <= heap_counter; ++i) {
            if (HeapTable[i] == this) {
                HeapAccess::Remove(i);
                return;
            }
        }
    }
    delete this; // not in the table: nothing to compact
}

HeapPag* HeapAccess::At(unsigned i) {
    if (HeapTable == nullptr || HeapPag::heap_counter == HeapPag::NoHeap) return nullptr;
    return i <= HeapPag::heap_counter ? HeapTable[i] : nullptr;
}

void HeapAccess::Remove(unsigned i) {
    delete HeapTable[i];
    for (unsigned j = i; j < HeapPag::heap_counter; ++j)
        HeapTable[j] = HeapTable[j + 1];
    --HeapPag::heap_counter; // from 0 it wraps to NoHeap: no heap is left
}

void HeapAccess::DropUnused() {
    if (HeapTable == nullptr) return;
    for (unsigned i = HeapPag::heap_counter; i != HeapPag::NoHeap; --i) {
        if (HeapTable[i]->refs == 0) Remove(i);
    }
}

unsigned HeapAccess::FreeListLength(const HeapPag& h) {
    unsigned length = 0;
    for (unsigned c = h.freehead; c != 0; c = Link(h.cells[c].next)) {
        if (c >= h.capacity || length >= h.capacity) return h.capacity + 1;
        ++length;
    }
    return length;
}

// --- construction ------------------------------------------------------------------------------

HeapPag::HeapPag(unsigned capacity_)
    : cells(new (std::nothrow) HeapCell[capacity_]), freehead(0), nfree(0), capacity(0),
      source(nullptr), refs(0) {
    if (cells == nullptr) return; // PrepareHeap discards the heap
    capacity = capacity_;
    cells[0] = HeapCell{0, 0, 0};
    for (unsigned i = 1; i < capacity; ++i) {
        const bool last = i + 1 == capacity;
        cells[i] = HeapCell{0, 0, last ? 0u : (i + 1) | FreeMark};
    }
    freehead = capacity > 1 ? 1 : 0;
    nfree = capacity - 1;
}

HeapPag::~HeapPag() {
    delete[] cells;
}

// --- chains ------------------------------------------------------------------------------------

unsigned HeapPag::alloclist(unsigned n, unsigned last) {
    if (n == 0 || nfree < n) return 0;
    const unsigned first = freehead;
    unsigned c = first;
    for (unsigned k = 1; k < n; ++k) {
        cells[c].next &= ~FreeMark;
        c = cells[c].next;
    }
    freehead = cells[c].next & ~FreeMark;
    cells[c].next = last;
    nfree -= n;
    return first;
}

int HeapPag::freelist(unsigned a) {
    if (a == 0) return 0;
    unsigned length = 1;
    unsigned c = a;
    while (cells[c].next != 0) {
        const unsigned following = cells[c].next;
        cells[c].next = following | FreeMark;
        c = following;
        ++length;
    }
    cells[c].next = freehead | FreeMark;
    freehead = a;
    nfree += length;
    return 1;
}

int HeapPag::FreePage(unsigned a) {
    return freelist(a);
}

unsigned HeapPag::LastNode(unsigned i) const {
    while (cells[i].next != 0)
        i = cells[i].next;
    return i;
}

unsigned HeapPag::Page(unsigned i, unsigned k) const {
    for (; k > 0; --k)
        i = cells[i].next;
    return cells[i].child;
}

int HeapPag::UpdateNode(unsigned i, NodZALT* node) const {
    cells[i].node = reinterpret_cast<std::uintptr_t>(node);
    return 1;
}

// 0, and nothing linked, when the heap has no free cell.
int HeapPag::InsertNode(unsigned i, NodZALT* node, unsigned child) {
    const unsigned j = alloclist(1, cells[i].next);
    if (j == 0) return 0;
    cells[i].next = j;
    cells[j].node = reinterpret_cast<std::uintptr_t>(node);
    cells[j].child = child;
    return 1;
}

NodZALT* HeapPag::ExtractNode(unsigned i) {
    const unsigned j = cells[i].next;
    cells[i].next = cells[j].next;
    cells[j].next = freehead | FreeMark;
    freehead = j;
    ++nfree;
    return Node(j);
}

// 0, and nothing taken, when the heap has fewer than two free cells.
unsigned HeapPag::NewPage1(NodZALT* node, unsigned left, unsigned right) {
    const unsigned header = alloclist(2, 0);
    if (header == 0) return 0;
    const unsigned key = cells[header].next;
    cells[header].node = 1;
    cells[header].child = left;
    cells[key].node = reinterpret_cast<std::uintptr_t>(node);
    cells[key].child = right;
    return header;
}

// --- restructuring: i is a cell of the parent, s = next(i) the separator, L = child(i) and
// R = child(s) the two pages around it ------------------------------------------------------------

unsigned HeapPag::SplitPage(unsigned a, NodZALT*& out) const {
    // 1) The left page keeps the lower half.
    const unsigned h = Size(a) / 2;
    cells[a].node = h;
    // 2) Walk h key cells; the one after them is the middle cell m.
    unsigned lastLeft = a;
    for (unsigned k = 0; k < h; ++k)
        lastLeft = cells[lastLeft].next;
    const unsigned m = cells[lastLeft].next;
    // 3) The middle key goes up; m becomes the right page's header, its child (the middle key's
    //    right subtree) that page's leftmost child, its next the keys above the middle one.
    out = Node(m);
    cells[m].node = h;
    // 4) End the left page.
    cells[lastLeft].next = 0;
    return m;
}

unsigned HeapPag::MergePages(unsigned i, unsigned last) {
    // 1) The separator and the two pages.
    const unsigned s = cells[i].next;
    const unsigned R = cells[s].child;
    const unsigned L = cells[i].child;
    // 2) The separator leaves the parent's chain (the caller adjusts the parent's count).
    cells[i].next = cells[s].next;
    // 3) L will hold its keys, the separator and R's keys.
    cells[L].node += Size(R) + 1;
    // 4) R's header becomes the separator's key cell; its child, R's leftmost subtree, becomes
    //    the separator's right subtree.
    cells[R].node = cells[s].node;
    // 5) Append the separator and R's keys to L.
    cells[last != 0 ? last : LastNode(L)].next = R;
    // 6) The separator's old cell is free.
    cells[s].next = freehead | FreeMark;
    freehead = s;
    ++nfree;
    return R;
}

int HeapPag::LeftBorrow(unsigned i, unsigned before) const {
    // 1) The separator and the two pages; L gives one key.
    const unsigned s = cells[i].next;
    const unsigned R = cells[s].child;
    const unsigned L = cells[i].child;
    cells[L].node -= 1;
    // 2) Unlink L's last key cell y.
    unsigned b = before != 0 ? before : L;
    while (cells[cells[b].next].next != 0)
        b = cells[b].next;
    const unsigned y = cells[b].next;
    cells[b].next = 0;
    // 3) R's header becomes the separator's key cell, keeping R's old leftmost subtree as the
    //    separator's right subtree.
    const std::uintptr_t t = cells[R].node;
    cells[R].node = cells[s].node;
    // 4) L's last key goes up.
    cells[s].node = cells[y].node;
    // 5) y becomes R's header; its child, the right subtree of L's old last key, becomes R's
    //    leftmost subtree.
    cells[y].node = t + 1;
    cells[y].next = R;
    cells[s].child = y;
    return 1;
}

int HeapPag::RightBorrow(unsigned i, unsigned last) const {
    // 1) The separator, the two pages, and R's first key cell f.
    const unsigned s = cells[i].next;
    const unsigned R = cells[s].child;
    const unsigned L = cells[i].child;
    const std::uintptr_t t = cells[R].node;
    const unsigned f = cells[R].next;
    // 2) R's header becomes the separator's key cell; its child, R's old leftmost subtree,
    //    becomes the separator's right subtree.
    cells[R].node = cells[s].node;
    // 3) R's first key goes up.
    cells[s].node = cells[f].node;
    // 4) f becomes R's header; its child becomes R's leftmost subtree.
    cells[f].node = t - 1;
    cells[s].child = f;
    // 5) The separator's cell ends L.
    cells[L].node += 1;
    cells[last != 0 ? last : LastNode(L)].next = R;
    cells[R].next = 0;
    return 1;
}

NodZALT* HeapPag::RightMost(unsigned a) const {
    for (;;) {
        const unsigned last = LastNode(a);
        if (cells[last].child == 0) return Node(last);
        a = cells[last].child;
    }
}

NodZALT* HeapPag::LeftMost(unsigned a) const {
    while (cells[a].child != 0)
        a = cells[a].child;
    return Node(cells[a].next);
}

// --- copy and release of subtrees --------------------------------------------------------------

// 0 when the heap or memory runs out; nothing of the copy remains then.
unsigned HeapPag::CopyPage(unsigned a) {
    if (a == 0) return 0;
    const unsigned t = source->Size(a);
    const unsigned r = alloclist(t + 1, 0);
    if (r == 0) return 0;
    // Blank the copy first, so that a failure below can release it like any page.
    cells[r].node = t;
    cells[r].child = 0;
    for (unsigned c = cells[r].next; c != 0; c = cells[c].next)
        cells[c] = {0, 0, cells[c].next};

    // The header's child, then each key with its child, in chain order.
    bool ok = true;
    for (unsigned from = a, to = r;;) {
        const unsigned child = source->cells[from].child;
        if (child != 0) {
            cells[to].child = CopyPage(child);
            if (cells[to].child == 0) {
                ok = false;
                break;
            }
        }
        from = source->cells[from].next;
        if (from == 0) break;
        to = cells[to].next;
        NodZALT* key = CloneOrNull(source->Node(from));
        if (key == nullptr) {
            ok = false;
            break;
        }
        cells[to].node = reinterpret_cast<std::uintptr_t>(key);
    }
    if (!ok) {
        dropsubtree(r);
        return 0;
    }
    return r;
}

void HeapPag::dropsubtree(unsigned a) {
    if (a == 0) return;
    dropsubtree(cells[a].child);
    for (unsigned c = cells[a].next; c != 0; c = cells[c].next) {
        dropsubtree(cells[c].child);
        delete Node(c); // null in a copy that failed half-way
    }
    FreePage(a);
}
