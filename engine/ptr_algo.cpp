// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: MIT

// Search, insertion and extraction in the pointer page store.
//
// Insertion splits every page that overflows (it never redistributes). It allocates the pages a
// split chain will need before it changes anything, so that running out of memory leaves the tree
// as it was. Extraction repairs an underflowing page by borrowing from a sibling that has keys to
// spare, else by merging it with a sibling.
#include "ptrstore.h"

#include <algorithm>

// The binary search of lowerbound(), then one equality test of the first key not less than
// `work`. Not found: idx is the greatest key less than `work`, 0 when there is none, and the key
// can only lie in child(idx).
int PtrPagImpl::findin(PtrPage* p) {
    const unsigned lo = lowerbound<true>(p);
    if (lo < p->count() && *work == *p->key(lo + 1)) {
        idx = lo + 1;
        return 1;
    }
    return 0;
}

// Binary search over the page's keys, one operator< per step (stored key < `work`). With
// `FetchAhead` the key objects either next step may compare are prefetched, as each is usually a
// cache miss; without, the caller has fetched them all already. Inlined into the descent, where it
// runs once per level.
template <bool FetchAhead>
[[gnu::always_inline]] inline unsigned PtrPagImpl::lowerbound(PtrPage* p) {
    NodZALT* const* keys = p->keys();
    const unsigned t = p->count();
    // Invariant: keys[0..lo-1] are less than `work`, keys[lo+len..t-1] are not.
    unsigned lo = 0;
    unsigned len = t;
    while (len > 0) {
        const unsigned half = len / 2;
        if constexpr (FetchAhead) {
            const unsigned above = len - half - 1; // keys after the middle one still in question
            __builtin_prefetch(keys[lo + half / 2]);
            if (above > 0) __builtin_prefetch(keys[lo + half + 1 + above / 2]);
        }
        if (*keys[lo + half] < *work) {
            lo += half + 1;
            len -= half + 1;
        } else {
            len = half;
        }
    }
    idx = lo;
    return lo;
}

// The finger page holds `work` only when `work` lies within its first and last keys: a key
// outside them costs one or two comparisons instead of a search of the page.
int PtrPagImpl::infinger() {
    PtrPage* p = fingerpage.ptr;
    const unsigned t = p->count();
    if (t == 0) return 0;
    __builtin_prefetch(p->key(t)); // fetched while key 1 is, in case the second test is needed
    if (*work < *p->key(1) || *p->key(t) < *work) return 0;
    return findin(p);
}

// The descent tests no key for equality on the way down: the last key met that is not less than
// `work` is the smallest such key of the tree, the only one that can equal it, and its page is the
// one that holds `work` when any does. Below that page every key is less than `work`, so the trail
// goes on down the rightmost children to the leaf that holds its predecessor.
int PtrPagImpl::descend() {
    holder = -1;
    walked = 0;
    for (PtrPage* p = root.ptr; p != nullptr && walked < kTrailSize; p = p->child(idx)) {
        // A small page fetches its keys and its children's first lines at once (fetchsmall); the
        // binary search over a large one fetches the keys it will compare next.
        const bool small = p->fetchsmall();
        const unsigned below = small ? lowerbound<false>(p) : lowerbound<true>(p);
        if (below < p->count()) holder = static_cast<int>(walked);
        trail[walked++] = TrailStep{p, idx};
    }
    if (holder >= 0 && !(*work == *trail[holder].page->key(trail[holder].below + 1))) holder = -1;
    return holder;
}

int PtrPagImpl::locate() {
    const int held = descend();
    if (held >= 0) {
        const TrailStep& s = trail[held];
        notetrail(static_cast<unsigned>(held));
        fingerpage = s.page;
        notefound(s.page, s.page->key(s.below + 1));
        return 1;
    }
    notetrail(walked);
    notemissing(trail[walked - 1].page); // where `work` would go
    return 0;
}

void PtrPagImpl::notetrail(unsigned d) {
    if (!recording()) return;
    for (unsigned k = 0; k < d; ++k) {
        idx = trail[k].below;
        notevisit(trail[k].page);
    }
}

// --- search ------------------------------------------------------------------------------------

int PtrPagImpl::Search(NodZALT* key) {
    work = key;
    if (root.ptr == nullptr) {
        notemissing(root);
        return 0;
    }
    if (fingerhit()) {
        counthit(1);
        return 1;
    }
    if (locate()) {
        counthit(fingerheld());
        return 1;
    }
    fingerheld();
    ++status.missed_searches;
    return 0;
}

// A key lies in the finger page exactly when the descent finds it there; a failed test costs a
// cache miss or two on the finger page's first and last keys (testfinger in pagimpl.h).
int PtrPagImpl::fingerhit() {
    const bool byKey = *finger == *work;
    const bool test = testfinger();
    untested = test ? nullptr : fingerpage.ptr;
    if (byKey || (test && infinger())) {
        notefinger(1, fingerpage, finger);
        notefound(byKey ? nullptr : fingerpage.ptr, byKey ? finger : fingerpage.ptr->key(idx));
        countfinger(true);
        return 1;
    }
    notefinger(0, fingerpage, finger);
    return 0;
}

bool PtrPagImpl::fingerheld() {
    const bool held = untested != nullptr && holder >= 0 && trail[holder].page == untested;
    countfinger(held);
    return held;
}

// --- insertion ---------------------------------------------------------------------------------

int PtrPagImpl::Insert(NodZALT* key) {
    work = key;
    result = 0;
    if (!tree->reservelevels(1)) return 0;
    if (root.ptr == nullptr) {
        notemissing(root);
        PtrPage* p = newleaf(1);
        if (p == nullptr) return 0;
        p->insertitem(1, key, nullptr);
        root = p;
        fingerpage = root;
        tree->incheight(root);
        noteplace(root, key);
        notegrow(0);
    } else if (fingerhit()) {
        result = 1;
    } else {
        const Grown grown = insertalong();
        fingerheld();
        if (grown == Grown::NoRoom) return 0;
        if (grown == Grown::Split) {
            // The root split: a new root holds the middle key between the two halves.
            PtrPage* old = root.ptr;
            PtrPage* p = takepage();
            p->setchild(0, root.ptr);
            p->insertitem(1, work, scan.ptr);
            root = p;
            tree->incheight(root);
            notesplit(old, scan, root, work);
            notegrow(PageId(old));
        }
        if (refit) moveleaf(leaflink()); // after every step: its identity holds for them
    }
    if (result) return 0;
    finger = key;
    ++tree->card;
    ++status.inserts;
    return 1;
}

// Inserts `work` below the leaf its descent ends at. Kept: an equal key was found (result := 1)
// or `work` was placed without splitting the root. Split: the root was split; `work` is the
// middle key and `scan` the new right page, both for a new root. NoRoom: nothing changed.
PtrPagImpl::Grown PtrPagImpl::insertalong() {
    refit = false;
    if (locate()) {
        result = 1;
        return Grown::Kept;
    }

    // Every page of the run of full pages (2n keys) that ends at the leaf splits, and a new root
    // is needed when the run reaches the root.
    unsigned run = 0;
    while (run < walked && trail[walked - 1 - run].page->count() == 2 * ord)
        ++run;
    // The leaf moves to a block of another size afterwards (ptrstore.h) when it fills its block,
    // or when it splits, keeping n keys: that block is stocked first and taken last.
    const PtrPage* leaf = trail[walked - 1].page;
    const unsigned kept = run > 0 ? ord : leaf->count() + 1; // the leaf's keys afterwards
    refit = leafsizes > 1 && (run > 0 || kept == leaf->slots());
    splitrun = run;
    if (refit && !pushleaf(kept)) return Grown::NoRoom;
    if (!stock(run + (run == walked ? 1 : 0))) return Grown::NoRoom;

    scan = static_cast<PtrPage*>(nullptr); // the key goes into the leaf with no right subtree
    for (unsigned d = walked; d-- > 0;) {
        // 1) Place (work, scan) right after position i.
        PtrPage* p = trail[d].page;
        const unsigned i = trail[d].below;
        p->insertitem(i + 1, work, scan.ptr);
        noteplaced(p, i);
        if (p->count() <= 2 * ord) return Grown::Kept;
        noteoverflow(p);

        // 2) Split the 2n + 1 keys: p keeps the lower h, the middle key m goes up, its right
        //    subtree becomes the leftmost subtree of the right page, which takes items m + 1 to
        //    m + h. The stash hands out a page of p's kind (a leaf first, as the chain of splits
        //    starts there).
        const unsigned h = p->count() / 2;
        const unsigned m = h + 1;
        work = p->key(m);
        PtrPage* right = takepage();
        right->setchild(0, p->child(m));
        right->appenditems(p, m + 1, h);
        p->n = h;
        scan = right;
        if (d + 2 == walked) parentright = right;
        ++tree->pages;
        ++status.splits;
    }
    return Grown::Split;
}

// The leaf's parent holds it as child i, or, when the parent split keeping n keys, as child
// i - n - 1 of its new right page; a root leaf that split is child 0 of the new root.
PtrPage*& PtrPagImpl::leaflink() {
    if (walked == 1) return root.ptr->leaf() ? root.ptr : root.ptr->kids()[0];
    PtrPage* parent = trail[walked - 2].page;
    unsigned i = trail[walked - 2].below;
    if (splitrun >= 2 && i > ord) {
        parent = parentright;
        i -= ord + 1;
    }
    return parent->kids()[i];
}

// --- extraction --------------------------------------------------------------------------------

int PtrPagImpl::Extract(NodZALT* key) {
    work = key;
    if (root.ptr == nullptr) {
        notemissing(root);
        return 0;
    }
    delnode = 1;
    result = 1;
    if (descend() >= 0 && !roomformerge()) return 0;
    if (extractbelow(0) && root.ptr->count() == 0) {
        // The root lost its last key: its only child (none when the tree is empty) takes over.
        PtrPage* old = root.ptr;
        root = old->child(0);
        if (fingerpage.ptr == old) fingerpage = root;
        freepage(old);
        tree->decheight();
        noteshrink(PageId(old));
    }
    if (result) {
        --tree->card;
        ++status.extracts;
    }
    return result;
}

// The trail's leaf, of n keys, loses one and has no sibling with a key to spare: it merges with
// a sibling into the left page of the two, which then holds 2n keys and moves to a block of
// 2n + 1 slots first, before any step (ptrstore.h).
int PtrPagImpl::roomformerge() {
    if (leafsizes == 1 || walked < 2 || trail[walked - 1].page->count() != ord) return 1;
    PtrPage* p = trail[walked - 2].page;
    const unsigned i = trail[walked - 2].below;
    if (i > 0 && p->child(i - 1)->count() > ord) return 1;
    if (i < p->count() && p->child(i + 1)->count() > ord) return 1;
    const unsigned j = i < p->count() ? i : i - 1;
    if (p->child(j)->slots() == keyslots()) return 1;
    if (!pushleaf(2 * ord)) return 0;
    moveleaf(p->kids()[j]);
    if (j == i) trail[walked - 1].page = p->kids()[j];
    return 1;
}

// Removes `work` from the subtree of the trail's page at depth d; 1 when that page is left with
// fewer than n keys. Below the page that held `work` the trail leads to its predecessor, the last
// key of the trail's leaf.
int PtrPagImpl::extractbelow(unsigned d) {
    PtrPage* const p = trail[d].page;
    const int depth = static_cast<int>(d);
    idx = trail[d].below;
    int found = 0;
    if (depth == holder) {
        found = 1;
        ++idx;
    } else if (holder >= 0 && depth > holder && p->leaf()) {
        found = 1; // the predecessor, key idx = count
    }
    if (!found) notevisit(p);
    if (found && delnode) notefound(p, p->key(idx)); // a predecessor on its way up is no search
    if (p->child(0) == nullptr) {
        if (!found) {
            notemissing(p);
            result = 0;
            return 0;
        }
        NodZALT* removed = p->key(idx);
        p->removeitem(idx);
        noteremove(p, idx, removed);
        if (delnode) {
            // The finger is a key of the tree, so being equal to another one is being it.
            if (finger == removed) finger = root.ptr->count() > 0 ? root.ptr->key(1) : nullptr;
            delete removed;
        }
        return p->count() < ord;
    }
    if (found) {
        // An internal key gives way to its predecessor, the last key of the rightmost leaf of
        // the subtree left of it, which is then removed from that leaf without being destroyed.
        NodZALT* x = p->key(idx);
        const bool fingerOnX = finger == x; // identity: both are keys of the tree
        delnode = 0;
        PtrPage* q = trail[walked - 1].page;
        NodZALT* pred = q->key(q->count());
        p->setkey(idx, pred);
        notereplace(p, x, pred);
        delete x;
        work = pred;
        if (fingerOnX) finger = pred;
        --idx;
    }
    const unsigned i = idx;
    if (!extractbelow(d + 1)) return 0;
    idx = i;
    return repair(p, i);
}

// Child i of p holds n - 1 keys. A sibling with keys to spare lends one through the separator;
// otherwise the child and a sibling merge. 1 when p is left with fewer than n keys.
int PtrPagImpl::repair(PtrPage* p, unsigned i) {
    if (i > 0 && p->child(i - 1)->count() > ord) {
        borrowleft(p, i);
        ++status.left_borrows;
        noteborrow(stepBorrowLeft, p->child(i), p->child(i - 1), p, p->key(i), p->child(i)->key(1));
        return 0;
    }
    if (i < p->count() && p->child(i + 1)->count() > ord) {
        borrowright(p, i);
        ++status.right_borrows;
        noteborrow(stepBorrowRight, p->child(i), p->child(i + 1), p, p->key(i + 1),
                   p->child(i)->key(p->child(i)->count()));
        return 0;
    }
    merge(p, i < p->count() ? i : i - 1);
    return p->count() < ord;
}

// The left sibling's last key goes up and the separator comes down to the front of child i.
void PtrPagImpl::borrowleft(PtrPage* p, unsigned i) {
    PtrPage* left = p->child(i - 1);
    PtrPage* u = p->child(i);
    const unsigned tl = left->count();
    // 1) The separator comes down to the front of u, u's old leftmost subtree becoming its right
    //    subtree.
    u->insertitem(1, p->key(i), u->child(0));
    // 2) The left sibling's last subtree becomes u's leftmost subtree.
    u->setchild(0, left->child(tl));
    // 3) The left sibling's last key goes up.
    p->setkey(i, left->key(tl));
    left->n = tl - 1;
}

// The right sibling's first key goes up and the separator comes down to the end of child i.
void PtrPagImpl::borrowright(PtrPage* p, unsigned i) {
    PtrPage* u = p->child(i);
    PtrPage* right = p->child(i + 1);
    // 1) The separator comes down, the right sibling's leftmost subtree becoming its right one.
    u->insertitem(u->count() + 1, p->key(i + 1), right->child(0));
    // 2) The right sibling's first key goes up; its right subtree becomes the leftmost one.
    p->setkey(i + 1, right->key(1));
    right->setchild(0, right->child(1));
    right->removeitem(1);
}

// Children j and j + 1 of p become one page: the left one receives the separator (with the right
// page's leftmost subtree as its right subtree) and all keys of the right one, which is freed.
void PtrPagImpl::merge(PtrPage* p, unsigned j) {
    PtrPage* left = p->child(j);
    PtrPage* right = p->child(j + 1);
    const unsigned tl = left->count(); // the separator becomes key tl + 1 of the left page
    // 1) Separator and right keys go to the end of the left page.
    left->insertitem(left->count() + 1, p->key(j + 1), right->child(0));
    left->appenditems(right, 1, right->count());
    // 2) The separator leaves p.
    p->removeitem(j + 1);
    // 3) The right page goes; a finger on it moves to the page that took its keys.
    if (fingerpage.ptr == right) fingerpage = left;
    freepage(right);
    --tree->pages;
    ++status.merges;
    notemerge(left, PageId(right), p, left->key(tl + 1));
}
