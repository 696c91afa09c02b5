// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: MIT

// Traversal slots of the pointer store: page and node visits, key access for the callbacks, and
// the pages under the level cursor. Page layout in engine/ptrstore.h.
#include "levels.h"
#include "ptrstore.h"

unsigned PtrPagImpl::travdepth = 0;

void PtrPagImpl::BeginPages() {
    beginpages(travdepth);
}

int PtrPagImpl::VisitPages(unsigned count, unsigned index) {
    PtrPage* const p = visitpage.ptr;
    if (p == nullptr || travdepth == pagelimit) return 1; // below the limit: not touched
    ++travdepth;
    const unsigned keys = p->count();
    if (direction < 1) {
        tree->mapcombuff(travdepth, count, index, keys);
        tree->travpage(1);
    }
    for (unsigned i = 0; i <= keys; ++i) {
        visitpage = tagTImplPag{p->child(i)};
        VisitPages(keys, i);
    }
    visitpage = tagTImplPag{p};
    if (direction > -1) {
        tree->mapcombuff(travdepth, count, index, keys);
        tree->travpage(direction);
    }
    --travdepth;
    return 1;
}

void PtrPagImpl::EndPages() {
    endpages(travdepth);
}

void PtrPagImpl::BeginNodes() {
    beginnodes();
}

// The countdown is a local of the recursion, not `depth`: a page traversal or a level move made
// from a callback resets `depth`.
int PtrPagImpl::VisitNodes() {
    visitnodes(nodepage.ptr, depth);
    return 1;
}

void PtrPagImpl::visitnodes(PtrPage* p, unsigned levelsLeft) {
    if (p == nullptr || levelsLeft == 0) return;
    const unsigned keys = p->count();
    visitnodes(p->child(0), levelsLeft - 1);
    for (unsigned i = 1; i <= keys; ++i) {
        nodepage = tagTImplPag{p};
        tree->travnode(p->key(i));
        visitnodes(p->child(i), levelsLeft - 1);
    }
}

void PtrPagImpl::EndNodes() {}

NodZALT* PtrPagImpl::NodeAt(unsigned i) {
    const PtrPage* p = (tree->bPageTrav ? visitpage : crtpage).ptr;
    if (p == nullptr || i == 0 || i > p->count()) return nullptr;
    return p->key(i);
}

// The child after the first key: all that counting the levels needs.
tagTImplPag PtrPagImpl::ChildOf(tagTImplPag p) {
    if (p.ptr == nullptr || p.ptr->count() == 0)
        return tagTImplPag{static_cast<PtrPage*>(nullptr)};
    return tagTImplPag{p.ptr->child(1)};
}

tagTImplPag PtrPagImpl::CurrentPage() {
    const LevelRec* lev = tree->crtlev;
    if (lev == nullptr || lev->parent.ptr == nullptr)
        crtpage = root;
    else
        crtpage = tagTImplPag{lev->parent.ptr->child(lev->pos)};
    return crtpage;
}

unsigned PtrPagImpl::CurrentSize() {
    return crtpage.ptr ? crtpage.ptr->count() : 0;
}

void PtrPagImpl::Mark(unsigned d) {
    depth = d;
    marked = CurrentPage();
}
