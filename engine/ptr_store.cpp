// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: MIT

// The pointer page store: construction, deep copy, release, and page access. The page layout is
// drawn in ptrstore.h.
#include "ptrstore.h"
#include "clone.h"

#include <algorithm>
#include <new>
#include <unordered_set>

// The delegated constructor sets up one leaf size of 2n + 1 slots; the finer sizes are added here,
// before a page is taken from a pool.
PtrPagImpl::PtrPagImpl(ZALT* owner) : PtrPagImpl(owner, owner->ord, 0) {
    sizeleaves();
}

PtrPagImpl::PtrPagImpl(ZALT* owner, const PtrPagImpl& src) : PtrPagImpl(owner, src.ord, 0) {
    // The sizes must stand before the copy starts, because newleaf picks the pool of each copied
    // leaf from leafslots.
    sizeleaves();
    copyfrom(src);
}

PtrPagImpl::PtrPagImpl(ZALT* owner, std::uint32_t order, std::size_t leafTail)
    : PagImpl(owner), leaftail(leafTail) {
    ord = order;
    root = static_cast<PtrPage*>(nullptr);
    leafslots[0] = keyslots();
    leaves[0].setblock(leafbytes(keyslots()));
    inner.setblock(innerbytes());
}

// Sizes n + 1, n + 1 + step, ... below 2n + 1, step n / 4 rounded up, and 2n + 1: a leaf wastes
// about step / 2 slots, and moves about four times between two splits.
void PtrPagImpl::sizeleaves() {
    // Below this order the single size of 2n + 1 slots set at construction stays in force.
    if (ord < kSizedFrom) return;
    const std::uint32_t step = (ord + kLeafSizes - 2) / (kLeafSizes - 1);
    leafsizes = 0;
    // The bound on leafsizes keeps one entry free for 2n + 1. At order 8 step is 2, giving 9, 11,
    // 13 and 15, then 17; at order 9 step is 3, giving 10, 13 and 16, then 19.
    for (std::uint32_t s = ord + 1; s < keyslots() && leafsizes + 1 < kLeafSizes; s += step)
        leafslots[leafsizes++] = s;
    leafslots[leafsizes++] = keyslots();
    for (unsigned k = 0; k < leafsizes; ++k)
        leaves[k].setblock(leafbytes(leafslots[k]));
}

void PtrPagImpl::copyfrom(const PtrPagImpl& src) {
    // An empty source is no failure: copyOk stays true and this store stays empty.
    if (src.root.ptr == nullptr) return;
    bool ok = true;
    PtrPage* copy = copypage(src.root.ptr, ok);
    if (!ok) {
        copyOk = false;
        return;
    }
    root = copy;
    // The finger must name a page and a key of this tree, not of the source, so it starts at the
    // copied root's first key.
    fingerpage = root;
    finger = copy->key(1);
}

// Only stocked pages go back here; destroying the keys is the work of FreeAll.
PtrPagImpl::~PtrPagImpl() {
    dropstash();
}

void PtrPagImpl::FreeAll() {
    if (root.ptr != nullptr) {
        release(root.ptr);
        root = static_cast<PtrPage*>(nullptr);
    }
    // With no page left the pools' memory goes, also after extraction emptied the tree; a
    // rebuild holds its new pages already, and they stay.
    for (BlockPool& pool : leaves)
        pool.trim();
    inner.trim();
}

NodZALT* PtrPagImpl::Max() {
    PtrPage* p = root.ptr;
    if (p == nullptr) return nullptr;
    // A leaf's children read as null, so the walk ends at the rightmost leaf without a test for
    // the page kind.
    while (p->child(p->count()) != nullptr)
        p = p->child(p->count());
    return p->key(p->count());
}

NodZALT* PtrPagImpl::Min() {
    PtrPage* p = root.ptr;
    if (p == nullptr) return nullptr;
    while (p->child(0) != nullptr)
        p = p->child(0);
    return p->key(1);
}

unsigned PtrPagImpl::SizeOf(tagTImplPag p) const {
    return p.ptr->count();
}

tagTImplPag PtrPagImpl::ChildAt(tagTImplPag p, unsigned k) const {
    return p.ptr->child(k);
}

NodZALT* PtrPagImpl::KeyAt(tagTImplPag p, unsigned i) const {
    return p.ptr->key(i);
}

// Compares addresses, not key order. Positions start at 1, so 0 means that the key is not in the
// page.
unsigned PtrPagImpl::PlaceOf(tagTImplPag p, const NodZALT* key) const {
    unsigned i = p.ptr->count();
    while (i > 0 && p.ptr->key(i) != key)
        --i;
    return i;
}

// --- page records ------------------------------------------------------------------------------

std::size_t PtrPagImpl::leafbytes(unsigned slots) const {
    return sizeof(PtrPage) + slots * sizeof(void*) + leaftail;
}

std::size_t PtrPagImpl::innerbytes() const {
    // 2n + 1 key slots and 2n + 2 child slots make 2(2n + 1) + 1 pointers, 7 at order 1.
    return sizeof(PtrPage) + (2 * std::size_t{keyslots()} + 1) * sizeof(void*);
}

// `slots` must be one of the sizes in leafslots, as the loop has no other end.
unsigned PtrPagImpl::sizeindex(unsigned slots) const {
    unsigned k = 0;
    while (leafslots[k] != slots)
        ++k;
    return k;
}

PtrPage* PtrPagImpl::newpage(bool leaf) {
    if (leaf) return newleaf(keyslots());
    void* block = inner.take();
    if (block == nullptr) return nullptr;
    PtrPage* p = new (block) PtrPage;
    p->n = 0;
    // 2n + 1 is odd, and that is what marks the page as internal.
    p->kidsat = keyslots();
    return p;
}

PtrPage* PtrPagImpl::newleaf(unsigned keys) {
    unsigned k = 0;
    // A size equal to `keys` is passed over, so one slot stays free: at order 8, 8 keys get 9
    // slots and 9 keys get 11. The last size takes whatever is left.
    while (k + 1 < leafsizes && leafslots[k] <= keys)
        ++k;
    void* block = leaves[k].take();
    if (block == nullptr) return nullptr;
    PtrPage* p = new (block) PtrPage;
    p->n = 0;
    p->kidsat = 2 * leafslots[k];
    if (leaftail != 0) // a leaf's tail starts zeroed: a B+ leaf links to no leaf yet
        std::memset(reinterpret_cast<char*>(p) + leafbytes(leafslots[k]) - leaftail, 0, leaftail);
    return p;
}

// The pool is found from the page's own header, so kidsat must still be intact when a page is
// given back.
void PtrPagImpl::freepage(PtrPage* p) {
    if (p->leaf())
        leaves[sizeindex(p->slots())].give(p);
    else
        inner.give(p);
}

void PtrPagImpl::moveleaf(PtrPage*& link) {
    PtrPage* old = link;
    // The caller must have stocked a leaf with enough slots for the old leaf's keys.
    PtrPage* p = takepage();
    p->n = old->n;
    std::memcpy(p->keys(), old->keys(), old->n * sizeof(NodZALT*));
    link = p;
    // The finger has to leave the old block before that block returns to its pool.
    if (fingerpage.ptr == old) fingerpage = p;
    freepage(old);
}

// Highest key position first: each child subtree, then its key; the leftmost subtree last.
void PtrPagImpl::release(PtrPage* p) {
    if (p == nullptr) return;
    for (unsigned k = p->count(); k >= 1; --k) {
        release(p->child(k));
        delete p->key(k); // null in a copy that failed half-way
    }
    release(p->child(0));
    // The page goes last, since its key and child slots are read until here.
    freepage(p);
}

PtrPage* PtrPagImpl::copypage(const PtrPage* s, bool& ok) {
    // Null is also the right answer for a leaf's child, so callers tell failure by `ok`, not by
    // the result.
    if (s == nullptr) return nullptr;
    // A leaf is sized by its key count, so the copy may sit in a smaller block than the source.
    PtrPage* p = s->leaf() ? newleaf(s->count()) : newpage(false);
    if (p == nullptr) {
        ok = false;
        return nullptr;
    }
    // Blank the copy first, so that a failure below can release it like any page.
    const unsigned t = s->count();
    p->n = t;
    for (unsigned k = 0; k <= t; ++k) {
        if (k > 0) p->setkey(k, nullptr);
        p->setchild(k, nullptr);
    }

    // Runs downwards and stops at the first failure. If key 2 of 3 cannot be cloned, key 3 and
    // child 3 are in place and all lower positions are still null, which release accepts.
    for (unsigned k = t; k >= 1 && ok; --k) {
        NodZALT* key = CloneOrNull(s->key(k));
        if (key == nullptr) {
            ok = false;
            break;
        }
        p->setkey(k, key);
        p->setchild(k, copypage(s->child(k), ok));
    }
    if (ok) p->setchild(0, copypage(s->child(0), ok));
    if (!ok) {
        release(p);
        return nullptr;
    }
    return p;
}

int PtrPagImpl::stock(unsigned k) {
    // The leaf is pushed last so that it is taken first: k = 3 pushes two internal pages, then the
    // leaf. k = 0 needs no page and succeeds.
    for (; k > 1; --k)
        if (!push(false)) return 0;
    return k == 0 || pushleaf(ord); // a split's right half
}

int PtrPagImpl::push(bool leaf) {
    return pushpage(newpage(leaf));
}

int PtrPagImpl::pushleaf(unsigned keys) {
    return pushpage(newleaf(keys));
}

int PtrPagImpl::pushpage(PtrPage* p) {
    if (p == nullptr) {
        // Pages stocked earlier in the same run go back too, so a failed stocking leaves nothing
        // behind.
        dropstash();
        return 0;
    }
    // The link borrows the key 1 slot; the header stays valid, so freepage works on stocked pages.
    p->setkey(1, reinterpret_cast<NodZALT*>(stash));
    stash = p;
    return 1;
}

// The stash must not be empty. The page comes with count 0 and the old link still in its key 1
// slot, to be overwritten before the count is raised.
PtrPage* PtrPagImpl::takepage() {
    PtrPage* p = stash;
    stash = reinterpret_cast<PtrPage*>(p->key(1));
    return p;
}

void PtrPagImpl::dropstash() {
    while (stash != nullptr)
        freepage(takepage());
}

// --- validation --------------------------------------------------------------------------------

void PtrPagImpl::VerifyStore(std::vector<std::string>& out) const {
    if (stash != nullptr) out.push_back("pages stocked for an insertion were left over");
    if (root.ptr == nullptr || tree->card == 0) return;

    // Every page and key reachable from the root, stopping at a depth no sound tree reaches.
    std::unordered_set<const PtrPage*> pagesSeen;
    std::unordered_set<const NodZALT*> keysSeen;
    // The lambda receives itself as `self` in order to recurse.
    const auto collect = [&](auto& self, const PtrPage* p, unsigned depth) -> void {
        // A page met a second time is not entered again, so a shared child or a cycle cannot trap
        // the walk.
        if (p == nullptr || depth > tree->levels || !pagesSeen.insert(p).second) return;
        if (p->leaf()) checkleaf(p, out);
        // A damaged count is cut to 2n, which keeps the reads inside an internal page's slots.
        const unsigned t = p->count() <= 2 * ord ? p->count() : 2 * ord;
        for (unsigned k = 0; k <= t; ++k) {
            if (k > 0) keysSeen.insert(p->key(k));
            self(self, p->child(k), depth + 1);
        }
    };
    collect(collect, root.ptr, 1);
    // Only the address is looked up, so a stale finger is reported without being followed.
    if (pagesSeen.count(fingerpage.ptr) == 0)
        out.push_back("finger page is not a page of the tree");
    if (keysSeen.count(finger) == 0) out.push_back("finger key is not a key of the tree");
}

void PtrPagImpl::checkleaf(const PtrPage* p, std::vector<std::string>& out) const {
    const unsigned slots = p->slots();
    const std::uint32_t* sizes = leafslots;
    if (std::find(sizes, sizes + leafsizes, slots) == sizes + leafsizes)
        out.push_back("a leaf of " + std::to_string(slots) + " key slots, none of the store's sizes");
    else if (p->count() >= slots)
        out.push_back("a leaf holds " + std::to_string(p->count()) + " keys in " +
                      std::to_string(slots) + " slots, no room for one more");
}
