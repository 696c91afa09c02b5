// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: MIT

// Page lists: every page of a tree with its keys, pages in pre-order, read from a tree and built
// into one. Unlike a shape with the sorted keys they describe a B+ tree's separators, so a tree
// of every form is saved and rebuilt exactly. A build checks the whole list before the tree
// changes, and makes sure of the room before the old pages go.
#include "formstore.h"
#include "levels.h"

#include <algorithm>
#include <new>
#include <unordered_map>

namespace {

// For each key of a page list (pre-order, page after page) its place in the order in which the
// keys fill the pages: child 0's subtree, key 1, child 1's subtree, ..., the order Build takes
// them in. For a classic or min-degree tree that order ascends.
std::vector<std::uint32_t> FillOrder(const tagShape& shape) {
    std::vector<std::uint32_t> place;
    std::uint64_t total = 0;
    for (std::uint32_t k : shape.sizes)
        total += k;
    place.resize(total);
    std::size_t page = 0;
    std::uint32_t first = 0; // the list position of the next page's first key
    std::uint32_t next = 0;  // the next place in fill order
    const auto visit = [&](auto& self, unsigned level) -> void {
        const std::uint32_t t = shape.sizes[page++];
        const std::uint32_t mine = first;
        first += t;
        for (std::uint32_t k = 0; k < t; ++k) {
            if (level > 1) self(self, level - 1);
            place[mine + k] = next++;
        }
        if (level > 1) self(self, level - 1);
    };
    if (shape.levels != 0) visit(visit, shape.levels);
    return place;
}

} // namespace

int PagImpl::BuildPages(const tagShape& shape, NodZALT* const* keys, std::vector<NodZALT*>* old) {
    std::vector<NodZALT*> filled;
    std::vector<NodZALT*> gone;
    tagShape was;
    std::vector<std::uint32_t> wasPlace;
    try {
        const std::vector<std::uint32_t> place = FillOrder(shape);
        filled.resize(place.size());
        for (std::size_t k = 0; k < place.size(); ++k)
            filled[place[k]] = keys[k];
        if (old != nullptr) {
            was.levels = tree->levels;
            Shape(was.sizes, nullptr);
            wasPlace = FillOrder(was);
            gone.reserve(wasPlace.size());
            old->reserve(old->size() + wasPlace.size());
        }
    } catch (const std::bad_alloc&) {
        return 0;
    }
    if (!Build(shape, filled.data(), old != nullptr ? &gone : nullptr)) return 0;
    // Build gave the old keys back in fill order; the caller gets them page after page.
    for (std::uint32_t p : wasPlace)
        old->push_back(gone[p]);
    return 1;
}

// --- the tree ------------------------------------------------------------------------------------

int ZALT::GetPages(tagPagesZALT& out, std::vector<const NodZALT*>& keys) const {
    if (!bSettled) return 0;
    out.shape.levels = levels;
    out.shape.sizes.clear();
    out.chain.clear();
    keys.clear();
    try {
        out.shape.sizes.reserve(pages);
        std::unordered_map<std::uintptr_t, std::uint32_t> number; // page identity -> pre-order
        std::vector<tagTImplPag> leaves;
        const auto visit = [&](auto& self, tagTImplPag p) -> void {
            number.emplace(impl->PageId(p), std::uint32_t(out.shape.sizes.size()));
            out.shape.sizes.push_back(impl->SizeOf(p));
            impl->KeysOf(p, keys);
            std::vector<tagTImplPag> children;
            impl->ChildrenOf(p, children);
            if (children.empty()) leaves.push_back(p);
            for (const tagTImplPag c : children)
                self(self, c);
        };
        if (impl->root.cur != 0) visit(visit, impl->root);
        if (form == formBPlus) {
            out.chain.assign(out.shape.sizes.size(), tagPagesZALT::NoLink);
            for (const tagTImplPag leaf : leaves) {
                const tagTImplPag next = impl->NextLeaf(leaf);
                if (next.cur != 0)
                    out.chain[number[impl->PageId(leaf)]] = number[impl->PageId(next)];
            }
        }
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return 1;
}

int ZALT::RebuildPages(const tagPagesZALT& list, NodZALT* const* keys, unsigned n,
                       std::vector<NodZALT*>* old) {
    if (bBusy || bStepping || !bSettled || head == nullptr) return 0;
    unsigned leafKeys = 0;
    if (!validpages(list, keys, n, leafKeys)) return 0;
    // 1) Everything that can fail before anything changes: level records, then the store's room.
    if (!reservelevels(list.shape.levels)) return 0;
    if (!impl->BuildPages(list.shape, keys, old)) return 0;
    // 2) The tree's own fields follow the new pages; initlist adds one page per level.
    freelist();
    card = form == formBPlus ? leafKeys : n;
    levels = 0;
    pages = static_cast<std::uint32_t>(list.shape.sizes.size()) - list.shape.levels;
    initlist(impl->root);
    forgetcursor();
    return 1;
}

// The sizes must read as a tree of this form (validshape); then every page's keys ascend and lie
// within the bounds its parent's keys set, the objects are distinct, and a chain, when given,
// links the leaves in order.
int ZALT::validpages(const tagPagesZALT& list, NodZALT* const* keys, unsigned n,
                     unsigned& leafKeys) const {
    const tagShape& shape = list.shape;
    if (!validshape(shape, n)) return 0;
    if (n != 0 && keys == nullptr) return 0;
    const FormRules rules = RulesOf(form, ord);
    std::size_t page = 0;
    std::size_t at = 0; // the list position of the page's first key
    std::vector<std::uint32_t> leaves;
    leafKeys = 0;
    // Keys of the subtree lie in [lo, hi) for a B+ tree, else in (lo, hi); null: unbounded.
    const auto inside = [&](auto& self, unsigned level, const NodZALT* lo,
                            const NodZALT* hi) -> bool {
        const std::uint32_t t = shape.sizes[page];
        NodZALT* const* k = keys + at;
        if (level == 1) leaves.push_back(std::uint32_t(page));
        ++page;
        at += t;
        for (std::uint32_t i = 0; i < t; ++i)
            if (k[i] == nullptr || (i > 0 && !(*k[i - 1] < *k[i]))) return false;
        if (lo != nullptr && (rules.separators ? *k[0] < *lo : !(*lo < *k[0]))) return false;
        if (hi != nullptr && !(*k[t - 1] < *hi)) return false;
        if (level == 1) {
            leafKeys += t;
            return true;
        }
        for (std::uint32_t c = 0; c <= t; ++c)
            if (!self(self, level - 1, c == 0 ? lo : k[c - 1], c == t ? hi : k[c])) return false;
        return true;
    };
    try {
        if (shape.levels != 0 && !inside(inside, shape.levels, nullptr, nullptr)) return 0;
        if (!list.chain.empty()) {
            if (form != formBPlus || list.chain.size() != shape.sizes.size()) return 0;
            std::vector<std::uint32_t> expected(shape.sizes.size(), tagPagesZALT::NoLink);
            for (std::size_t j = 0; j + 1 < leaves.size(); ++j)
                expected[leaves[j]] = leaves[j + 1];
            if (expected != list.chain) return 0;
        }
        std::vector<const NodZALT*> objects(keys, keys + n);
        std::sort(objects.begin(), objects.end());
        if (std::adjacent_find(objects.begin(), objects.end()) != objects.end()) return 0;
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return 1;
}
