// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: MIT

// Search, insertion and extraction in the B-tree of minimum degree t (formstore.h).
//
// Both changes go down once from the root and change pages on the way down only: an insertion
// splits every full child (2t - 1 keys) before it enters it, so the leaf has room for the key; an
// extraction tops up every child of t - 1 keys before it enters it, so a page can always give a
// key up. Each first looks the key up, so that a refused one changes nothing, and an insertion
// stocks the pages its splits will take before it changes anything. The look-up is the classic
// store's descent; what it learned guides the pass that follows: an insertion goes down the
// trail comparing no key, an extraction tests no key for equality.
#include "formstore.h"

DegPagImpl::DegPagImpl(ZALT* owner, const DegPagImpl& src) : FormPagImpl(owner, src.ord, 0) {
    copyfrom(src);
    unfinger();
}

int DegPagImpl::Build(const tagShape& shape, NodZALT* const* keys, std::vector<NodZALT*>* old) {
    const int built = PtrPagImpl::Build(shape, keys, old);
    unfinger();
    return built;
}

int DegPagImpl::seek() {
    const int held = descend();
    notetrail(held >= 0 ? unsigned(held) : walked);
    if (held >= 0) {
        const TrailStep& s = trail[held];
        notefound(s.page, s.page->key(s.below + 1));
        return 1;
    }
    notemissing(trail[walked - 1].page);
    return 0;
}

// --- insertion ---------------------------------------------------------------------------------

// The pass down meets the trail's pages in order: a split leaves the next one a child of the half
// the pass enters. A full page is split before the pass enters it (the root under a new root);
// of its keys below `work`, t or more put `work` right of the key that moved up, in the new page.
int DegPagImpl::place() {
    if (!stockpath()) return 0;
    PtrPage* parent = nullptr;
    unsigned at = 0; // the child of `parent` the pass enters
    for (unsigned d = 0;; ++d) {
        PtrPage* p = trail[d].page;
        unsigned below = trail[d].below;
        if (p->count() == most()) {
            if (d == 0)
                parent = growroot();
            else
                splitchild(parent, at);
            if (below >= ord) {
                p = parent->child(at + 1);
                below -= ord;
            }
        }
        if (p->leaf()) {
            p->insertitem(below + 1, work, nullptr);
            noteplace(p, work);
            return 1;
        }
        parent = p;
        at = below;
    }
}

// The pass down meets the trail's pages in order (a split leaves the next one a child of the
// half it enters), so each full one among them is split; the stash hands out in reverse order.
int DegPagImpl::stockpath() {
    for (unsigned d = walked; d-- > 0;)
        if (trail[d].page->count() == most() && !push(trail[d].page->leaf())) return 0;
    return root.ptr->count() != most() || push(false);
}

PtrPage* DegPagImpl::growroot() {
    PtrPage* old = root.ptr;
    PtrPage* s = takepage();
    s->setchild(0, old);
    root = s;
    tree->incheight(root);
    splitchild(s, 0);
    notegrow(PageId(old));
    return s;
}

void DegPagImpl::splitchild(PtrPage* x, unsigned i) {
    PtrPage* y = x->child(i);
    const unsigned t = ord;
    // 1) The new right sibling takes y's keys t + 1..2t - 1 and its children t..2t - 1; the
    //    stash hands out a page of y's kind.
    PtrPage* z = takepage();
    z->setchild(0, y->child(t));
    z->appenditems(y, t + 1, t - 1);
    // 2) y keeps its first t - 1 keys; its key t moves up into x, with z on its right.
    NodZALT* up = y->key(t);
    y->n = t - 1;
    x->insertitem(i + 1, up, z);
    ++tree->pages;
    ++status.splits;
    noteraised(stepSplitDown, y, z, x, up);
}

// --- extraction --------------------------------------------------------------------------------

int DegPagImpl::take() {
    delete remove(root.ptr, 0, work, unsigned(holder));
    return 1;
}

// A top-up neither moves the key up nor out of the page that holds it (a merge takes that page's
// keys along), so the page the pass enters at depth `at` holds it; a merge of the children
// around it takes it one level down.
NodZALT* DegPagImpl::remove(PtrPage* x, unsigned depth, const NodZALT* k, unsigned at) {
    for (;; ++depth) {
        const unsigned i = KeysBelow(x, *k);
        if (depth == at && x->leaf()) {
            NodZALT* gone = x->key(i + 1);
            x->removeitem(i + 1);
            noteremove(x, i + 1, gone);
            return gone;
        }
        if (depth == at) {
            // The key's left child can spare its predecessor, else its right child its
            // successor; else both children and the key become one page of 2t - 1 keys, which
            // the pass enters.
            if (x->child(i)->count() >= ord) return replace(x, depth, i + 1, false);
            if (x->child(i + 1)->count() >= ord) return replace(x, depth, i + 1, true);
            merge(x, i);
            x = x->child(i);
            ++at;
            continue;
        }
        if (x->child(i)->count() >= ord) {
            x = x->child(i);
            continue;
        }
        notetopup(x, i);
        x = refill(x, i, ord - 1);
    }
}

NodZALT* DegPagImpl::replace(PtrPage* x, unsigned depth, unsigned pos, bool successor) {
    PtrPage* from = x->child(successor ? pos : pos - 1);
    PtrPage* leaf = from;
    while (!leaf->leaf())
        leaf = leaf->child(successor ? 0 : leaf->count());
    NodZALT* other = leaf->key(successor ? 1 : leaf->count());
    remove(from, depth + 1, other, tree->levels - 1); // `other` itself, from its leaf
    NodZALT* replaced = x->key(pos);
    x->setkey(pos, other);
    if (successor)
        notesuccessor(x, replaced, other);
    else
        notereplace(x, replaced, other);
    return replaced;
}
