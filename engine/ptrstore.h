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

    unsigned count() const { return static_cast<unsigned>(items[0].node); }
    NodZALT* key(unsigned i) const { return reinterpret_cast<NodZALT*>(items[i].node); } // i >= 1
    PtrPage* child(unsigned i) const { return items[i].child; } // 0 = leftmost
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
    std::uintptr_t PageId(tagTImplPag p) const override {
        return reinterpret_cast<std::uintptr_t>(p.ptr);
    }

    std::uint32_t idx = 0; // position found by the last in-page search

    // Recursion depth of the running page traversal, shared by every pointer tree.
    static unsigned travdepth;

private:
    bool copyOk = true;

    // --- algorithms (ptr_store.cpp, ptr_algo.cpp): add private helpers below ---------------
    enum class Grown { Kept, Split, NoRoom }; // outcome of an insertion below a page

    // Page records (ptr_store.cpp).
    PtrPage* newpage() const;         // 2n + 2 uninitialised items; null when memory runs out
    static void freepage(PtrPage* p); // the record and its items only
    static void release(PtrPage* p);  // the subtree: every key destroyed, every page freed
    // Deep copy of the subtree of p, every key cloned; null, ok := false and nothing left over
    // when memory runs out.
    PtrPage* copypage(const PtrPage* p, bool& ok) const;
    // Allocates k pages into `stash`, so that an insertion allocates nothing once it has begun
    // to change the tree. 0, and the stash empty, when memory runs out.
    int stock(unsigned k);
    PtrPage* takepage();
    void dropstash();
    PtrPage* stash = nullptr; // pages stocked for the running insertion, linked by items[0].child

    // Algorithms (ptr_algo.cpp).
    int findin(PtrPage* p); // in-page search for `work`; sets idx
    Grown insertbelow(PtrPage* p, unsigned run, unsigned above);
    int extractbelow(PtrPage* p);
    int repair(PtrPage* p, unsigned i);
    void borrowleft(PtrPage* p, unsigned i);
    void borrowright(PtrPage* p, unsigned i);
    void merge(PtrPage* p, unsigned j);

    // Steps (ptr_algo.cpp): the page p was searched and did not hold `work`, which falls into
    // child(idx).
    void notevisit(PtrPage* p) {
        if (recording())
            reportvisit(p, idx, idx > 0 ? p->key(idx) : nullptr,
                        idx < p->count() ? p->key(idx + 1) : nullptr);
    }
    // (work, scan) was just placed after item i of p: the new key of a leaf (scan null), or the
    // middle key of child(i)'s split with its new right page.
    void noteplaced(PtrPage* p, unsigned i) {
        if (!recording()) return;
        if (scan.ptr == nullptr)
            reportkey(stepPlace, p, work);
        else
            reportsplit(p->child(i), scan, p, work);
    }

    // --- traversal (ptr_visit.cpp): add private helpers below -------------------------------
    // The keys of the subtree of p in ascending order, at most `levelsLeft` levels deep.
    void visitnodes(PtrPage* p, unsigned levelsLeft);
};
