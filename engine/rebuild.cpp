// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: MIT

// Shapes: reading a tree's page layout, and building a tree of a given layout from its keys.
// Both stores build all-or-nothing: the room is made sure of before the old pages go. The finger
// is read and set as places in that layout, so that it fits every tree of the same shape.
#include "curstore.h"
#include "formstore.h"
#include "heap.h"
#include "levels.h"

#include <algorithm>
#include <new>

namespace {

// Offers the pages under `root` to `visit(number, page)` in pre-order, numbered from 0 as tagShape
// numbers them, until it returns true; false when it never did. One stack for the whole walk
// (ChildrenOf is one pass over a page in both stores). May throw std::bad_alloc.
template <class Visit>
bool EachPageInPreorder(const PagImpl& store, tagTImplPag root, Visit&& visit) {
    std::vector<tagTImplPag> stack{root};
    std::vector<tagTImplPag> children;
    for (std::uint32_t number = 0; !stack.empty(); ++number) {
        const tagTImplPag p = stack.back();
        stack.pop_back();
        if (visit(number, p)) return true;
        children.clear();
        store.ChildrenOf(p, children);
        stack.insert(stack.end(), children.rbegin(), children.rend());
    }
    return false;
}

} // namespace

// --- the tree ------------------------------------------------------------------------------------

int ZALT::SetHitRate(double rate) {
    if (!bSettled || !(rate >= 0.0 && rate <= 1.0)) return 0;
    impl->hitrate = rate;
    return 1;
}

unsigned ZALT::HeapRoom() const {
    if (!bSettled || type != 0) return NoRoomLimit;
    return static_cast<const CurPagImpl*>(impl)->heap->NoFreeCells();
}

int ZALT::GetShape(tagShape& out, std::vector<const NodZALT*>* keys) const {
    if (!bSettled) return 0;
    out.levels = levels;
    out.sizes.clear();
    if (keys != nullptr) keys->clear();
    try {
        out.sizes.reserve(pages);
        if (keys != nullptr) keys->reserve(card);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    impl->Shape(out.sizes, keys);
    return 1;
}

// A pre-order list is a tree of `levels` levels exactly when reading it page by page, each page
// followed by its children's subtrees, uses up the list at the end of the root's subtree. Fill
// limits: the root 1 to 2n keys, every other page n to 2n (the form's own, RulesOf).
int ZALT::validshape(const tagShape& shape, unsigned n) const {
    if (shape.levels == 0) return shape.sizes.empty() && n == 0;
    if (shape.levels > shape.sizes.size()) return 0;
    const FormRules rules = RulesOf(form, ord);
    std::size_t next = 0;
    std::uint64_t keys = 0;
    const auto subtree = [&](auto& self, unsigned level, bool isRoot) -> bool {
        if (next == shape.sizes.size()) return false;
        const std::uint32_t k = shape.sizes[next++];
        if (k > rules.most || k < (isRoot ? 1u : rules.least)) return false;
        keys += k;
        if (level == 1) return true;
        for (std::uint32_t i = 0; i <= k; ++i)
            if (!self(self, level - 1, false)) return false;
        return true;
    };
    return subtree(subtree, shape.levels, true) && next == shape.sizes.size() && keys == n;
}

int ZALT::Rebuild(const tagShape& shape, NodZALT* const* keys, unsigned n,
                  std::vector<NodZALT*>* old) {
    if (bBusy || bStepping || !bSettled || head == nullptr || form == formBPlus) return 0;
    if (!validshape(shape, n)) return 0;
    for (unsigned i = 0; i + 1 < n; ++i)
        if (keys[i] == nullptr || !(*keys[i] < *keys[i + 1])) return 0;
    if (n != 0 && keys[n - 1] == nullptr) return 0;
    // 1) Everything that can fail before anything changes: level records, then the store's room.
    if (!reservelevels(shape.levels)) return 0;
    if (!impl->Build(shape, keys, old)) return 0;
    // 2) The tree's own fields follow the new pages; initlist adds one page per level.
    freelist();
    card = n;
    levels = 0;
    pages = static_cast<std::uint32_t>(shape.sizes.size()) - shape.levels;
    initlist(impl->root);
    forgetcursor();
    return 1;
}

// --- the finger ----------------------------------------------------------------------------------

int ZALT::GetFinger(tagFingerZALT& out) const {
    if (!bSettled || card == 0) return 0;
    tagFingerZALT at;
    bool key = false;
    bool page = false;
    std::vector<const NodZALT*> keys;
    const auto look = [&](std::uint32_t number, tagTImplPag p) {
        if (const int cell = page ? -1 : impl->FingerCell(p); cell >= 0) {
            at.page = number;
            at.cell = static_cast<std::uint32_t>(cell);
            page = true;
        }
        if (!key) {
            keys.clear();
            impl->KeysOf(p, keys);
            const auto found = std::find(keys.begin(), keys.end(), impl->finger);
            if (found != keys.end()) {
                at.keyPage = number;
                at.keyPos = static_cast<std::uint32_t>(found - keys.begin()) + 1;
                key = true;
            }
        }
        return key && page;
    };
    try {
        if (!EachPageInPreorder(*impl, impl->root, look)) return 0; // not in a sound tree
    } catch (const std::bad_alloc&) {
        return 0;
    }
    out = at;
    return 1;
}

int ZALT::SetFinger(const tagFingerZALT& in) {
    if (!bSettled || card == 0 || bStepping || in.keyPos == 0) return 0;
    tagTImplPag keyPage{std::uintptr_t{0}};
    tagTImplPag page{std::uintptr_t{0}};
    const auto look = [&](std::uint32_t number, tagTImplPag p) {
        if (number == in.keyPage) keyPage = p;
        if (number == in.page) page = p;
        return keyPage.cur != 0 && page.cur != 0;
    };
    try {
        if (!EachPageInPreorder(*impl, impl->root, look)) return 0;
    } catch (const std::bad_alloc&) {
        return 0;
    }
    if (in.keyPos > impl->SizeOf(keyPage)) return 0;
    NodZALT* const key = impl->KeyAt(keyPage, in.keyPos);
    if (!impl->PlaceFinger(page, in.cell)) return 0;
    impl->finger = key;
    return 1;
}

// --- pointer store -------------------------------------------------------------------------------

void PtrPagImpl::Shape(std::vector<std::uint32_t>& sizes,
                       std::vector<const NodZALT*>* keys) const {
    const auto visit = [&](auto& self, const PtrPage* p) -> void {
        if (p == nullptr) return;
        sizes.push_back(p->count());
        self(self, p->child(0));
        for (unsigned k = 1; k <= p->count(); ++k) {
            if (keys != nullptr) keys->push_back(p->key(k));
            self(self, p->child(k));
        }
    };
    visit(visit, root.ptr);
}

int PtrPagImpl::FingerCell(tagTImplPag p) const {
    return p.ptr == fingerpage.ptr ? 0 : -1;
}

// The finger test starts afresh: the run it counts belonged to the old finger page.
bool PtrPagImpl::PlaceFinger(tagTImplPag p, unsigned cell) {
    if (cell != 0) return false;
    fingerpage = p;
    fingerless = 0;
    return true;
}

int PtrPagImpl::Build(const tagShape& shape, NodZALT* const* keys, std::vector<NodZALT*>* old) {
    // 1) Every page record first, so that nothing can fail once the old pages go.
    std::vector<PtrPage*> fresh;
    try {
        fresh.reserve(shape.sizes.size());
        if (old != nullptr) old->reserve(old->size() + tree->card);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    // A page is born a leaf or internal (ptrstore.h): the pre-order list says which.
    std::vector<bool> leaf;
    try {
        leaf.reserve(shape.sizes.size());
    } catch (const std::bad_alloc&) {
        return 0;
    }
    const auto mark = [&](auto& self, unsigned level) -> void {
        const std::uint32_t t = shape.sizes[leaf.size()];
        leaf.push_back(level == 1);
        if (level > 1)
            for (std::uint32_t k = 0; k <= t; ++k)
                self(self, level - 1);
    };
    if (shape.levels != 0) mark(mark, shape.levels);
    for (std::size_t i = 0; i < shape.sizes.size(); ++i) {
        PtrPage* p = leaf[i] ? newleaf(shape.sizes[i]) : newpage(false);
        if (p == nullptr) {
            for (PtrPage* q : fresh)
                freepage(q);
            return 0;
        }
        fresh.push_back(p);
    }
    // 2) The old pages go; their keys to `old` in ascending order, or destroyed.
    if (old == nullptr) {
        FreeAll();
    } else {
        const auto hand = [&](auto& self, PtrPage* p) -> void {
            if (p == nullptr) return;
            self(self, p->child(0));
            for (unsigned k = 1; k <= p->count(); ++k) {
                old->push_back(p->key(k));
                self(self, p->child(k));
            }
            freepage(p);
        };
        hand(hand, root.ptr);
    }
    // 3) The new pages in pre-order, the keys in order: child 0, key 1, child 1, ...
    std::size_t page = 0;
    unsigned key = 0;
    const auto build = [&](auto& self, unsigned level) -> PtrPage* {
        PtrPage* p = fresh[page];
        const std::uint32_t t = shape.sizes[page++];
        p->n = t;
        p->setchild(0, level > 1 ? self(self, level - 1) : nullptr);
        for (unsigned k = 1; k <= t; ++k) {
            p->setkey(k, keys[key++]);
            p->setchild(k, level > 1 ? self(self, level - 1) : nullptr);
        }
        return p;
    };
    root = shape.levels == 0 ? nullptr : build(build, shape.levels);
    fingerpage = root;
    finger = root.ptr == nullptr ? nullptr : root.ptr->key(1);
    return 1;
}

// --- cursor store --------------------------------------------------------------------------------

void CurPagImpl::Shape(std::vector<std::uint32_t>& sizes,
                       std::vector<const NodZALT*>* keys) const {
    const HeapCell* cells = heap->cells;
    const auto visit = [&](auto& self, unsigned a) -> void {
        if (a == 0) return;
        sizes.push_back(heap->Size(a));
        self(self, cells[a].child);
        for (unsigned c = cells[a].next; c != 0; c = cells[c].next) {
            if (keys != nullptr) keys->push_back(heap->Node(c));
            self(self, cells[c].child);
        }
    };
    visit(visit, static_cast<unsigned>(root.cur));
}

int CurPagImpl::FingerCell(tagTImplPag p) const {
    int place = 0;
    for (unsigned c = static_cast<unsigned>(p.cur); c != 0; c = heap->Next(c), ++place)
        if (c == fingerpage.cur) return place;
    return -1;
}

bool CurPagImpl::PlaceFinger(tagTImplPag p, unsigned cell) {
    unsigned c = static_cast<unsigned>(p.cur);
    for (unsigned place = 0; place < cell && c != 0; ++place)
        c = heap->Next(c);
    if (c == 0) return false;
    fingerpage = std::uintptr_t{c};
    return true;
}

// The new pages take one header cell per page and one cell per key; the old pages' cells count
// as room, since they go first. So a tree that filled its heap can always be built again in any
// shape of no more pages and keys.
int CurPagImpl::Build(const tagShape& shape, NodZALT* const* keys, std::vector<NodZALT*>* old) {
    std::uint64_t keyCount = 0;
    for (std::uint32_t k : shape.sizes)
        keyCount += k;
    const std::uint64_t need = shape.sizes.size() + keyCount;
    const std::uint64_t have = std::uint64_t{heap->nfree} + tree->pages + tree->card;
    if (need > have) return 0;
    try {
        if (old != nullptr) old->reserve(old->size() + tree->card);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    // 1) The old pages go; their keys to `old` in ascending order, or destroyed.
    HeapCell* cells = heap->cells;
    if (old == nullptr) {
        FreeAll();
    } else {
        const auto hand = [&](auto& self, unsigned a) -> void {
            if (a == 0) return;
            self(self, cells[a].child);
            for (unsigned c = cells[a].next; c != 0; c = cells[c].next) {
                old->push_back(heap->Node(c));
                self(self, cells[c].child);
            }
            heap->FreePage(a);
        };
        hand(hand, static_cast<unsigned>(root.cur));
        rows.clear();
    }
    // 2) Each page one chain of its header and its key cells; the room was counted above.
    std::size_t page = 0;
    unsigned key = 0;
    const auto build = [&](auto& self, unsigned level) -> unsigned {
        const std::uint32_t t = shape.sizes[page++];
        const unsigned a = heap->alloclist(t + 1, 0);
        cells[a].node = t;
        cells[a].child = level > 1 ? self(self, level - 1) : 0;
        for (unsigned c = cells[a].next; c != 0; c = cells[c].next) {
            cells[c].node = reinterpret_cast<std::uintptr_t>(keys[key++]);
            cells[c].child = level > 1 ? self(self, level - 1) : 0;
        }
        return a;
    };
    root = std::uintptr_t{shape.levels == 0 ? 0u : build(build, shape.levels)};
    rows.loadtree(cells, static_cast<unsigned>(root.cur));
    fingerat(static_cast<unsigned>(root.cur), static_cast<unsigned>(root.cur));
    finger = root.cur == 0 ? nullptr : heap->Node(heap->Next(static_cast<unsigned>(root.cur)));
    return 1;
}
