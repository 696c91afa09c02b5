// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: MIT

// The pages of the running step read by their identities (ZALT::ReadStepPage): what a receiver
// that keeps a picture of the tree needs after a step that changed it, without walking the tree.
#include "curstore.h"
#include "heap.h"
#include "ptrstore.h"

namespace {

// Whether `step` names page `id` as one of the tree's after it.
bool NamesLivePage(const tagStepZALT& step, std::uintptr_t id) {
    if (id == 0 || (id != step.page && id != step.other && id != step.parent)) return false;
    // The right page of a merge, of two leaves or of two classic pages, is gone.
    if ((step.kind == stepMerge || step.kind == stepLeafMerge) && id == step.other) return false;
    if (step.kind == stepRootShrink && id == step.page) return false; // released
    return true;
}

} // namespace

int ZALT::ReadStepPage(std::uintptr_t id, tagStepPageZALT& out) const {
    if (runningstep == nullptr || !bSettled || !NamesLivePage(*runningstep, id)) return 0;
    return impl->ReadPage(id, out);
}

// A walk, level by level, for a store that cannot find a page by its identity.
int PagImpl::ReadPage(std::uintptr_t id, tagStepPageZALT& out) const {
    if (root.cur == 0) return 0;
    std::vector<tagTImplPag> queue{root};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const tagTImplPag p = queue[next];
        std::vector<tagTImplPag> children;
        ChildrenOf(p, children);
        if (PageId(p) == id) {
            out.id = out.lasting = id;
            out.root = next == 0;
            out.keys.clear();
            KeysOf(p, out.keys);
            out.children.clear();
            for (const tagTImplPag child : children)
                out.children.push_back(PageId(child));
            return 1;
        }
        queue.insert(queue.end(), children.begin(), children.end());
    }
    return 0;
}

// A page's identity is its record's address, for as long as it lives.
int PtrPagImpl::ReadPage(std::uintptr_t id, tagStepPageZALT& out) const {
    const PtrPage* p = reinterpret_cast<const PtrPage*>(id);
    out.id = out.lasting = id;
    out.root = p == root.ptr;
    out.keys.assign(p->keys(), p->keys() + p->count());
    out.children.clear();
    if (!p->leaf())
        for (unsigned k = 0; k <= p->count(); ++k)
            out.children.push_back(reinterpret_cast<std::uintptr_t>(p->child(k)));
    return 1;
}

// A page's identity is its header cell, unless the running operation renamed the page (then the
// map holds header -> identity); once the operation is over it is the header again.
int CurPagImpl::ReadPage(std::uintptr_t id, tagStepPageZALT& out) const {
    unsigned header = 0;
    if (stepsOf == operations)
        for (const auto& [cell, identity] : renamed)
            if (identity == id) header = cell;
    if (header == 0) {
        const bool renamedAway = stepsOf == operations && renamed.count(unsigned(id)) != 0;
        if (renamedAway || id >= heap->Capacity()) return 0;
        header = unsigned(id);
    }
    out.id = id;
    out.lasting = header;
    out.root = header == root.cur;
    out.keys.clear();
    KeysOf(std::uintptr_t{header}, out.keys);
    out.children.clear();
    if (heap->Page(header) != 0)
        for (unsigned k = header; k != 0; k = heap->Next(k))
            out.children.push_back(PageId(std::uintptr_t{heap->Page(k)}));
    return 1;
}
