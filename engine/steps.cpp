// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: MIT

// The steps of an operation, reported to a tree's StepSinkZALT, and the level-by-level look at the
// pages through which a receiver sees the tree after each step. Written once for both stores on
// top of SizeOf, ChildAt, KeyAt and PageId; nothing here changes the tree.
#include "pagimpl.h"

StepSinkZALT::~StepSinkZALT() = default;

std::vector<std::vector<tagLevelPageZALT>> ZALT::PageLevels() const {
    std::vector<std::vector<tagLevelPageZALT>> levels;
    if (!bSettled || impl->root.cur == 0) return levels;
    const PagImpl& s = *impl;
    std::vector<tagTImplPag> level{s.root};
    while (!level.empty()) {
        std::vector<tagTImplPag> below;
        std::vector<tagLevelPageZALT>& row = levels.emplace_back();
        for (const tagTImplPag p : level) {
            tagLevelPageZALT& page = row.emplace_back();
            page.id = s.PageId(p);
            s.KeysOf(p, page.keys);
            if (const tagTImplPag next = s.NextLeaf(p); next.cur != 0) page.next = s.PageId(next);
            s.ChildrenOf(p, below);
        }
        level = std::move(below);
    }
    return levels;
}

// --- reporting ---------------------------------------------------------------------------------

// The receiver is read once: it may clear or replace itself from inside the call.
void PagImpl::report(const tagStepZALT& step) {
    StepSinkZALT* sink = tree->stepsink;
    if (sink == nullptr) return;
    const int outer = tree->bStepping;
    const tagStepZALT* outerStep = tree->runningstep;
    tree->bStepping = 1;
    tree->runningstep = &step;
    sink->OnStepZALT(*tree, step);
    tree->runningstep = outerStep;
    tree->bStepping = outer;
}

tagStepZALT PagImpl::stepabout(int kind, tagTImplPag p) const {
    tagStepZALT step;
    step.kind = kind;
    if (p.cur != 0) {
        step.page = PageId(p);
        step.size = SizeOf(p);
    }
    return step;
}

// Down from the root by the key's order, so that a key object held twice (a predecessor copied
// up into an internal page, before it leaves its leaf) is found in the upper page; one page a
// level, where a walk of the whole tree would cost what the tree holds.
tagTImplPag PagImpl::pageholding(const NodZALT* key, unsigned& place) const {
    place = 0;
    if (key == nullptr) return tagTImplPag{std::uintptr_t{0}};
    for (tagTImplPag p = root; p.cur != 0;) {
        stepkeys.clear();
        KeysOf(p, stepkeys);
        unsigned below = 0; // keys of the page less than `key`
        for (; below < stepkeys.size(); ++below) {
            if (stepkeys[below] == key) {
                place = below + 1;
                return p;
            }
            if (!(*stepkeys[below] < *key)) break;
        }
        p = ChildAt(p, below);
    }
    return tagTImplPag{std::uintptr_t{0}};
}

void PagImpl::reportfinger(int hit, tagTImplPag page, const NodZALT* fingerKey,
                           unsigned passed) {
    tagStepZALT step = stepabout(stepFinger, page);
    step.hit = hit;
    step.pos = passed;
    step.keys[0] = work;
    step.keys[1] = fingerKey;
    report(step);
}

void PagImpl::reportvisit(tagTImplPag page, unsigned pos, const NodZALT* lower,
                          const NodZALT* higher) {
    tagStepZALT step = stepabout(stepVisit, page);
    step.pos = pos;
    step.keys[0] = work;
    step.keys[1] = lower;
    step.keys[2] = higher;
    report(step);
}

// Found and place: the key's place in its page, which is looked for when not known.
void PagImpl::reportkey(int kind, tagTImplPag page, const NodZALT* stored) {
    unsigned place = 0;
    if (page.cur == 0)
        page = pageholding(stored, place);
    else
        place = PlaceOf(page, stored);
    tagStepZALT step = stepabout(kind, page);
    step.pos = place;
    step.keys[0] = stored;
    report(step);
}

void PagImpl::reportmissing(tagTImplPag leaf) {
    tagStepZALT step = stepabout(stepMissing, leaf);
    step.keys[0] = work;
    report(step);
}

void PagImpl::reportremove(tagTImplPag leaf, unsigned pos, const NodZALT* key) {
    tagStepZALT step = stepabout(stepRemove, leaf);
    step.pos = pos;
    step.keys[0] = key;
    report(step);
}

void PagImpl::reportpage(int kind, tagTImplPag page, std::uintptr_t otherId) {
    tagStepZALT step = stepabout(kind, page);
    step.other = otherId;
    report(step);
}

void PagImpl::reportsplit(tagTImplPag left, tagTImplPag right, tagTImplPag parent,
                          const NodZALT* up) {
    tagStepZALT step = stepabout(stepSplit, left);
    step.other = PageId(right);
    step.parent = PageId(parent);
    step.keys[0] = up;
    report(step);
}

void PagImpl::reportborrow(int kind, tagTImplPag into, tagTImplPag lender, tagTImplPag parent,
                           const NodZALT* up, const NodZALT* down) {
    tagStepZALT step = stepabout(kind, into);
    step.other = PageId(lender);
    step.parent = PageId(parent);
    step.keys[0] = up;
    step.keys[1] = down;
    report(step);
}

void PagImpl::reportmerge(tagTImplPag left, std::uintptr_t goneId, tagTImplPag parent,
                          const NodZALT* down) {
    tagStepZALT step = stepabout(stepMerge, left);
    step.other = goneId;
    step.parent = PageId(parent);
    step.keys[0] = down;
    report(step);
}

void PagImpl::reportreplace(tagTImplPag page, const NodZALT* replaced, const NodZALT* pred) {
    tagStepZALT step = stepabout(stepReplace, page);
    step.pos = PlaceOf(page, pred);
    step.keys[0] = replaced;
    step.keys[1] = pred;
    report(step);
}

void PagImpl::reportshrink(std::uintptr_t oldRootId) {
    tagStepZALT step;
    step.kind = stepRootShrink;
    step.page = oldRootId;
    if (root.cur != 0) step.other = PageId(root);
    report(step);
}
