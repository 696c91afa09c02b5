// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: MIT

// The cursor page store ("Cursors"): every page is a chain of cells in a shared HeapPag.
//
//   header cell a --next--> key cell --next--> key cell ... --next--> 0
//   node: key count         node: key           node: key
//   child: leftmost child   child: right page   child: right page
//
// A page is named by its header cell's index; 0 means no page. The tree's pages use
// `pages` + `card` cells of the heap in all. The store holds one of the heap's references.
#pragma once

#include "cur_index.h"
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
    unsigned PlaceOf(tagTImplPag p, const NodZALT* key) const override;
    // The header cell, or the identity the page had when the running recorded operation began.
    std::uintptr_t PageId(tagTImplPag p) const override;
    int ReadPage(std::uintptr_t id, tagStepPageZALT& out) const override; // step_pages.cpp

    HeapPag* heap = nullptr; // not owned; one of its `refs`

    // Whether the scans read page rows; turning them off leaves the chain scans alone (tests).
    bool rowson() const { return rows.on(); }
    void rowsoff() { rows.off(); }

    // Recursion depth of the running page traversal, shared by every cursor tree.
    static unsigned travdepth;

private:
    bool copyOk = true;

    // --- algorithms (cur_store.cpp, cur_algo.cpp): add private helpers below ---------------
    // In-page scan for `work` from cell `from` of a page: 1 when found. `at` := the cell before
    // the found key, else the last cell whose key is less than `work` (or `from` itself);
    // `prev` := the cell before `at`, 0 when `at` is `from`.
    int find(unsigned from, unsigned& at, unsigned& prev) const {
        return chain<false>(from, at, prev);
    }
    // find(); with `Watch`, `held` := whether the key was found after the cell `watched`: the
    // scan began at that cell or passed over it.
    template <bool Watch> int chain(unsigned from, unsigned& at, unsigned& prev) const;
    // chain() over the row of a page, from its position `start` (0: the header).
    template <bool Watch>
    int rowscan(unsigned row, unsigned start, unsigned& at, unsigned& prev) const;
    // Every page's cells, keys and children in chain order (cur_index.h), which the scans read;
    // each change of a chain below is followed there.
    PageRows rows;
    static constexpr std::uint32_t RowsFrom = 8; // the least order whose pages have rows
    void startrows(); // rows for this store's heap and order
    // find(), with `scan` := `at` and `scanprev` := `prev`; while a finger cell is `watched`,
    // its `held` too.
    int scanfrom(unsigned from);
    unsigned scanprev = 0; // the cell before `scan` after scanfrom; a repair's left neighbour
    // Cells the insertion of `work` will take (it has no equal key in the finger page).
    unsigned cellsneeded() const;
    unsigned cellsbelow(unsigned a, bool& overflows) const;
    int insertbelow(unsigned a);
    // The child of cell s of page a overflows (overflow) or underflows (underflow); p is the cell
    // before s, 0 when s is the header a.
    int overflow(unsigned a, unsigned s, unsigned p);
    int extractbelow(unsigned a);
    int underflow(unsigned a, unsigned s, unsigned p);
    // LeftBorrow and RightBorrow of the separator after cell i of page a, counted and reported.
    void leftborrow(unsigned i, unsigned a);
    void rightborrow(unsigned i, unsigned a);
    // The bodies of Search, Insert and Extract, which number the operation around them.
    int searchkey(NodZALT* key);
    int insertkey(NodZALT* key);
    int extractkey(NodZALT* key);

    // --- the finger (cur_algo.cpp) ------------------------------------------------------------
    // The finger test of a search or an insertion, with its step: 1 when `work` is the finger
    // key or lies in the chain after the finger cell. While the test is skipped (testfinger in
    // pagimpl.h) the finger cell is `watched` instead: a scan of the page holding it finds
    // `work` after it exactly when the finger scan would have, which `held` then says.
    int fingerhit();
    unsigned watched = 0; // the finger cell the running descent watches for; 0 when tested
    mutable bool held = false; // the descent found `work` after the watched cell

    // `fingerhead` is the header of the page whose chain holds the cell `fingercell`, kept as
    // splits, borrows and merges move cells between pages, so that a finger step names its page
    // without a walk of the tree. It describes the finger while `fingercell` is `fingerpage`;
    // a finger moved by other means is looked for in the tree instead. Read only while the tree
    // is not empty.
    unsigned fingercell = 0;
    unsigned fingerhead = 0;
    void fingerat(unsigned cell, unsigned head) {
        fingerpage = std::uintptr_t{cell};
        fingercell = cell;
        fingerhead = head;
    }
    // LeftBorrow made L's last key cell `y` the header of R, whose old header `oldR` stays in R.
    void fingerleftborrow(unsigned oldR, unsigned y) {
        if (fingerhead == oldR || fingercell == y) fingerhead = y;
    }
    // RightBorrow moved R's old header `oldR` to the end of L and made R's first key cell `f`
    // its header.
    void fingerrightborrow(unsigned oldR, unsigned f, unsigned L) {
        if (fingercell == oldR)
            fingerhead = L;
        else if (fingerhead == oldR)
            fingerhead = f;
    }
    // SplitPage(left) moved the cells from `right` on into the new page `right`.
    void fingersplit(unsigned left, unsigned right);
    // MergePages appended R's cells to L.
    void fingermerge(unsigned R, unsigned L) {
        if (fingerhead == R) fingerhead = L;
    }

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
