// Page and node traversals of a tree, and the delivery of their events to the caller.
//
// Both traversals start at the marked root when a grep left a mark, otherwise at the root, and go
// no deeper than the store's depth limit (the mark's depth, or `levels`). While one runs, `bBusy`
// refuses every modification, so a callback may read the tree but never change it.
#include "pagimpl.h"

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
    if (card != 0) impl->VisitPages(0, 0);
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
