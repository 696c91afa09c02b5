// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One measured point: a fresh tree of one order and store takes the N insertions of a pattern,
// is searched for every key and then emptied by extracting every key in a second pattern.
//
// Fresh state. Every point builds its own tree; a Cursors point prepares its own page heap of
// HeapPag::MaxCells cells, which goes with the tree, so no other tree's heap is ever used.
// The engine's process-wide state is this thread's for the duration of Measure.
#pragma once

#include "experiment/patterns.h"

#include <zalt.h>

#include <atomic>
#include <cstdint>
#include <string>

namespace experiment {

enum class Store { pointers, cursors };

// "pointers", "cursors"
const char* StoreName(Store s);
bool StoreFromName(const std::string& name, Store* store);

struct PointSetup {
    int form = formClassic; // FormZALT; a form other than classic is a pointer tree
    unsigned order = 1;     // a min-degree tree's t
    Store store = Store::pointers;
    Pattern pattern = Pattern::random;
    Pattern extraction = Pattern::random; // order of the searches and the extractions
    unsigned size = 1;                    // N, the insertions made
    unsigned rep = 1;                     // repetition, from 1
    std::uint64_t seed = 1;               // the run's seed
};

// One CSV row. Rates are per operation: splits per successful insertion, merges per successful
// extraction, borrows per successful insertion or extraction (a Cursors tree borrows while
// inserting, both stores while extracting). Times are the median of the single operations in
// nanoseconds, the clock's own cost taken off. Shape figures describe the full tree.
struct Measurement {
    int form = formClassic; // FormZALT (the CSV's last column, when it has one)
    unsigned order = 0;     // n, or a min-degree tree's t
    Store store = Store::pointers;
    Pattern pattern = Pattern::random;
    unsigned keys = 0; // keys in the full tree: N, or fewer when the pattern repeats keys
    unsigned rep = 0;
    unsigned levels = 0;
    unsigned pages = 0;
    double fill = 0;          // keys / (pages * the most keys of a page: 2n, 2t - 1)
    double splits = 0;        // per insertion
    double merges = 0;        // per extraction
    double leftBorrows = 0;   // per insertion or extraction
    double rightBorrows = 0;  // per insertion or extraction
    double hitRate = 0;       // the tree's search hit rate after the searches
    double insertNs = 0;
    double searchNs = 0;
    double extractNs = 0;
    unsigned levelsMin = 0; // the height bounds for `keys`, `form` and `order` (bounds.h)
    unsigned levelsMax = 0;
};

enum class Outcome {
    measured,
    heapFull, // a Cursors insertion found no cells left in the point's heap
    stopped,  // `stop` was raised; nothing was measured
    failed,   // no heap or no memory for the tree
};

// Whether one page heap could ever hold N keys of this order: its pages (at least N / 2n of
// them) and keys each take cells, and cell 0 is never handed out. A size it could hold may
// still run out of cells when its pages are less than full; Measure then says heapFull.
bool HeapCanHold(unsigned order, unsigned keys);

// Measures one point. `stop` is read before every engine operation, so a raised flag ends the
// point within one of them.
Outcome Measure(const PointSetup& setup, const std::atomic<bool>& stop, Measurement* out);

} // namespace experiment
