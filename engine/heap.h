// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: MIT

// The cursor page heap: how its cells make pages, and the free list.
//
// A heap is an array of `capacity` cells. Cell 0 is never handed out, so index 0 means "no page",
// "no child" and "end of chain" alike. Every other cell is in exactly one chain: the free list or
// one page of one tree. Hence, for every heap,
//
//   nfree + (cells of all pages of all trees in the heap) == capacity - 1.
//
// A page is its header cell followed by one key cell per key, in ascending key order:
//
//   header a            key cell             key cell                 last key cell
//   +-------------+     +---------------+    +---------------+        +---------------+
//   | node: count |     | node: key 1   |    | node: key 2   |        | node: key t   |
//   | child: C0   |     | child: C1     |    | child: C2     |  ...   | child: Ct     |
//   | next: ------+---> | next: --------+--> | next: --------+-> ...  | next: 0       |
//   +-------------+     +---------------+    +---------------+        +---------------+
//
// Ci is the header of the subtree between key i and key i+1 (C0 left of key 1, Ct right of key t);
// all are 0 in a leaf. The page is named by its header's index. Splits, merges and borrows relink
// cells: a header may become a key cell and a key cell a header, without moving keys between cells
// except through the `node` words the operations name.
//
// Free list: starts at `freehead`, `nfree` cells long, linked through `next`. Every link of a free
// cell carries the free mark 0x8000, which is written but never relied on; it limits indices to 15
// bits, hence at most 32768 cells. The last link of a fresh heap is 0; a chain returned to an empty
// free list ends in the bare mark. Links are read with the mark masked off.
#pragma once

#include "zalt.h"

#include <cstdint>

// White-box access for the validator and the tests.
struct HeapAccess {
    static const HeapCell* Cells(const HeapPag& h) { return h.cells; }
    static unsigned FreeHead(const HeapPag& h) { return h.freehead; }
    static unsigned Link(std::uint32_t next) { return next & ~HeapPag::FreeMark; }
    static constexpr std::uint32_t Mark = HeapPag::FreeMark;

    // The heap at HeapTable[i]; null when there is none.
    static HeapPag* At(unsigned i);
    // Length of the free list, or capacity + 1 when it leaves the array or runs in a circle.
    static unsigned FreeListLength(const HeapPag& h);
    // Destroys every heap of the table that no tree uses (heaps prepared but never used stay
    // until the program ends otherwise); the table is compacted as on a release.
    static void DropUnused();
    // Destroys the heap at HeapTable[i] and closes the gap, so that the table stays contiguous and
    // its last entry stays the current heap.
    static void Remove(unsigned i);
};

// --- the one-cell accessors, inline for the chain walks ----------------------------------------

inline unsigned HeapPag::Next(unsigned i) const {
    return cells[i].next;
}

inline NodZALT* HeapPag::Node(unsigned i) const {
    return reinterpret_cast<NodZALT*>(cells[i].node);
}

// Key count of the page whose header is cell i.
inline unsigned HeapPag::Size(unsigned i) const {
    return static_cast<unsigned>(cells[i].node);
}

inline unsigned HeapPag::IncSize(unsigned a) const {
    return static_cast<unsigned>(++cells[a].node);
}

inline unsigned HeapPag::DecSize(unsigned a) const {
    return static_cast<unsigned>(--cells[a].node);
}

inline unsigned HeapPag::Page(unsigned i) const {
    return cells[i].child;
}
