// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: MIT

// The B+ store's pages beyond the classic store's: the leaf chain through copies and builds, the
// leaves' keys as the tree's keys, and the chain's check (formstore.h draws the leaf).
#include "formstore.h"

#include <unordered_set>

PlusPagImpl::PlusPagImpl(ZALT* owner, const PlusPagImpl& src)
    : FormPagImpl(owner, src.ord, sizeof(PtrPage*)) {
    copyfrom(src);
    unfinger();
    linkleaves();
}

int PlusPagImpl::Build(const tagShape& shape, NodZALT* const* keys, std::vector<NodZALT*>* old) {
    const int built = PtrPagImpl::Build(shape, keys, old);
    unfinger();
    if (built) linkleaves();
    return built;
}

// Right to left, so that each leaf links to the one met before it.
void PlusPagImpl::linkleaves() {
    PtrPage* after = nullptr;
    const auto link = [&](auto& self, PtrPage* p) -> void {
        if (p->leaf()) {
            setnext(p, after);
            after = p;
            return;
        }
        for (unsigned k = p->count() + 1; k-- > 0;)
            self(self, p->child(k));
    };
    if (root.ptr != nullptr) link(link, root.ptr);
}

tagTImplPag PlusPagImpl::NextLeaf(tagTImplPag p) const {
    if (p.ptr == nullptr || !p.ptr->leaf()) return tagTImplPag{static_cast<PtrPage*>(nullptr)};
    return tagTImplPag{nextof(p.ptr)};
}

void PlusPagImpl::Shape(std::vector<std::uint32_t>& sizes,
                        std::vector<const NodZALT*>* keys) const {
    const auto visit = [&](auto& self, const PtrPage* p) -> void {
        sizes.push_back(p->count());
        if (p->leaf() && keys != nullptr) keys->insert(keys->end(), p->keys(), p->keys() + p->n);
        if (!p->leaf())
            for (unsigned k = 0; k <= p->count(); ++k)
                self(self, p->child(k));
    };
    if (root.ptr != nullptr) visit(visit, root.ptr);
}

int PlusPagImpl::VisitNodes() {
    visitleaves(nodepage.ptr, depth);
    return 1;
}

void PlusPagImpl::visitleaves(PtrPage* p, unsigned levelsLeft) {
    if (p == nullptr || levelsLeft == 0) return;
    if (!p->leaf()) {
        for (unsigned k = 0; k <= p->count(); ++k)
            visitleaves(p->child(k), levelsLeft - 1);
        return;
    }
    nodepage = tagTImplPag{p};
    for (unsigned i = 1; i <= p->count(); ++i)
        tree->travnode(p->key(i));
}

// The fill limits and key bounds are the validator's (verify.cpp); here the chain: from the
// leftmost leaf it visits the leaves left to right, the last one linking to none.
void PlusPagImpl::VerifyStore(std::vector<std::string>& out) const {
    FormPagImpl::VerifyStore(out);
    if (root.ptr == nullptr) return;
    std::vector<const PtrPage*> leaves;
    std::unordered_set<const PtrPage*> seen;
    const auto collect = [&](auto& self, const PtrPage* p, unsigned depth) -> void {
        if (p == nullptr || depth > tree->levels || !seen.insert(p).second) return;
        if (p->leaf()) {
            leaves.push_back(p);
            return;
        }
        const unsigned t = p->count() <= 2 * ord ? p->count() : 2 * ord;
        for (unsigned k = 0; k <= t; ++k)
            self(self, p->child(k), depth + 1);
    };
    collect(collect, root.ptr, 1);
    for (std::size_t k = 0; k < leaves.size(); ++k) {
        const PtrPage* expected = k + 1 < leaves.size() ? leaves[k + 1] : nullptr;
        if (nextof(leaves[k]) != expected)
            out.push_back("leaf " + std::to_string(k + 1) + " of " + std::to_string(leaves.size()) +
                          " is chained to " +
                          (expected == nullptr ? "a leaf after the last" : "the wrong leaf"));
    }
}
