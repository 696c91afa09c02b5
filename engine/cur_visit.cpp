// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: MIT

// Traversal slots of the cursor store: page and node visits, key access for the callbacks, and
// the pages under the level cursor. A page is a chain of heap cells (engine/curstore.h): its
// children are the `child` words of its header and key cells, in chain order.
#include "curstore.h"
#include "heap.h"
#include "levels.h"

unsigned CurPagImpl::travdepth = 0;

void CurPagImpl::BeginPages() {
    beginpages(travdepth);
}

int CurPagImpl::VisitPages(unsigned count, unsigned index) {
    const unsigned a = static_cast<unsigned>(visitpage.cur);
    if (a == 0 || travdepth == pagelimit) return 1; // below the limit: not touched
    ++travdepth;
    const unsigned keys = heap->Size(a);
    if (direction < 1) {
        tree->mapcombuff(travdepth, count, index, keys);
        tree->travpage(1);
    }
    unsigned cell = a;
    for (unsigned i = 0; i <= keys; ++i) {
        visitpage = tagTImplPag{std::uintptr_t{heap->Page(cell)}};
        VisitPages(keys, i);
        cell = heap->Next(cell);
    }
    visitpage = tagTImplPag{std::uintptr_t{a}};
    if (direction > -1) {
        tree->mapcombuff(travdepth, count, index, keys);
        tree->travpage(direction);
    }
    --travdepth;
    return 1;
}

void CurPagImpl::EndPages() {
    endpages(travdepth);
}

void CurPagImpl::BeginNodes() {
    beginnodes();
}

// The countdown is a local of the recursion, not `depth`: a page traversal or a level move made
// from a callback resets `depth`.
int CurPagImpl::VisitNodes() {
    visitnodes(static_cast<unsigned>(nodepage.cur), depth);
    return 1;
}

void CurPagImpl::visitnodes(unsigned a, unsigned levelsLeft) {
    if (a == 0 || levelsLeft == 0) return;
    visitnodes(heap->Page(a), levelsLeft - 1);
    for (unsigned cell = heap->Next(a); cell != 0; cell = heap->Next(cell)) {
        nodepage = tagTImplPag{std::uintptr_t{a}};
        tree->travnode(heap->Node(cell));
        visitnodes(heap->Page(cell), levelsLeft - 1);
    }
}

void CurPagImpl::EndNodes() {}

NodZALT* CurPagImpl::NodeAt(unsigned i) {
    const unsigned a = static_cast<unsigned>((tree->bPageTrav ? visitpage : crtpage).cur);
    if (a == 0 || i == 0 || i > heap->Size(a)) return nullptr;
    unsigned cell = a;
    for (unsigned step = 0; step < i; ++step)
        cell = heap->Next(cell);
    return heap->Node(cell);
}

// The leftmost child: all that counting the levels needs.
tagTImplPag CurPagImpl::ChildOf(tagTImplPag p) {
    const unsigned a = static_cast<unsigned>(p.cur);
    return tagTImplPag{std::uintptr_t{a == 0 ? 0 : heap->Page(a)}};
}

tagTImplPag CurPagImpl::CurrentPage() {
    const LevelRec* lev = tree->crtlev;
    if (lev == nullptr || lev->parent.cur == 0)
        crtpage = root;
    else
        crtpage = tagTImplPag{
            std::uintptr_t{heap->Page(static_cast<unsigned>(lev->parent.cur), lev->pos)}};
    return crtpage;
}

unsigned CurPagImpl::CurrentSize() {
    const unsigned a = static_cast<unsigned>(crtpage.cur);
    return a == 0 ? 0 : heap->Size(a);
}

void CurPagImpl::Mark(unsigned d) {
    depth = d;
    marked = CurrentPage();
}
