// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: MIT

// What the min-degree and B+ stores share: the outline of each operation, the first and the
// last root, the borrow-or-merge of a child, the stash check, and the reports of the forms' own
// steps.
#include "formstore.h"

// A search of an empty tree reports the key as missing but leaves `missed_searches` alone; only a
// failed descent raises it.
int FormPagImpl::Search(NodZALT* key) {
    work = key;
    if (root.ptr == nullptr) {
        notemissing(root);
        return 0;
    }
    if (seek()) {
        counthit(0);
        return 1;
    }
    ++status.missed_searches;
    return 0;
}

// A 0 has two meanings that `result` tells apart: 1 for an equal key already in the tree, 0 when
// memory ran out.
int FormPagImpl::Insert(NodZALT* key) {
    work = key;
    result = 0;
    // Comes before any page changes, so that a root split or a first root cannot fail on the level
    // records halfway.
    if (!tree->reservelevels(1)) return 0;
    if (root.ptr == nullptr) return plant();
    if (seek()) {
        result = 1;
        return 0;
    }
    if (!place()) return 0;
    ++tree->card;
    ++status.inserts;
    return 1;
}

int FormPagImpl::Extract(NodZALT* key) {
    work = key;
    if (root.ptr == nullptr) {
        notemissing(root);
        return 0;
    }
    // The order matters: take() relies on the place of the key that seek() has just recorded.
    if (!seek() || !take()) return 0;
    // Merging the only two children of a one-key root leaves it with no key and a single child,
    // which becomes the root.
    if (root.ptr->count() == 0) shrinkroot();
    --tree->card;
    ++status.extracts;
    return 1;
}

void FormPagImpl::unfinger() {
    finger = nullptr;
    fingerpage = static_cast<PtrPage*>(nullptr);
}

// Insert returns this result directly, so the key is counted here. When no page can be had, root
// and counts stay as they were.
int FormPagImpl::plant() {
    notemissing(root);
    PtrPage* p = newpage(true);
    if (p == nullptr) return 0;
    p->insertitem(1, work, nullptr);
    root = p;
    tree->incheight(root);
    noteplace(root, work);
    // There is no old root to name, hence 0 where growroot passes a page's identity.
    notegrow(0);
    ++tree->card;
    ++status.inserts;
    return 1;
}

void FormPagImpl::shrinkroot() {
    PtrPage* old = root.ptr;
    root = old->child(0);
    freepage(old);
    tree->decheight();
    noteshrink(PageId(old));
}

// Gives child i a key more than it has, and returns the page to go on with. A sibling lends only
// above `floor`: with t = 3 the min-degree store passes 2, so a sibling of 3 keys lends and one of
// 2 is merged. Page p needs at least one key, or there is no sibling.
PtrPage* FormPagImpl::refill(PtrPage* p, unsigned i, unsigned floor) {
    PtrPage* c = p->child(i);
    if (i > 0 && p->child(i - 1)->count() > floor) {
        borrowleft(p, i);
        ++status.left_borrows;
        // Read after the move: key(i) is now the new separator between children i - 1 and i.
        noteborrow(stepBorrowLeft, c, p->child(i - 1), p, p->key(i), c->key(1));
        return c;
    }
    if (i < p->count() && p->child(i + 1)->count() > floor) {
        borrowright(p, i);
        ++status.right_borrows;
        noteborrow(stepBorrowRight, c, p->child(i + 1), p, p->key(i + 1), c->key(c->count()));
        return c;
    }
    // The left page of the pair survives, so for i > 0 the caller must continue in child i - 1,
    // not in `c`.
    const unsigned j = i > 0 ? i - 1 : i;
    merge(p, j);
    return p->child(j);
}

void FormPagImpl::VerifyStore(std::vector<std::string>& out) const {
    if (stash != nullptr) out.push_back("pages stocked for an insertion were left over");
    if (finger != nullptr || fingerpage.ptr != nullptr) out.push_back("the form keeps a finger");
}

// --- steps -------------------------------------------------------------------------------------

namespace {

// The index of child c among p's children.
unsigned IndexOf(const PtrPage* p, const PtrPage* c) {
    // The last child is not compared: p->count() is returned for it, and also for a page that is
    // no child of p.
    unsigned k = 0;
    while (k < p->count() && p->child(k) != c)
        ++k;
    return k;
}

} // namespace

void FormPagImpl::reportraised(int kind, PtrPage* left, PtrPage* right, PtrPage* parent,
                               const NodZALT* up) {
    tagStepZALT step = stepabout(kind, left);
    step.other = PageId(right);
    step.parent = PageId(parent);
    step.pos = IndexOf(parent, left);
    step.keys[0] = up;
    report(step);
}

// Must run before refill, while child i is still the short page.
void FormPagImpl::reporttopup(PtrPage* parent, unsigned i) {
    tagStepZALT step = stepabout(stepTopUp, parent->child(i));
    step.parent = PageId(parent);
    step.pos = i;
    report(step);
}

void FormPagImpl::reportsuccessor(PtrPage* page, const NodZALT* replaced,
                                  const NodZALT* successor) {
    tagStepZALT step = stepabout(stepSuccessor, page);
    // Looks up the successor, so the key must already have been replaced in the page.
    step.pos = PlaceOf(page, successor);
    step.keys[0] = replaced;
    step.keys[1] = successor;
    report(step);
}

void FormPagImpl::reportleafborrow(int kind, PtrPage* into, PtrPage* lender, PtrPage* parent,
                                   const NodZALT* moved, const NodZALT* separator,
                                   const NodZALT* old) {
    tagStepZALT step = stepabout(kind, into);
    step.other = PageId(lender);
    step.parent = PageId(parent);
    step.keys[0] = moved;
    step.keys[1] = separator;
    step.keys[2] = old;
    report(step);
}

void FormPagImpl::reportleafmerge(PtrPage* left, std::uintptr_t goneId, PtrPage* parent,
                                  const NodZALT* separator) {
    tagStepZALT step = stepabout(stepLeafMerge, left);
    step.other = goneId;
    step.parent = PageId(parent);
    step.keys[0] = separator;
    report(step);
}
