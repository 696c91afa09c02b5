// The cursor page store ("Cursors"): every page is a chain of cells in a shared HeapPag.
//
//   header cell a --next--> key cell --next--> key cell ... --next--> 0
//   node: key count         node: key           node: key
//   child: leftmost child   child: right page   child: right page
//
// A page is named by its header cell's index; 0 means no page. The tree's pages use
// `pages` + `card` cells of the heap in all. The store holds one of the heap's references.
#pragma once

#include "pagimpl.h"

class CurPagImpl final : public PagImpl {
public:
    // Both constructors take the current heap; `ok()` is false when there is none, or when the
    // copy did not fit in it (nothing of the copy remains then).
    explicit CurPagImpl(ZALT* owner);
    CurPagImpl(ZALT* owner, const CurPagImpl& src);
    ~CurPagImpl() override; // releases the heap reference; the last one destroys the heap
    bool ok() const { return heap != nullptr && copyOk; }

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

    HeapPag* heap = nullptr; // not owned; one of its `refs`

    // Recursion depth of the running page traversal, shared by every cursor tree.
    static unsigned travdepth;

private:
    bool copyOk = true;

    // --- algorithms (cur_store.cpp, cur_algo.cpp): add private helpers below ---------------

    // --- traversal (cur_visit.cpp): add private helpers below -------------------------------
};
