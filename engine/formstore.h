// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: MIT

// The pointer store's other forms (FormZALT in zalt.h): the min-degree B-tree (DegPagImpl) and the
// B+ tree (PlusPagImpl). Both keep the classic store's pages (ptrstore.h), with its page records,
// deep copy, release, traversals and drawing, and replace its algorithms; FormPagImpl holds what
// the two share. Neither keeps a finger: `finger` and `fingerpage` stay null.
//
// Min-degree t: a page holds t - 1..2t - 1 keys, the root 1..2t - 1. An insertion splits a full
// child before it enters it and an extraction tops up a child of t - 1 keys before it enters it,
// so no page holds more than 2t - 1 keys, even for a moment: the last two key slots stay unused.
// For a moment within an extraction the root may hold no key and one child.
//
// B+ of order n: the leaves hold every key of the tree, n..2n each (a root leaf 1..2n); a page
// above them holds n..2n separators (the root 1..2n) and one child more. A leaf's block carries
// its chain link after the key slots:
//
//   | count | 0 | key1 | key2 | ... | key2n | (key) | next |
//    header      keys: 2n + 1 slots                 the leaf to its right, null for the last
//
// Invariants of a B+ tree, beside the page invariants of ptrstore.h:
// - all leaves lie on one level, and following `next` from the leftmost leaf visits every leaf
//   from left to right;
// - every key (leaf key or separator) of child i of a page lies in [key i, key i + 1): a key
//   equal to a separator lies right of it, and a separator need not be a key of the tree;
// - each separator is a key object of its own, which the tree owns and destroys.
#pragma once

#include "ptrstore.h"

// The fill limits and key bounds of each form, in one place: the validator, the shapes and the
// page lists read them.
struct FormRules {
    unsigned least;  // keys of a page other than the root
    unsigned most;   // keys of any page
    bool separators; // the pages above the leaves hold separators: the keys of child i lie in
                     // [key i, key i + 1) (else strictly between them), and only the leaves'
                     // keys are keys of the tree
};
FormRules RulesOf(int form, unsigned ord);

// The pointer store of `form` for `owner`; null when memory runs out.
PtrPagImpl* NewPointerStore(ZALT* owner, int form);
// A deep copy of `src`, a pointer store of `form`, for `owner`; null when memory runs out, and
// ok() false when the copy could not be completed.
PtrPagImpl* CopyPointerStore(ZALT* owner, const PtrPagImpl& src, int form);

// Keys of p less than `key`, by binary search (stored key < `key`).
inline unsigned KeysBelow(const PtrPage* p, const NodZALT& key) {
    unsigned lo = 0;
    for (unsigned len = p->count(); len > 0;) {
        const unsigned half = len / 2;
        if (*p->key(lo + half + 1) < key) {
            lo += half + 1;
            len -= half + 1;
        } else {
            len = half;
        }
    }
    return lo;
}

// Keys of p not greater than `key`, by binary search (`key` < stored key, `key` the receiver).
inline unsigned KeysUpTo(const PtrPage* p, const NodZALT& key) {
    unsigned lo = 0;
    for (unsigned len = p->count(); len > 0;) {
        const unsigned half = len / 2;
        if (!(key < *p->key(lo + half + 1))) {
            lo += half + 1;
            len -= half + 1;
        } else {
            len = half;
        }
    }
    return lo;
}

class FormPagImpl : public PtrPagImpl {
public:
    // The outline of each operation, the same in both forms: the form's own part is seek(),
    // place() and take(). A refused key (present for an insertion, absent for an extraction)
    // changes nothing, and neither does running out of memory.
    int Insert(NodZALT* key) final;
    int Extract(NodZALT* key) final;
    int Search(NodZALT* key) final;
    // The stash (no finger to check); a B+ store adds its chain.
    void VerifyStore(std::vector<std::string>& out) const override;

protected:
    FormPagImpl(ZALT* owner, std::uint32_t order, std::size_t leafTail)
        : PtrPagImpl(owner, order, leafTail) {}

    // From the root of a tree that is not empty towards `work`, filling the trail and reporting
    // the way (visits, then found or missing): 1 when the tree holds `work`.
    virtual int seek() = 0;
    // Places `work`, which seek() did not find and which becomes the tree's; 0, and nothing
    // changed, when memory runs out.
    virtual int place() = 0;
    // Takes out and destroys the key equal to `work`, which seek() found; the root may be left
    // with no key. 0, and nothing changed, when memory runs out.
    virtual int take() = 0;

    // Forgets the finger that the classic store's copy and build set.
    void unfinger();
    // The first key of an empty tree: a root leaf holding `work`, which becomes the tree's. 0,
    // and nothing changed, when memory runs out.
    int plant();
    // The root holds no key: its only child takes over, or, for a leaf, the tree is empty.
    void shrinkroot();
    // Child i of p holds fewer keys than it may. A sibling holding more than `floor` keys lends
    // one through the separator (the left one first: its last key goes up, the separator comes
    // down to the front of child i, its last child becomes child i's first; the right one the
    // mirror image); otherwise child i merges with its left sibling, or with its right one when
    // it is the first child, the separator coming down between them. Counts and reports the
    // borrow or the merge. Returns the page that holds child i's keys afterwards; after a merge
    // the right page of the two is gone.
    PtrPage* refill(PtrPage* p, unsigned i, unsigned floor);

    // Steps of the forms' own kinds (zalt.h), each one test without a receiver.
    void noteraised(int kind, PtrPage* left, PtrPage* right, PtrPage* parent, const NodZALT* up) {
        if (recording()) reportraised(kind, left, right, parent, up);
    }
    void notetopup(PtrPage* parent, unsigned i) {
        if (recording()) reporttopup(parent, i);
    }
    void notesuccessor(PtrPage* page, const NodZALT* replaced, const NodZALT* successor) {
        if (recording()) reportsuccessor(page, replaced, successor);
    }
    void noteleafborrow(int kind, PtrPage* into, PtrPage* lender, PtrPage* parent,
                        const NodZALT* moved, const NodZALT* separator, const NodZALT* old) {
        if (recording()) reportleafborrow(kind, into, lender, parent, moved, separator, old);
    }
    void noteleafmerge(PtrPage* left, std::uintptr_t goneId, PtrPage* parent,
                       const NodZALT* separator) {
        if (recording()) reportleafmerge(left, goneId, parent, separator);
    }

private:
    void reportraised(int kind, PtrPage* left, PtrPage* right, PtrPage* parent, const NodZALT* up);
    void reporttopup(PtrPage* parent, unsigned i);
    void reportsuccessor(PtrPage* page, const NodZALT* replaced, const NodZALT* successor);
    void reportleafborrow(int kind, PtrPage* into, PtrPage* lender, PtrPage* parent,
                          const NodZALT* moved, const NodZALT* separator, const NodZALT* old);
    void reportleafmerge(PtrPage* left, std::uintptr_t goneId, PtrPage* parent,
                         const NodZALT* separator);
};

// The B-tree of minimum degree t = ord (deg_algo.cpp).
class DegPagImpl final : public FormPagImpl {
public:
    explicit DegPagImpl(ZALT* owner) : FormPagImpl(owner, owner->ord, 0) {}
    DegPagImpl(ZALT* owner, const DegPagImpl& src);

    int Build(const tagShape& shape, NodZALT* const* keys, std::vector<NodZALT*>* old) override;

private:
    unsigned most() const { return 2 * ord - 1; }
    // The classic store's descent: the trail holds each page down to a leaf with its keys below
    // `work`, `holder` the depth of the page that holds `work`.
    int seek() override;
    // One pass down, splitting each full child before entering it; after the stock, which is all
    // that can fail.
    int place() override;
    int take() override;
    // Stocks the pages the insertion of `work` will take after seek(): one per full page of
    // the trail and a new root when the root is full, in the order the pass down takes them.
    int stockpath();
    // The full root under a new root, then split: the new root, holding its middle key.
    PtrPage* growroot();
    // Child i of x holds 2t - 1 keys: its key t moves up into x as key i + 1, the t - 1 keys after
    // it (with their children) form a new right sibling, child i + 1 of x.
    void splitchild(PtrPage* x, unsigned i);
    // Takes the key equal to `k` out of the subtree of x, the page at `depth` (the root at 0),
    // which is the root or holds at least t keys; on the way down the page at depth `at` holds
    // the key. Returns the key object taken out, the caller's from here on.
    NodZALT* remove(PtrPage* x, unsigned depth, const NodZALT* k, unsigned at);
    // Key `pos` of x, an internal page at `depth`, gives way to its predecessor (the largest key
    // of child pos - 1's subtree) or its successor (the smallest of child pos's), which is first
    // removed from that subtree. Returns the replaced key, the caller's from here on.
    NodZALT* replace(PtrPage* x, unsigned depth, unsigned pos, bool successor);
};

// The B+ tree of order n = ord (plus_algo.cpp, plus_store.cpp).
class PlusPagImpl final : public FormPagImpl {
public:
    explicit PlusPagImpl(ZALT* owner) : FormPagImpl(owner, owner->ord, sizeof(PtrPage*)) {}
    PlusPagImpl(ZALT* owner, const PlusPagImpl& src);

    // The classic store's build, the keys placed in the order given (separators among them),
    // then the leaves chained.
    int Build(const tagShape& shape, NodZALT* const* keys, std::vector<NodZALT*>* old) override;
    // Every page's key count; with `keys` the leaves' keys, ascending.
    void Shape(std::vector<std::uint32_t>& sizes, std::vector<const NodZALT*>* keys) const override;
    // The leaves' keys of the subtree, within the depth limit: separators are not keys.
    int VisitNodes() override;
    void VerifyStore(std::vector<std::string>& out) const override;
    tagTImplPag NextLeaf(tagTImplPag p) const override;

private:
    PtrPage* nextof(const PtrPage* leaf) const {
        return *reinterpret_cast<PtrPage* const*>(leaf->keys() + keyslots());
    }
    void setnext(PtrPage* leaf, PtrPage* next) {
        *reinterpret_cast<PtrPage**>(leaf->keys() + keyslots()) = next;
    }
    // Chains every leaf to the one on its right, after a copy or a build.
    void linkleaves();
    // Down to the leaf for `work`; the trail holds each page and the child gone down to, at the
    // leaf its keys below `work`.
    int seek() override;
    // Into the leaf, then the splits back up; the copy and the pages are made first.
    int place() override;
    // From the leaf, then the repairs back up; the copy a leaf borrow needs is made first.
    int take() override;
    // The copy a split of the trail's full leaf will send up once `work` is placed in it: its
    // key n + 1 then. Null when memory runs out.
    NodZALT* splitcopy() const;
    // `work` was placed in the trail's leaf, which holds 2n + 1 keys: the leaf splits, sending
    // `copy` up, and so does every separator page that overflows in turn, up to a new root.
    void splitup(NodZALT* copy);
    // The copy a borrow by the trail's leaf will put into the parent once a key has gone from
    // it: none (null, with `needed` false) unless the leaf is left with n - 1 keys and a sibling
    // can lend. Null with `needed` true when memory runs out.
    NodZALT* borrowcopy(bool& needed) const;
    // A key went from the trail's leaf: each page of the trail left with n - 1 keys, from the
    // leaf up, borrows or merges; `copy` is the leaf borrow's new separator (borrowcopy).
    void repairup(NodZALT*& copy);
    void repairleaf(PtrPage* p, unsigned i, NodZALT*& copy);
    // Leaf j + 1 of p goes into leaf j: its keys, the separator between them and its pointer
    // leave p, and the chain skips it.
    void mergeleaves(PtrPage* p, unsigned j);
    void visitleaves(PtrPage* p, unsigned levelsLeft);
};
