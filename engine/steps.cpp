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
            const unsigned n = s.SizeOf(p);
            for (unsigned i = 1; i <= n; ++i)
                page.keys.push_back(s.KeyAt(p, i));
            if (s.ChildAt(p, 0).cur != 0)
                for (unsigned k = 0; k <= n; ++k)
                    below.push_back(s.ChildAt(p, k));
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
    tree->bStepping = 1;
    sink->OnStepZALT(*tree, step);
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

// Level by level, so that a key object held twice (a predecessor copied up into an internal
// page, before it leaves its leaf) is found in the upper page.
tagTImplPag PagImpl::pageholding(const NodZALT* key, unsigned& place) const {
    place = 0;
    if (root.cur == 0 || key == nullptr) return tagTImplPag{std::uintptr_t{0}};
    std::vector<tagTImplPag> queue{root};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const tagTImplPag p = queue[next];
        const unsigned n = SizeOf(p);
        for (unsigned i = 1; i <= n; ++i)
            if (KeyAt(p, i) == key) {
                place = i;
                return p;
            }
        if (ChildAt(p, 0).cur != 0)
            for (unsigned k = 0; k <= n; ++k)
                queue.push_back(ChildAt(p, k));
    }
    return tagTImplPag{std::uintptr_t{0}};
}

void PagImpl::reportfinger(int hit, tagTImplPag page, const NodZALT* fingerKey) {
    tagStepZALT step = stepabout(stepFinger, page);
    step.hit = hit;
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

// Found and place: the page and place come from where the key object now is.
void PagImpl::reportkey(int kind, const NodZALT* stored) {
    unsigned place = 0;
    const tagTImplPag page = pageholding(stored, place);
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
    for (unsigned i = 1; i <= step.size; ++i)
        if (KeyAt(page, i) == pred) step.pos = i;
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
