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
    int Build(const tagShape& shape, NodZALT* const* keys, std::vector<NodZALT*>* old) override;
    void Shape(std::vector<std::uint32_t>& sizes, std::vector<const NodZALT*>* keys) const override;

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
    // In-page scan for `work` from cell `from` of a page: 1 when found. `at` := the cell before
    // the found key, else the last cell whose key is less than `work` (or `from` itself).
    int find(unsigned from, unsigned& at) const;
    int scanfrom(unsigned from); // find(), with `scan` := `at`
    unsigned before(unsigned a, unsigned s) const; // the cell before s in page a's chain
    // Cells the insertion of `work` will take (it has no equal key in the finger page).
    unsigned cellsneeded() const;
    unsigned cellsbelow(unsigned a, bool& overflows) const;
    int insertbelow(unsigned a);
    int overflow(unsigned a, unsigned s);
    int extractbelow(unsigned a);
    int underflow(unsigned a, unsigned s);

    // --- traversal (cur_visit.cpp): add private helpers below -------------------------------
    // The keys of the subtree of a in ascending order, at most `levelsLeft` levels deep.
    void visitnodes(unsigned a, unsigned levelsLeft);
};
