// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// HeapSnapshot: one page heap of the engine's heap table as the open documents see it, copied out
// of the engine by its look at the heap's cells (zalt.h), so that a picture of the heap needs no
// engine call. The trees that use the heap are its owners, in the order given; a cell's `owner`
// indexes them.
#pragma once

#include <zalt.h>

#include <QList>
#include <QString>
#include <vector>

class CDocument;

namespace heapmap {

using PageChains = std::vector<std::vector<std::uint32_t>>;

// A cursor tree that may use a heap, and the name it is shown by.
struct NamedTree {
    QString name;
    const ZALT* tree = nullptr;
};

// A tree that uses the heap.
struct HeapOwner {
    QString name;
    unsigned pages = 0;
    unsigned keys = 0;
    PageChains chains; // its pages in pre-order, header cell first (ZALT::PageChains)
};

struct HeapSnapshot {
    unsigned index = 0;           // in HeapTable, from 0
    bool current = false;         // the heap new cursor trees take
    const HeapPag* heap = nullptr; // identity only: never read, the heap may be gone since
    tagHeapLookZALT look;         // its key pointers valid until one of the owners changes
    std::vector<HeapOwner> owners;

    // The chain of the page whose header is `header`, header first; empty when `header` is no
    // header cell of an owner's page.
    std::vector<std::uint32_t> ChainOf(unsigned header) const;
};

// Every heap of the table, from entry 0 to the current heap, each with the trees of `trees` that
// use it, in the order given. Empty when there is no heap (or no table).
std::vector<HeapSnapshot> SnapshotHeaps(const std::vector<NamedTree>& trees);

// The trees of the documents of `docs`, named by the documents' titles.
std::vector<NamedTree> DocumentTrees(const QList<CDocument*>& docs);

} // namespace heapmap
