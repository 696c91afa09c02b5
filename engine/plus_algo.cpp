// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: MIT

// Search, insertion and extraction in the B+ tree (formstore.h).
//
// Every search ends in a leaf. An insertion places the key in its leaf and splits on the way back
// up: a leaf sends a copy of its new right leaf's first key up, a separator page its middle
// separator. An extraction takes the key from its leaf, leaves the separators above as they are,
// and repairs on the way back up. Whatever can fail (a new page, a copy) is made before the tree
// changes, so that running out of memory leaves it as it was.
#include "clone.h"
#include "formstore.h"

int PlusPagImpl::seek() {
    walked = 0;
    PtrPage* p = root.ptr;
    for (; !p->leaf() && walked + 1 < kTrailSize; p = p->child(idx)) {
        p->fetchsmall();
        idx = KeysUpTo(p, *work);
        trail[walked++] = TrailStep{p, idx};
        notevisit(p);
    }
    p->fetchsmall();
    idx = KeysBelow(p, *work);
    trail[walked++] = TrailStep{p, idx};
    if (idx < p->count() && *work == *p->key(idx + 1)) {
        notefound(p, p->key(idx + 1));
        return 1;
    }
    notevisit(p);
    notemissing(p);
    return 0;
}

// --- insertion ---------------------------------------------------------------------------------

int PlusPagImpl::place() {
    // Every page of the run of full pages (2n keys) that ends at the leaf splits, and a new root
    // is needed when the run reaches the root; the leaf's split needs its copy.
    unsigned run = 0;
    while (run < walked && trail[walked - 1 - run].page->count() == 2 * ord)
        ++run;
    NodZALT* copy = run > 0 ? splitcopy() : nullptr;
    if (run > 0 && copy == nullptr) return 0;
    if (!stock(run + (run == walked ? 1 : 0))) {
        delete copy;
        return 0;
    }

    PtrPage* leaf = trail[walked - 1].page;
    leaf->insertitem(trail[walked - 1].below + 1, work, nullptr);
    noteplace(leaf, work);
    if (copy != nullptr) splitup(copy);
    return 1;
}

// Of the 2n + 1 keys the leaf will hold, key n + 1: `work` itself when it goes there, else the
// leaf's key n or n + 1 of now, as `work` goes before or after it.
NodZALT* PlusPagImpl::splitcopy() const {
    const PtrPage* leaf = trail[walked - 1].page;
    const unsigned place = trail[walked - 1].below + 1;
    const NodZALT* first = place == ord + 1 ? work : leaf->key(place <= ord ? ord : ord + 1);
    return CloneOrNull(first);
}

void PlusPagImpl::splitup(NodZALT* copy) {
    // 1) The leaf keeps its first n keys; the other n + 1 form a new right leaf, chained after it.
    //    The stash hands out a leaf first, as the chain of splits starts there.
    PtrPage* leaf = trail[walked - 1].page;
    noteoverflow(leaf);
    PtrPage* right = takepage();
    right->appenditems(leaf, ord + 1, ord + 1);
    leaf->n = ord;
    setnext(right, nextof(leaf));
    setnext(leaf, right);
    ++tree->pages;
    ++status.splits;
    work = copy;
    scan = right;
    int kind = stepCopyUp;

    // 2) (work, scan) goes into the parent right after the child that split; a parent of 2n + 1
    //    separators splits as a classic page: the first n stay, separator n + 1 moves up, the
    //    last n (with the children right of it) form the new page.
    for (unsigned d = walked - 1; d-- > 0;) {
        PtrPage* p = trail[d].page;
        const unsigned i = trail[d].below;
        p->insertitem(i + 1, work, scan.ptr);
        noteraised(kind, p->child(i), scan.ptr, p, work);
        if (p->count() <= 2 * ord) return;
        noteoverflow(p);
        work = p->key(ord + 1);
        PtrPage* r = takepage();
        r->setchild(0, p->child(ord + 1));
        r->appenditems(p, ord + 2, ord);
        p->n = ord;
        scan = r;
        ++tree->pages;
        ++status.splits;
        kind = stepSplit;
    }

    // 3) The root split: a new root holds the key that went up between the two halves.
    PtrPage* old = root.ptr;
    PtrPage* s = takepage();
    s->setchild(0, old);
    s->insertitem(1, work, scan.ptr);
    root = s;
    tree->incheight(root);
    noteraised(kind, old, scan.ptr, s, work);
    notegrow(PageId(old));
}

// --- extraction --------------------------------------------------------------------------------

int PlusPagImpl::take() {
    bool needed = false;
    NodZALT* copy = borrowcopy(needed);
    if (needed && copy == nullptr) return 0;

    PtrPage* leaf = trail[walked - 1].page;
    const unsigned place = trail[walked - 1].below + 1;
    NodZALT* gone = leaf->key(place);
    leaf->removeitem(place);
    noteremove(leaf, place, gone);
    delete gone;
    repairup(copy);
    delete copy; // none is left over: the leaf borrow that needed it took it
    return 1;
}

// The leaf borrows when it is left with n - 1 keys and a sibling holds more than n: from the left
// one its last key, which then begins the leaf; from the right one its first, after which the
// right one begins with its key 2.
NodZALT* PlusPagImpl::borrowcopy(bool& needed) const {
    needed = false;
    const PtrPage* leaf = trail[walked - 1].page;
    if (walked < 2 || leaf->count() > ord) return nullptr;
    const PtrPage* p = trail[walked - 2].page;
    const unsigned i = trail[walked - 2].below;
    const NodZALT* first = nullptr;
    if (i > 0 && p->child(i - 1)->count() > ord)
        first = p->child(i - 1)->key(p->child(i - 1)->count());
    else if (i < p->count() && p->child(i + 1)->count() > ord)
        first = p->child(i + 1)->key(2);
    if (first == nullptr) return nullptr;
    needed = true;
    return CloneOrNull(first);
}

// The root is never repaired; a borrow ends the repair, since its parent keeps its count.
void PlusPagImpl::repairup(NodZALT*& copy) {
    for (unsigned d = walked - 1; d > 0 && trail[d].page->count() < ord; --d) {
        PtrPage* p = trail[d - 1].page;
        const unsigned i = trail[d - 1].below;
        if (trail[d].page->leaf())
            repairleaf(p, i, copy);
        else
            refill(p, i, ord);
    }
}

void PlusPagImpl::repairleaf(PtrPage* p, unsigned i, NodZALT*& copy) {
    PtrPage* u = p->child(i);
    if (copy != nullptr && i > 0 && p->child(i - 1)->count() > ord) {
        // 1) The left sibling's last key moves to the front of the leaf, which the separator
        //    between them, a copy of that key now, names.
        PtrPage* left = p->child(i - 1);
        NodZALT* moved = left->key(left->count());
        --left->n;
        u->insertitem(1, moved, nullptr);
        NodZALT* old = p->key(i);
        p->setkey(i, copy);
        ++status.left_borrows;
        noteleafborrow(stepLeafBorrowLeft, u, left, p, moved, copy, old);
        copy = nullptr;
        delete old;
    } else if (copy != nullptr) {
        // 2) The right sibling's first key moves to the end of the leaf; the separator between
        //    them becomes a copy of the right sibling's new first key.
        PtrPage* right = p->child(i + 1);
        NodZALT* moved = right->key(1);
        right->removeitem(1);
        u->insertitem(u->count() + 1, moved, nullptr);
        NodZALT* old = p->key(i + 1);
        p->setkey(i + 1, copy);
        ++status.right_borrows;
        noteleafborrow(stepLeafBorrowRight, u, right, p, moved, copy, old);
        copy = nullptr;
        delete old;
    } else {
        // 3) No sibling can lend: the leaf goes into its left sibling, or the right one into it.
        mergeleaves(p, i > 0 ? i - 1 : i);
    }
}

void PlusPagImpl::mergeleaves(PtrPage* p, unsigned j) {
    PtrPage* left = p->child(j);
    PtrPage* right = p->child(j + 1);
    // 1) The left leaf takes the right one's keys and its place in the chain.
    left->appenditems(right, 1, right->count());
    setnext(left, nextof(right));
    // 2) The separator between them and the right leaf's pointer leave the parent.
    NodZALT* separator = p->key(j + 1);
    p->removeitem(j + 1);
    // 3) The right leaf goes.
    const std::uintptr_t goneId = PageId(right);
    freepage(right);
    --tree->pages;
    ++status.merges;
    noteleafmerge(left, goneId, p, separator);
    delete separator;
}
