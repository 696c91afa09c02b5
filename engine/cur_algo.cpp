// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: MIT

// Search, insertion and extraction in the cursor page store.
//
// A page is scanned forwards along its chain, from its header or from any of its cells (the
// finger). Insertion first moves an overflowing page's extra key into a sibling with room, and
// splits only when neither sibling has any; a split takes one cell (the separator in the parent),
// a new root two. Extraction repairs underflow by borrowing, else by merging, as the pointer store
// does, but by relinking cells.
//
// The finger cell `fingerpage` always names a live cell of the tree while the tree holds keys:
// whenever a cell it names is returned to the heap (a removed key's cell, a merged separator's
// cell, the emptied root) it moves to the header of the page that held the cell, or to the new
// root.
#include "curstore.h"
#include "heap.h"

// Each key cell is compared once by operator<, the first one not less than `work` once more for
// equality. A page with a row (cur_index.h) is scanned along its row; a cell that no row places
// (a finger set from outside) along the chain, where the next cell's key object and the cell after
// that are prefetched while a key is compared: a walk along a chain waits for one cell at a time
// otherwise, the cells of a page lying anywhere in the heap.
template <bool Watch> int CurPagImpl::chain(unsigned from, unsigned& at, unsigned& prev) const {
    if (rows.on()) {
        unsigned row = rows.rowof(from);
        unsigned start = 0;
        if (row == PageRows::npos && from == fingercell) {
            // The finger cell, placed in the page kept for it when it is still there.
            row = rows.rowof(fingerhead);
            start = row == PageRows::npos ? PageRows::npos : rows.place(row, from);
        }
        if (row != PageRows::npos && start != PageRows::npos)
            return rowscan<Watch>(row, start, at, prev);
    }
    const HeapCell* cells = heap->cells;
    at = from;
    prev = 0;
    __builtin_prefetch(&cells[cells[from].child]);
    bool passed = Watch && from == watched;
    for (unsigned k = cells[from].next; k != 0; k = cells[k].next) {
        NodZALT* key = reinterpret_cast<NodZALT*>(cells[k].node);
        if (const unsigned next = cells[k].next; next != 0) {
            __builtin_prefetch(reinterpret_cast<const void*>(cells[next].node));
            __builtin_prefetch(&cells[cells[next].next]);
        }
        if (*key < *work) {
            prev = at;
            at = k;
            __builtin_prefetch(&cells[cells[k].child]);
            if constexpr (Watch) passed = passed || k == watched;
            continue;
        }
        const int found = *work == *key;
        if constexpr (Watch) held = found && passed;
        return found;
    }
    return 0;
}

// The keys of a row lie side by side, so the key objects a few places ahead are fetched while one
// is compared; the scan then waits for no cell at all.
template <bool Watch>
int CurPagImpl::rowscan(unsigned row, unsigned start, unsigned& at, unsigned& prev) const {
    constexpr unsigned Ahead = 8; // key objects in flight
    NodZALT* const* keys = rows.keys(row);
    const std::uint32_t* cells = rows.cells(row);
    const unsigned t = rows.count(row);
    const NodZALT& w = *work;
    for (unsigned j = start + 1; j <= t && j <= start + Ahead; ++j)
        __builtin_prefetch(keys[j]);
    unsigned j = start + 1;
    for (; j <= t; ++j) {
        if (j + Ahead <= t) __builtin_prefetch(keys[j + Ahead]);
        if (!(*keys[j] < w)) break;
    }
    // Position j - 1 holds `at`, the last cell whose key is less than `work` (or `from`).
    at = cells[j - 1];
    prev = j - 1 == start ? 0 : cells[j - 2];
    if (j > t) return 0;
    const int found = w == *keys[j];
    if constexpr (Watch) {
        bool passed = false;
        for (unsigned i = start; i < j && !passed; ++i)
            passed = cells[i] == watched;
        held = found && passed;
    }
    return found;
}

int CurPagImpl::scanfrom(unsigned from) {
    unsigned at = 0;
    const int found =
        watched != 0 ? chain<true>(from, at, scanprev) : chain<false>(from, at, scanprev);
    scan = std::uintptr_t{at};
    return found;
}

// The tested finger scans from its cell; an untested one is watched for by the descent.
int CurPagImpl::fingerhit() {
    const bool byKey = *finger == *work;
    held = false;
    watched = testfinger() ? 0 : static_cast<unsigned>(fingerpage.cur);
    if (byKey || (watched == 0 && scanfrom(static_cast<unsigned>(fingerpage.cur)))) {
        watched = 0;
        notefingercell(1, byKey);
        countfinger(true);
        return 1;
    }
    notefingercell(0, false);
    return 0;
}

// --- search ------------------------------------------------------------------------------------

int CurPagImpl::Search(NodZALT* key) {
    ++operations; // page identities of this operation from here (cur_steps.cpp)
    const int done = searchkey(key);
    ++operations;
    return done;
}

int CurPagImpl::searchkey(NodZALT* key) {
    work = key;
    if (root.cur == 0) {
        notemissing(root);
        return 0;
    }
    if (fingerhit()) {
        counthit(1);
        return 1;
    }
    unsigned leaf = 0;
    for (unsigned a = static_cast<unsigned>(root.cur); a != 0;
         a = heap->Page(static_cast<unsigned>(scan.cur))) {
        if (scanfrom(a)) {
            if (!held) fingerat(static_cast<unsigned>(scan.cur), a);
            notefoundcell(a, static_cast<unsigned>(scan.cur));
            countfinger(held);
            counthit(held);
            watched = 0;
            return 1;
        }
        notevisitcell(a);
        leaf = a;
    }
    watched = 0;
    countfinger(false);
    notemissing(std::uintptr_t{leaf});
    ++status.missed_searches;
    return 0;
}

// --- insertion ---------------------------------------------------------------------------------

// Room rule: an insertion proceeds only when the heap holds every cell it will take, and then it
// cannot run out half-way. The worst case, levels + 2 cells (the key, a split on every level
// below the root, a new root), is checked first; below that the exact count is taken by a dry run
// of the descent and of the overflow repairs, so an insertion that fits exactly still succeeds.
int CurPagImpl::Insert(NodZALT* key) {
    ++operations; // page identities of this operation from here (cur_steps.cpp)
    const int done = insertkey(key);
    ++operations;
    return done;
}

int CurPagImpl::insertkey(NodZALT* key) {
    work = key;
    result = 0;
    scan = std::uintptr_t{0};
    if (!tree->reservelevels(1)) return 0;
    if (root.cur == 0) {
        notemissing(root);
        const unsigned r = heap->NewPage1(work, 0, 0);
        if (r == 0) return 0;
        rows.load(heap->cells, r);
        root = std::uintptr_t{r};
        fingerat(r, r);
        tree->incheight(root);
        noteplace(root, work);
        notegrow(0);
    } else if (fingerhit()) {
        result = 1;
    } else {
        const bool room = heap->nfree >= tree->levels + 2 || cellsneeded() <= heap->nfree;
        const unsigned old = static_cast<unsigned>(root.cur);
        const bool overflows = room && insertbelow(old);
        watched = 0;
        countfinger(held);
        if (!room) return 0;
        if (overflows) {
            // The root overflowed: its middle key goes up into a new root. Not counted in splits.
            const unsigned right = heap->SplitPage(old, work);
            rows.split(old, heap->Size(old));
            fingersplit(old, right);
            root = std::uintptr_t{heap->NewPage1(work, old, right)};
            rows.load(heap->cells, static_cast<unsigned>(root.cur));
            ++tree->pages;
            tree->incheight(root);
            notenewroot(old, right);
        }
    }
    if (result) return 0;
    finger = key;
    ++tree->card;
    ++status.inserts;
    return 1;
}

unsigned CurPagImpl::cellsneeded() const {
    bool rootOverflows = false;
    const unsigned cells = cellsbelow(static_cast<unsigned>(root.cur), rootOverflows);
    return cells != 0 && rootOverflows ? cells + 2 : cells;
}

// Cells the insertion of `work` into the subtree of page a takes below a (0 when an equal key is
// stored there), and whether page a then overflows. Mirrors insertbelow() and overflow() without
// changing anything.
unsigned CurPagImpl::cellsbelow(unsigned a, bool& overflows) const {
    const unsigned full = 2 * ord;
    unsigned s = 0;
    unsigned p = 0;
    if (find(a, s, p)) return 0;
    const unsigned child = heap->Page(s);
    if (child == 0) {
        overflows = heap->Size(a) + 1 > full;
        return 1;
    }
    bool childOverflows = false;
    const unsigned cells = cellsbelow(child, childOverflows);
    overflows = false;
    if (cells == 0 || !childOverflows) return cells;
    const bool leftHasRoom = s != a && heap->Size(heap->Page(p)) < full;
    const bool rightHasRoom = heap->Next(s) != 0 && heap->Size(heap->Page(heap->Next(s))) < full;
    if (leftHasRoom || rightHasRoom) return cells;
    overflows = heap->Size(a) + 1 > full;
    return cells + 1;
}

// Inserts `work` into the subtree of page a; 1 when page a now holds 2n + 1 keys.
int CurPagImpl::insertbelow(unsigned a) {
    if (scanfrom(a)) {
        if (!held) fingerat(a, a);
        notefoundcell(a, static_cast<unsigned>(scan.cur));
        result = 1;
        return 0;
    }
    notevisitcell(a);
    const unsigned s = static_cast<unsigned>(scan.cur);
    const unsigned p = scanprev;
    const unsigned child = heap->Page(s);
    if (child == 0) {
        notemissing(std::uintptr_t{a});
        heap->InsertNode(s, work, 0); // the room rule guarantees the cell
        rows.inserted(a, s, heap->Next(s), work, 0);
        const bool overflows = heap->IncSize(a) > 2 * ord;
        noteleaf(a, overflows);
        return overflows;
    }
    if (!insertbelow(child)) return 0;
    scan = std::uintptr_t{s};
    return overflow(a, s, p);
}

// The child of cell s of page a holds 2n + 1 keys. 1 when page a now holds 2n + 1 keys.
int CurPagImpl::overflow(unsigned a, unsigned s, unsigned p) {
    const unsigned full = 2 * ord;
    // 1) The left sibling takes the separator, the overflowing page's first key going up.
    if (s != a) {
        if (heap->Size(heap->Page(p)) < full) {
            rightborrow(p, a);
            return 0;
        }
    }
    // 2) Else the right sibling takes the separator, the overflowing page's last key going up.
    const unsigned r = heap->Next(s);
    if (r != 0 && heap->Size(heap->Page(r)) < full) {
        leftborrow(s, a);
        return 0;
    }
    // 3) Else split: the middle key goes up into a new cell right after s.
    const unsigned right = heap->SplitPage(heap->Page(s), work);
    rows.split(heap->Page(s), heap->Size(heap->Page(s)));
    fingersplit(heap->Page(s), right);
    heap->InsertNode(s, work, right); // the room rule guarantees the cell
    rows.inserted(a, s, heap->Next(s), work, right);
    ++tree->pages;
    ++status.splits;
    const bool overflows = heap->IncSize(a) > full;
    notesplitcell(heap->Page(s), right, a, overflows);
    return overflows;
}

// --- extraction --------------------------------------------------------------------------------

int CurPagImpl::Extract(NodZALT* key) {
    ++operations; // page identities of this operation from here (cur_steps.cpp)
    const int done = extractkey(key);
    ++operations;
    return done;
}

int CurPagImpl::extractkey(NodZALT* key) {
    work = key;
    if (root.cur == 0) {
        notemissing(root);
        return 0;
    }
    delnode = 1;
    result = 1;
    const unsigned old = static_cast<unsigned>(root.cur);
    if (extractbelow(old) && heap->Size(old) == 0) {
        // The root lost its last key: its only child (none when the tree is empty) takes over.
        root = std::uintptr_t{heap->Page(old)};
        if (fingerpage.cur == old) fingerat(heap->Page(old), heap->Page(old)); // the new root
        heap->FreePage(old);
        rows.drop(old);
        tree->decheight();
        noteshrink(PageId(std::uintptr_t{old}));
    }
    if (result) {
        --tree->card;
        ++status.extracts;
    }
    return result;
}

// Removes `work` from the subtree of page a; 1 when page a is left with fewer than n keys.
int CurPagImpl::extractbelow(unsigned a) {
    const int found = scanfrom(a);
    const unsigned s = static_cast<unsigned>(scan.cur);
    const unsigned p = scanprev;
    if (!found) notevisitcell(a);
    if (delnode && found) notefoundcell(a, s); // a predecessor on its way up is no search
    if (heap->Page(a) == 0) {
        if (!found) {
            notemissing(std::uintptr_t{a});
            result = 0;
            return 0;
        }
        // The key's cell returns to the heap; a finger on it moves to the page's header.
        if (fingerpage.cur == heap->Next(s)) fingerat(a, a);
        NodZALT* removed = heap->ExtractNode(s);
        rows.removed(a, s);
        heap->DecSize(a);
        noteremovecell(a, s, removed);
        if (delnode) {
            if (finger == removed) { // the finger is a key of the tree: identity is equality
                const unsigned first = heap->Next(static_cast<unsigned>(root.cur));
                finger = first != 0 ? heap->Node(first) : nullptr;
            }
            delete removed;
        }
        return heap->Size(a) < ord;
    }
    if (found) {
        // An internal key gives way to its predecessor, the greatest key of the subtree left of
        // it, which is then removed from its leaf without being destroyed.
        const unsigned cell = heap->Next(s);
        NodZALT* x = heap->Node(cell);
        const bool fingerOnX = finger == x; // identity: both are keys of the tree
        delnode = 0;
        NodZALT* pred = heap->RightMost(heap->Page(s));
        heap->UpdateNode(cell, pred);
        rows.changed(a, cell, pred, heap->Page(cell));
        notereplace(std::uintptr_t{a}, x, pred);
        delete x;
        work = pred;
        if (fingerOnX) finger = pred;
    }
    if (!extractbelow(heap->Page(s))) return 0;
    scan = std::uintptr_t{s};
    return underflow(a, s, p);
}

// The child of cell s of page a holds n - 1 keys. 1 when page a is left with fewer than n keys.
int CurPagImpl::underflow(unsigned a, unsigned s, unsigned p) {
    const unsigned r = heap->Next(s); // separator before the right sibling
    // 1) The left sibling lends its last key through the separator s.
    if (p != 0 && heap->Size(heap->Page(p)) > ord) {
        leftborrow(p, a);
        return 0;
    }
    // 2) Else the right sibling lends its first key through the separator r.
    if (r != 0 && heap->Size(heap->Page(r)) > ord) {
        rightborrow(s, a);
        return 0;
    }
    // 3) Else merge with the right sibling, or into the left one when there is none. The
    //    separator's cell is freed and the right page's header becomes a key cell: a finger on
    //    either moves to this page's header.
    const unsigned i = r != 0 ? s : p;
    const unsigned separator = heap->Next(i);
    const unsigned left = heap->Page(i);
    const unsigned right = heap->MergePages(i, rows.last(left));
    rows.merged(left, right, heap->Node(right));
    rows.removed(a, i);
    if (fingerpage.cur == right || fingerpage.cur == separator)
        fingerat(a, a);
    else
        fingermerge(right, heap->Page(i));
    --tree->pages;
    ++status.merges;
    const bool underflows = heap->DecSize(a) < ord;
    notemergecell(i, right, a);
    return underflows;
}

// --- borrows and the finger ---------------------------------------------------------------------

// LeftBorrow(i) through the separator after cell i of page a, counted and reported.
void CurPagImpl::leftborrow(unsigned i, unsigned a) {
    const unsigned s = heap->Next(i);
    const unsigned oldR = heap->Page(s);
    const unsigned L = heap->Page(i);
    heap->LeftBorrow(i, rows.beforelast(L));
    rows.leftborrowed(L, oldR, heap->Node(oldR));
    rows.changed(a, s, heap->Node(s), heap->Page(s));
    fingerleftborrow(oldR, heap->Page(heap->Next(i)));
    ++status.left_borrows;
    noteborrowcell(stepBorrowLeft, i, oldR, a);
}

// RightBorrow(i) through the separator after cell i of page a, counted and reported.
void CurPagImpl::rightborrow(unsigned i, unsigned a) {
    const unsigned s = heap->Next(i);
    const unsigned oldR = heap->Page(s);
    const unsigned L = heap->Page(i);
    heap->RightBorrow(i, rows.last(L));
    rows.rightborrowed(L, oldR, heap->Node(oldR));
    rows.changed(a, s, heap->Node(s), heap->Page(s));
    fingerrightborrow(oldR, heap->Page(heap->Next(i)), heap->Page(i));
    ++status.right_borrows;
    noteborrowcell(stepBorrowRight, i, oldR, a);
}

void CurPagImpl::fingersplit(unsigned left, unsigned right) {
    if (fingerhead != left) return;
    for (unsigned c = right; c != 0; c = heap->Next(c))
        if (c == fingercell) {
            fingerhead = right;
            return;
        }
}
