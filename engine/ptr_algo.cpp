// Search, insertion and extraction in the pointer page store.
//
// Insertion splits every page that overflows (it never redistributes). It allocates the pages a
// split chain will need before it changes anything, so that running out of memory leaves the tree
// as it was. Extraction repairs an underflowing page by borrowing from a sibling that has keys to
// spare, else by merging it with a sibling.
#include "ptrstore.h"

namespace {

// In-page search switches from a linear scan to a binary search at this many keys.
constexpr unsigned BinarySearchFrom = 10;

} // namespace

// Linear from the end below BinarySearchFrom keys (equality by operator==), binary from there on
// (equality as neither key being less). Not found: idx is the greatest key less than `work`, 0
// when there is none, and the key can only lie in child(idx).
int PtrPagImpl::findin(PtrPage* p) {
    const unsigned t = p->count();
    if (t >= BinarySearchFrom) {
        unsigned lo = 1;
        unsigned hi = t;
        while (lo <= hi) {
            const unsigned mid = (lo + hi) / 2;
            if (*work < *p->key(mid))
                hi = mid - 1;
            else if (*p->key(mid) < *work)
                lo = mid + 1;
            else {
                idx = mid;
                return 1;
            }
        }
        idx = hi;
        return 0;
    }
    idx = t;
    while (idx > 0 && *work < *p->key(idx))
        --idx;
    return idx > 0 && *work == *p->key(idx);
}

// --- search ------------------------------------------------------------------------------------

int PtrPagImpl::Search(NodZALT* key) {
    work = key;
    if (root.ptr == nullptr) {
        notemissing(root);
        return 0;
    }
    const bool byKey = *finger == *key;
    if (byKey || findin(fingerpage.ptr)) {
        notefinger(1, fingerpage, finger);
        notefound(byKey ? nullptr : fingerpage.ptr, byKey ? finger : fingerpage.ptr->key(idx));
        counthit(1);
        return 1;
    }
    notefinger(0, fingerpage, finger);
    PtrPage* leaf = nullptr;
    for (PtrPage* p = root.ptr; p != nullptr; p = p->child(idx)) {
        if (findin(p)) {
            fingerpage = p;
            notefound(p, p->key(idx));
            counthit(0);
            return 1;
        }
        notevisit(p);
        leaf = p;
    }
    notemissing(leaf);
    ++status.missed_searches;
    return 0;
}

// --- insertion ---------------------------------------------------------------------------------

int PtrPagImpl::Insert(NodZALT* key) {
    work = key;
    result = 0;
    if (!tree->reservelevels(1)) return 0;
    if (root.ptr == nullptr) {
        notemissing(root);
        PtrPage* p = newpage();
        if (p == nullptr) return 0;
        p->items[0] = PtrItem{1, nullptr};
        p->items[1] = PtrItem{reinterpret_cast<std::uintptr_t>(key), nullptr};
        root = p;
        fingerpage = root;
        tree->incheight(root);
        noteplace(root, key);
        notegrow(0);
    } else if (const bool byKey = *finger == *key; byKey || findin(fingerpage.ptr)) {
        notefinger(1, fingerpage, finger);
        notefound(byKey ? nullptr : fingerpage.ptr, byKey ? finger : fingerpage.ptr->key(idx));
        result = 1;
    } else {
        notefinger(0, fingerpage, finger);
        const Grown grown = insertbelow(root.ptr, 0, 0);
        if (grown == Grown::NoRoom) return 0;
        if (grown == Grown::Split) {
            // The root split: a new root holds the middle key between the two halves.
            PtrPage* old = root.ptr;
            PtrPage* p = takepage();
            p->items[0] = PtrItem{1, root.ptr};
            p->items[1] = PtrItem{reinterpret_cast<std::uintptr_t>(work), scan.ptr};
            root = p;
            tree->incheight(root);
            notesplit(old, scan, root, work);
            notegrow(PageId(old));
        }
    }
    if (result) return 0;
    finger = key;
    ++tree->card;
    ++status.inserts;
    return 1;
}

// Inserts `work` into the subtree of p. `run` counts the full pages (2n keys) directly above p,
// up to the first one that is not full, and `above` all pages above p: together they tell, once
// the descent reaches below a leaf, how many pages the splits will need. Split: p overflowed and
// was split; `work` is the middle key and `scan` the new right page, both for p's parent.
PtrPagImpl::Grown PtrPagImpl::insertbelow(PtrPage* p, unsigned run, unsigned above) {
    if (p == nullptr) {
        // Below a leaf: every full page of the run splits, and a new root is needed when the
        // run reaches the root. The key goes into the leaf with no right subtree.
        if (!stock(run + (run == above ? 1 : 0))) return Grown::NoRoom;
        scan = static_cast<PtrPage*>(nullptr);
        return Grown::Split;
    }
    if (findin(p)) {
        fingerpage = p;
        notefound(p, p->key(idx));
        result = 1;
        return Grown::Kept;
    }
    notevisit(p);
    const unsigned i = idx;
    if (recording() && p->child(i) == nullptr) reportmissing(p); // the key goes into this leaf
    const unsigned runBelow = p->count() == 2 * ord ? run + 1 : 0;
    const Grown below = insertbelow(p->child(i), runBelow, above + 1);
    if (below != Grown::Split) return below;

    // 1) Place (work, scan) right after position i.
    idx = i;
    const unsigned t = p->count();
    for (unsigned k = t; k > idx; --k)
        p->items[k + 1] = p->items[k];
    p->items[idx + 1] = PtrItem{reinterpret_cast<std::uintptr_t>(work), scan.ptr};
    p->items[0].node = t + 1;
    noteplaced(p, i);
    if (t + 1 <= 2 * ord) return Grown::Kept;
    noteoverflow(p);

    // 2) Split the 2n + 1 keys: p keeps the lower h, the middle item m goes up, and m becomes
    //    the header of the right page (its child, the middle key's right subtree, that page's
    //    leftmost subtree), which takes items m to m + h.
    const unsigned h = (t + 1) / 2;
    const unsigned m = h + 1;
    p->items[0].node = h;
    work = p->key(m);
    p->items[m].node = h;
    PtrPage* right = takepage();
    for (unsigned k = 0; k <= h; ++k)
        right->items[k] = p->items[m + k];
    scan = right;
    ++tree->pages;
    ++status.splits;
    return Grown::Split;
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
    if (extractbelow(root.ptr) && root.ptr->count() == 0) {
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

// Removes `work` from the subtree of p; 1 when p is left with fewer than n keys.
int PtrPagImpl::extractbelow(PtrPage* p) {
    const int found = findin(p);
    if (!found) notevisit(p);
    if (found && delnode) notefound(p, p->key(idx)); // a predecessor on its way up is no search
    if (p->child(0) == nullptr) {
        if (!found) {
            notemissing(p);
            result = 0;
            return 0;
        }
        NodZALT* removed = p->key(idx);
        const unsigned t = p->count();
        for (unsigned k = idx; k < t; ++k)
            p->items[k] = p->items[k + 1];
        p->items[0].node = t - 1;
        noteremove(p, idx, removed);
        if (delnode) {
            if (*finger == *removed) finger = root.ptr->count() > 0 ? root.ptr->key(1) : nullptr;
            delete removed;
        }
        return p->count() < ord;
    }
    if (found) {
        // An internal key gives way to its predecessor, the last key of the rightmost leaf of
        // the subtree left of it, which is then removed from that leaf without being destroyed.
        NodZALT* x = p->key(idx);
        const bool fingerOnX = *finger == *x;
        delnode = 0;
        PtrPage* q = p->child(idx - 1);
        while (q->child(q->count()) != nullptr)
            q = q->child(q->count());
        NodZALT* pred = q->key(q->count());
        p->items[idx].node = reinterpret_cast<std::uintptr_t>(pred);
        notereplace(p, x, pred);
        delete x;
        work = pred;
        if (fingerOnX) finger = pred;
        --idx;
    }
    const unsigned i = idx;
    if (!extractbelow(p->child(i))) return 0;
    idx = i;
    return repair(p, i);
}

// Child i of p holds n - 1 keys. A sibling with keys to spare lends one through the separator;
// otherwise the child and a sibling merge. 1 when p is left with fewer than n keys.
int PtrPagImpl::repair(PtrPage* p, unsigned i) {
    if (i > 0 && p->child(i - 1)->count() > ord) {
        borrowleft(p, i);
        ++status.left_borrows;
        noteborrow(stepBorrowLeft, p->child(i), p->child(i - 1), p, p->key(i),
                   p->child(i)->key(1));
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
    const unsigned tu = u->count();
    // 1) Make room at the front of u.
    for (unsigned k = tu; k >= 1; --k)
        u->items[k + 1] = u->items[k];
    // 2) The separator comes down, u's old leftmost subtree becoming its right subtree.
    u->items[1] = PtrItem{p->items[i].node, u->child(0)};
    // 3) The left sibling's last subtree becomes u's leftmost subtree.
    u->items[0] = PtrItem{tu + 1, left->child(tl)};
    // 4) The left sibling's last key goes up.
    p->items[i].node = left->items[tl].node;
    left->items[0].node = tl - 1;
}

// The right sibling's first key goes up and the separator comes down to the end of child i.
void PtrPagImpl::borrowright(PtrPage* p, unsigned i) {
    PtrPage* u = p->child(i);
    PtrPage* right = p->child(i + 1);
    const unsigned tu = u->count();
    const unsigned tr = right->count();
    // 1) The separator comes down, the right sibling's leftmost subtree becoming its right one.
    u->items[tu + 1] = PtrItem{p->items[i + 1].node, right->child(0)};
    u->items[0].node = tu + 1;
    // 2) The right sibling's first key goes up; its right subtree becomes the leftmost one.
    p->items[i + 1].node = right->items[1].node;
    right->items[0].child = right->items[1].child;
    for (unsigned k = 1; k < tr; ++k)
        right->items[k] = right->items[k + 1];
    right->items[0].node = tr - 1;
}

// Children j and j + 1 of p become one page: the left one receives the separator (with the right
// page's leftmost subtree as its right subtree) and all keys of the right one, which is freed.
void PtrPagImpl::merge(PtrPage* p, unsigned j) {
    PtrPage* left = p->child(j);
    PtrPage* right = p->child(j + 1);
    const unsigned tl = left->count();
    const unsigned tr = right->count();
    // 1) Separator and right keys go to the end of the left page.
    left->items[tl + 1] = PtrItem{p->items[j + 1].node, right->child(0)};
    for (unsigned k = 1; k <= tr; ++k)
        left->items[tl + 1 + k] = right->items[k];
    left->items[0].node = tl + 1 + tr;
    // 2) The separator leaves p.
    const unsigned t = p->count();
    for (unsigned k = j + 1; k < t; ++k)
        p->items[k] = p->items[k + 1];
    p->items[0].node = t - 1;
    // 3) The right page goes; a finger on it moves to the page that took its keys.
    if (fingerpage.ptr == right) fingerpage = left;
    freepage(right);
    --tree->pages;
    ++status.merges;
    notemerge(left, PageId(right), p, left->key(tl + 1));
}
