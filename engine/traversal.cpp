// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: MIT

// Page and node traversals of a tree, and the delivery of their events to the caller.
//
// Both traversals start at the marked root when a grep left a mark, otherwise at the root, and go
// no deeper than the store's depth limit (the mark's depth, or `levels`). While one runs, `bBusy`
// refuses every modification, so a callback may read the tree but never change it.
#include "pagimpl.h"
#include "ptrstore.h"

#include <new>
#include <vector>

int ZALT::PrePageTrav() const {
    return bSettled && !bPageTrav && !bWalk && combuff != nullptr;
}

int ZALT::OnEachPage(UserZALT& r, int order) {
    if (!PrePageTrav()) return 0;
    pageUser = &r;
    bPageFn = 0;
    return pagetrav(order);
}

int ZALT::OnEachPage(void* fn, int order) {
    if (fn == nullptr || !PrePageTrav()) return 0;
    pageUser = fn;
    bPageFn = 1;
    return pagetrav(order);
}

// order < 0: pre-order, every callback gets 1; order > 0: post-order, every callback gets
// `order`; order 0: twice per page, 1 before its subtree and 0 after it.
int ZALT::pagetrav(int order) {
    const int outerBusy = bBusy;
    bPageTrav = 1;
    bBusy = 1;
    impl->direction = order;
    impl->BeginPages();
    if (card != 0 && !(order < 0 && type != 0 && fetchedpreorder())) impl->VisitPages(0, 0);
    impl->EndPages();
    bBusy = outerBusy;
    bPageTrav = 0;
    combuff = nullptr; // the caller registers its buffer again before the next page traversal
    return 1;
}

int ZALT::PreNodeTrav() const {
    return bSettled && !bNodeTrav;
}

int ZALT::OnEachNode(UserZALT& r) {
    if (!PreNodeTrav()) return 0;
    nodeUser = &r;
    bNodeFn = 0;
    return nodetrav();
}

int ZALT::OnEachNode(void* fn) {
    if (fn == nullptr || !PreNodeTrav()) return 0;
    nodeUser = fn;
    bNodeFn = 1;
    return nodetrav();
}

// Keys in ascending order; the communication buffer is neither used nor forgotten.
int ZALT::nodetrav() {
    const int outerBusy = bBusy;
    bNodeTrav = 1;
    bBusy = 1;
    impl->BeginNodes();
    if (card != 0) impl->VisitNodes();
    impl->EndNodes();
    bBusy = outerBusy;
    bNodeTrav = 0;
    return 1;
}

void ZALT::travpage(int arg) {
    if (bPageFn)
        reinterpret_cast<ZaltPageFn>(pageUser)(arg);
    else
        static_cast<UserZALT*>(pageUser)->OnPageZALT(arg);
}

void ZALT::travnode(const NodZALT* node) {
    if (bNodeFn)
        reinterpret_cast<ZaltNodeFn>(nodeUser)(node);
    else
        static_cast<UserZALT*>(nodeUser)->OnNodeZALT(node);
}

void ZALT::mapcombuff(unsigned level, unsigned maxpos, unsigned pos, unsigned size) const {
    if (combuff == nullptr) return;
    *combuff = tagPageInfo{level, maxpos, pos, size};
}

// --- the pointer store's pre-order walk, its pages fetched ahead -------------------------------
//
// A walk that follows the pages one by one waits for each page and each key it reads first: the
// next page's address is in the page before it. So the walk first lists its visits: the pages
// level by level, a level's pages fetched a few ahead of the one whose children are listed (their
// addresses are in the level's list; the last level's pages are not read at all), then the visits
// in pre-order from those lists alone. Then it runs down the list, fetching the page kPageAhead
// visits ahead and the keys of the page kKeysAhead visits ahead (a small page's), whose page has
// arrived by then.
// The callbacks see what VisitPages gives them: the same pages in the same order, the
// communication buffer, `visitpage` and the depth counter.

namespace {

constexpr std::size_t kRowAhead = 32;  // pages between fetching a page and listing its children
constexpr std::size_t kPageAhead = 16; // visits between fetching a page and visiting it
constexpr std::size_t kKeysAhead = 6;  // visits between fetching a page's keys and visiting it
// A page of more keys has its keys read one after another by the callback, which then has time
// for their fetches to overlap; fetching them all at once would only crowd out the pages ahead.
constexpr unsigned kFetchedKeys = 16;

// One visit of the walk: the page and what the communication buffer says of it.
struct Visit {
    const PtrPage* page;
    std::uint32_t level;  // from 1 at the top
    std::uint32_t maxpos; // the parent's key count; 0 for the top
    std::uint32_t pos;    // index among the parent's children
};

// The pages of a subtree level by level. rows[d] holds the pages d levels below the top, left to
// right. A page of rows[d] above the last level has kids[d][j] children (0 for a leaf, which a
// sound tree has only on its last level), rows[d + 1][first[d][j]] on.
struct Rows {
    std::vector<std::vector<const PtrPage*>> rows;
    std::vector<std::vector<std::uint32_t>> first;
    std::vector<std::vector<std::uint32_t>> kids;

    // `levels` levels from `top` (at least 1). May throw std::bad_alloc.
    Rows(const PtrPage* top, unsigned levels) : rows(levels), first(levels), kids(levels) {
        rows[0].push_back(top);
        for (unsigned d = 0; d + 1 < levels; ++d)
            listChildren(d);
    }

    void listChildren(unsigned d) {
        const std::vector<const PtrPage*>& row = rows[d];
        std::vector<const PtrPage*>& next = rows[d + 1];
        first[d].reserve(row.size());
        kids[d].reserve(row.size());
        for (std::size_t j = 0; j < row.size(); ++j) {
            if (j + kRowAhead < row.size()) __builtin_prefetch(row[j + kRowAhead]);
            const PtrPage* p = row[j];
            const unsigned n = p->leaf() ? 0 : p->count() + 1;
            first[d].push_back(static_cast<std::uint32_t>(next.size()));
            kids[d].push_back(n);
            next.insert(next.end(), p->kids(), p->kids() + n);
        }
    }

    // The visits in pre-order. May throw std::bad_alloc.
    std::vector<Visit> Preorder() const {
        std::size_t pages = 0;
        for (const std::vector<const PtrPage*>& row : rows)
            pages += row.size();
        std::vector<Visit> visits;
        visits.reserve(pages);
        visit(0, 0, 0, 0, visits);
        return visits;
    }

private:
    void visit(unsigned d, std::uint32_t j, std::uint32_t maxpos, std::uint32_t pos,
               std::vector<Visit>& out) const {
        out.push_back(Visit{rows[d][j], d + 1, maxpos, pos});
        if (d + 1 == rows.size()) return;
        const std::uint32_t n = kids[d][j];
        for (std::uint32_t k = 0; k < n; ++k)
            visit(d + 1, first[d][j] + k, n - 1, k, out);
    }
};

void FetchKeys(const PtrPage* p) {
    if (p->count() > kFetchedKeys) return;
    for (unsigned i = 1; i <= p->count(); ++i)
        __builtin_prefetch(p->key(i));
}

} // namespace

int ZALT::fetchedpreorder() {
    const PtrPage* top = impl->visitpage.ptr;
    if (top == nullptr || impl->pagelimit == 0) return 1;
    std::vector<Visit> visits;
    try {
        visits = Rows(top, impl->pagelimit).Preorder();
    } catch (const std::bad_alloc&) {
        return 0;
    }
    const std::size_t n = visits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kPageAhead < n) __builtin_prefetch(visits[i + kPageAhead].page);
        if (i + kKeysAhead < n) FetchKeys(visits[i + kKeysAhead].page);
        const Visit& now = visits[i];
        impl->visitpage = tagTImplPag{const_cast<PtrPage*>(now.page)};
        PtrPagImpl::travdepth = now.level;
        mapcombuff(now.level, now.maxpos, now.pos, now.page->count());
        travpage(1);
    }
    impl->visitpage = tagTImplPag{const_cast<PtrPage*>(top)};
    return 1;
}
