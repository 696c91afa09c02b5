// The pointer page store ("Pointers"): every page is its own record linked by memory pointers.
//
// A page is a PtrPage whose `items` array has 2n + 2 PtrItems, allocated once for the page's life:
//
//   | count, child0 | key1, child1 | key2, child2 | ... | key2n, child2n | (overflow) |
//
// Item 0 is the header: its node word holds the key count, its child the leftmost subtree.
// Items 1..count hold the keys in ascending order; every key of child(i) lies between key(i) and
// key(i+1). The last item holds the key that overflows the page just before it is split. All
// children of a leaf are null. A fresh item array is not initialised.
#pragma once

#include "pagimpl.h"

struct PtrItem {
    std::uintptr_t node; // item 0: key count; else a NodZALT*
    PtrPage* child;      // subtree of keys greater than this key and less than the next
};

struct PtrPage {
    PtrItem* items; // 2n + 2 items; owned
};

class PtrPagImpl final : public PagImpl {
public:
    explicit PtrPagImpl(ZALT* owner);
    // Deep copy of `src` for `owner`: every page copied, every key cloned. On allocation failure
    // `ok()` is false and nothing of the copy remains.
    PtrPagImpl(ZALT* owner, const PtrPagImpl& src);
    ~PtrPagImpl() override;
    bool ok() const { return copyOk; }

    int Insert(NodZALT* key) override;
    int Extract(NodZALT* key) override;
    int Search(NodZALT* key) override;
    NodZALT* Max() override;
    NodZALT* Min() override;
    void FreeAll() override;

    void BeginPages() override;
    int VisitPages(unsigned count, unsigned index) override;
    void EndPages() override;
    void BeginNodes() override;
    int VisitNodes() override;
    void EndNodes() override;
    NodZALT* NodeAt(unsigned i) override;
    tagTImplPag ChildOf(tagTImplPag p) override;
    tagTImplPag CurrentPage() override;
    unsigned CurrentSize() override;
    void Mark(unsigned d) override;

    unsigned SizeOf(tagTImplPag p) const override;
    tagTImplPag ChildAt(tagTImplPag p, unsigned k) const override;
    NodZALT* KeyAt(tagTImplPag p, unsigned i) const override;
    void VerifyStore(std::vector<std::string>& out) const override;

    std::uint32_t idx = 0; // position found by the last in-page search

    // Recursion depth of the running page traversal, shared by every pointer tree.
    static unsigned travdepth;

private:
    bool copyOk = true;

    // --- algorithms (ptr_store.cpp, ptr_algo.cpp): add private helpers below ---------------

    // --- traversal (ptr_visit.cpp): add private helpers below -------------------------------
};
