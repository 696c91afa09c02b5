// The cursor page store ("Cursors"): every page is a chain of cells in a shared HeapPag.
//
//   header cell a --next--> key cell --next--> key cell ... --next--> 0
//   node: key count         node: key           node: key
//   child: leftmost child   child: right page   child: right page
//
// A page is named by its header cell's index; 0 means no page. The tree's pages use
// `pages` + `card` cells of the heap in all. The store holds one of the heap's references.
#pragma once

#include "heap.h" // the step helpers below read the cell chains
#include "pagimpl.h"

#include <unordered_map>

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
    int FingerCell(tagTImplPag p) const override;
    bool PlaceFinger(tagTImplPag p, unsigned cell) override;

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
    void KeysOf(tagTImplPag p, std::vector<const NodZALT*>& out) const override;
    void ChildrenOf(tagTImplPag p, std::vector<tagTImplPag>& out) const override;
    // The header cell, or the identity the page had when the running recorded operation began.
    std::uintptr_t PageId(tagTImplPag p) const override;
    int ReadPage(std::uintptr_t id, tagStepPageZALT& out) const override; // step_pages.cpp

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
    // The bodies of Search, Insert and Extract, which number the operation around them.
    int searchkey(NodZALT* key);
    int insertkey(NodZALT* key);
    int extractkey(NodZALT* key);

    // --- steps (cur_steps.cpp) --------------------------------------------------------------
    // Borrows give a page a new header cell and splits make one out of a key cell, so the
    // identities of a recorded operation's pages are kept here: header cell -> identity, for
    // every page whose header is not the one it began the operation with. The map belongs to
    // operation number `stepsOf`; `operations` goes up on entering and on leaving every Search,
    // Insert and Extract, so a map is read only during the operation that made it: between
    // operations a page's identity is its header cell.
    std::unordered_map<unsigned, std::uintptr_t> renamed;
    std::uint32_t operations = 0;
    std::uint32_t stepsOf = 0;
    std::uintptr_t fresh = 0; // identities handed to new pages, above every cell index

    // Header of the page to the right of cell i, before a borrow relinks it; 0 when not recording.
    unsigned watch(unsigned i) const { return recording() ? heap->Page(heap->Next(i)) : 0; }
    void notefingercell(int hit, bool byKey) {
        if (recording()) reportfingercell(hit, byKey);
    }
    // Page a did not hold `work`, which falls into the child of `scan`.
    void notevisitcell(unsigned a) {
        if (recording()) reportvisitcell(a);
    }
    void notefoundcell(unsigned a, unsigned before) {
        if (recording()) reportkey(stepFound, std::uintptr_t{a}, heap->Node(heap->Next(before)));
    }
    void noteleaf(unsigned a, bool overflows) {
        if (!recording()) return;
        reportkey(stepPlace, std::uintptr_t{a}, work);
        if (overflows) reportpage(stepOverflow, std::uintptr_t{a}, 0);
    }
    void noteremovecell(unsigned a, unsigned before, const NodZALT* key) {
        if (recording()) reportremovecell(a, before, key);
    }
    // Cell i's right neighbour `oldR` lent (RightBorrow) or received (LeftBorrow) a key.
    void noteborrowcell(int kind, unsigned i, unsigned oldR, unsigned parent) {
        if (recording()) reportborrowcell(kind, i, oldR, parent);
    }
    void notesplitcell(unsigned left, unsigned right, unsigned parent, bool overflows) {
        if (recording()) reportsplitcell(left, right, parent, overflows);
    }
    void notemergecell(unsigned i, unsigned gone, unsigned parent) {
        if (recording()) reportmergecell(i, gone, parent);
    }
    void notenewroot(unsigned old, unsigned right) {
        if (recording()) reportnewroot(old, right);
    }

    void ownsteps(); // the map := this operation's
    void rename(unsigned oldHeader, unsigned newHeader);
    void newpage(unsigned header);
    unsigned pageofcell(unsigned c) const; // header of the page whose chain holds cell c
    void reportfingercell(int hit, bool byKey);
    void reportvisitcell(unsigned a);
    void reportremovecell(unsigned a, unsigned before, const NodZALT* key);
    void reportborrowcell(int kind, unsigned i, unsigned oldR, unsigned parent);
    void reportsplitcell(unsigned left, unsigned right, unsigned parent, bool overflows);
    void reportmergecell(unsigned i, unsigned gone, unsigned parent);
    void reportnewroot(unsigned old, unsigned right);

    // --- traversal (cur_visit.cpp): add private helpers below -------------------------------
    // The keys of the subtree of a in ascending order, at most `levelsLeft` levels deep.
    void visitnodes(unsigned a, unsigned levelsLeft);
};
