// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: MIT

// The page-store interface: a tree keeps no pages itself and calls its store for everything that
// touches pages. PtrPagImpl ("Pointers") and CurPagImpl ("Cursors") implement it.
#pragma once

#include "zalt.h"

class PagImpl {
public:
    explicit PagImpl(ZALT* owner);
    PagImpl(const PagImpl&) = delete;
    PagImpl& operator=(const PagImpl&) = delete;

    // Algorithms (engine/ptr_algo.cpp, engine/cur_algo.cpp).
    virtual int Insert(NodZALT* key) = 0;  // 1 inserted, 0 an equal key exists (or no room)
    virtual int Extract(NodZALT* key) = 0; // 1 removed, 0 absent or empty (or no memory)
    virtual int Search(NodZALT* key) = 0;  // 1 found, 0 absent or empty
    virtual NodZALT* Max() = 0;
    virtual NodZALT* Min() = 0;
    virtual void FreeAll() = 0; // destroys every key, releases every page, root := null
    // Replaces every page by pages of a valid `shape` holding `keys` (ascending, the shape's key
    // total): first makes sure of the room (memory, heap cells), then releases the old pages,
    // their keys appended to `old` in ascending order or destroyed when it is null, then builds;
    // root, finger and fingerpage describe the new pages. 0, and nothing changed, without room.
    // The tree's fields are the caller's (engine/rebuild.cpp).
    virtual int Build(const tagShape& shape, NodZALT* const* keys, std::vector<NodZALT*>* old) = 0;
    // Appends every page's key count in pre-order to `sizes`, and with `keys` every key in
    // ascending order.
    virtual void Shape(std::vector<std::uint32_t>& sizes, std::vector<const NodZALT*>* keys) const = 0;
    // The finger page as a place in page p (tagFingerZALT): -1 when p is not the finger page,
    // else the key after which its scans start (0: the first key; the pointer store always 0).
    virtual int FingerCell(tagTImplPag p) const = 0;
    // fingerpage := page p, its scans starting after key `cell`; false, nothing changed, when p
    // has no such place (engine/rebuild.cpp).
    virtual bool PlaceFinger(tagTImplPag p, unsigned cell) = 0;

    // Traversals (engine/ptr_visit.cpp, engine/cur_visit.cpp).
    virtual void BeginPages() = 0;
    virtual int VisitPages(unsigned count, unsigned index) = 0;
    virtual void EndPages() = 0;
    virtual void BeginNodes() = 0;
    virtual int VisitNodes() = 0;
    virtual void EndNodes() = 0;
    virtual NodZALT* NodeAt(unsigned i) = 0;
    virtual tagTImplPag ChildOf(tagTImplPag p) = 0;
    virtual tagTImplPag CurrentPage() = 0;
    virtual unsigned CurrentSize() = 0;
    virtual void Mark(unsigned d) = 0;
    virtual ~PagImpl();

    // Key count of page p, and its k-th child (0 = leftmost); used by navigation, grep and the
    // validator, which are written once for both stores.
    virtual unsigned SizeOf(tagTImplPag p) const = 0;
    virtual tagTImplPag ChildAt(tagTImplPag p, unsigned k) const = 0;
    virtual NodZALT* KeyAt(tagTImplPag p, unsigned i) const = 0; // i from 1
    // Store-specific invariants (heap accounting, finger validity); appended to `out`.
    virtual void VerifyStore(std::vector<std::string>& out) const = 0;

    // The keys of page p in order, appended to `out`; one pass over the page.
    virtual void KeysOf(tagTImplPag p, std::vector<const NodZALT*>& out) const {
        const unsigned n = SizeOf(p);
        for (unsigned i = 1; i <= n; ++i)
            out.push_back(KeyAt(p, i));
    }
    // The children of page p from the leftmost, appended to `out`; none for a leaf.
    virtual void ChildrenOf(tagTImplPag p, std::vector<tagTImplPag>& out) const {
        if (ChildAt(p, 0).cur == 0) return;
        const unsigned n = SizeOf(p);
        for (unsigned k = 0; k <= n; ++k)
            out.push_back(ChildAt(p, k));
    }
    // The last place from 1 of the key object `key` (compared by address) in page p; 0 when p
    // does not hold it.
    virtual unsigned PlaceOf(tagTImplPag p, const NodZALT* key) const = 0;
    // Identity of page p in the steps and in PageLevels (zalt.h): stable for one operation.
    virtual std::uintptr_t PageId(tagTImplPag p) const = 0;
    // The page whose identity in the running operation is `id`, read as ZALT::ReadStepPage gives
    // it; 0 when the tree has no such page (step_pages.cpp). This default walks the tree and
    // takes identities to last; a store that finds a page by its identity overrides it.
    virtual int ReadPage(std::uintptr_t id, tagStepPageZALT& out) const;

    // --- forms (formstore.h, page_list.cpp) ------------------------------------------------
    // The leaf after leaf p in a B+ tree's chain; null for the last leaf, for every other page,
    // and in the other forms.
    virtual tagTImplPag NextLeaf(tagTImplPag) const { return tagTImplPag{std::uintptr_t{0}}; }
    // Build from a page list (ZALT::RebuildPages checked it): Build with the keys in the order
    // they fill the pages, and `old` in pre-order, page after page. 0, nothing changed, when
    // memory or heap cells run short.
    int BuildPages(const tagShape& shape, NodZALT* const* keys, std::vector<NodZALT*>* old);

    // --- steps (steps.cpp) ------------------------------------------------------------------
    // Each note* reports one step when a receiver is set and costs one test otherwise; the
    // report* behind it builds the record out of line. Handles must name live pages (or be
    // null); a page about to be released is named by its identity, taken while it lived.
    bool recording() const { return tree->stepsink != nullptr; }
    // `page` is the finger page; a scan of it passes over its first `passed` keys (a cursor
    // finger inside its page), looking at the rest.
    void notefinger(int hit, tagTImplPag page, const NodZALT* fingerKey, unsigned passed = 0) {
        if (recording()) reportfinger(hit, page, fingerKey, passed);
    }
    void notevisit(tagTImplPag page, unsigned pos, const NodZALT* lower, const NodZALT* higher) {
        if (recording()) reportvisit(page, pos, lower, higher);
    }
    // `page` holds `stored`; null when not known (then the tree is searched for it).
    void notefound(tagTImplPag page, const NodZALT* stored) {
        if (recording()) reportkey(stepFound, page, stored);
    }
    void notemissing(tagTImplPag leaf) {
        if (recording()) reportmissing(leaf);
    }
    void noteplace(tagTImplPag leaf, const NodZALT* key) {
        if (recording()) reportkey(stepPlace, leaf, key);
    }
    void noteremove(tagTImplPag leaf, unsigned pos, const NodZALT* key) {
        if (recording()) reportremove(leaf, pos, key);
    }
    void noteoverflow(tagTImplPag page) {
        if (recording()) reportpage(stepOverflow, page, std::uintptr_t{0});
    }
    void notesplit(tagTImplPag left, tagTImplPag right, tagTImplPag parent, const NodZALT* up) {
        if (recording()) reportsplit(left, right, parent, up);
    }
    // kind: stepBorrowLeft or stepBorrowRight; `into` received the separator `down`, `lender`
    // gave the key `up`.
    void noteborrow(int kind, tagTImplPag into, tagTImplPag lender, tagTImplPag parent,
                    const NodZALT* up, const NodZALT* down) {
        if (recording()) reportborrow(kind, into, lender, parent, up, down);
    }
    void notemerge(tagTImplPag left, std::uintptr_t goneId, tagTImplPag parent,
                   const NodZALT* down) {
        if (recording()) reportmerge(left, goneId, parent, down);
    }
    void notereplace(tagTImplPag page, const NodZALT* replaced, const NodZALT* pred) {
        if (recording()) reportreplace(page, replaced, pred);
    }
    void notegrow(std::uintptr_t oldRootId) {
        if (recording()) reportpage(stepRootGrow, root, oldRootId);
    }
    void noteshrink(std::uintptr_t oldRootId) {
        if (recording()) reportshrink(oldRootId);
    }

    // Reports `step` to the receiver, with the tree's searches and changes refused meanwhile.
    void report(const tagStepZALT& step);
    // A record of `kind` about page p (its identity and key count; p may be null).
    tagStepZALT stepabout(int kind, tagTImplPag p) const;
    // The page holding the key object `key` (compared by address) and its place from 1 there;
    // the null page when no page holds it. Descends from the root by the key's order.
    tagTImplPag pageholding(const NodZALT* key, unsigned& place) const;

    void reportfinger(int hit, tagTImplPag page, const NodZALT* fingerKey, unsigned passed);
    void reportvisit(tagTImplPag page, unsigned pos, const NodZALT* lower, const NodZALT* higher);
    void reportkey(int kind, tagTImplPag page, const NodZALT* stored);
    void reportmissing(tagTImplPag leaf);
    void reportremove(tagTImplPag leaf, unsigned pos, const NodZALT* key);
    void reportpage(int kind, tagTImplPag page, std::uintptr_t otherId);
    void reportsplit(tagTImplPag left, tagTImplPag right, tagTImplPag parent, const NodZALT* up);
    void reportborrow(int kind, tagTImplPag into, tagTImplPag lender, tagTImplPag parent,
                      const NodZALT* up, const NodZALT* down);
    void reportmerge(tagTImplPag left, std::uintptr_t goneId, tagTImplPag parent,
                     const NodZALT* down);
    void reportreplace(tagTImplPag page, const NodZALT* replaced, const NodZALT* pred);
    void reportshrink(std::uintptr_t oldRootId);

    // Counts a search that found its key: by the finger the hit rate moves 1/101 of the way
    // towards 1, from the root 1/101 of the way towards 0.
    void counthit(int byFinger);

    // The finger test of a search or an insertion saves the descent only when it succeeds; when
    // it fails it costs a look at the finger page. After a run of kFingerlessRun operations the
    // finger did not serve, a store skips the test and judges after the descent whether the
    // finger would have served, until it would again. While steps are recorded the finger is
    // always tested first, as the steps show it.
    static constexpr unsigned kFingerlessRun = 8;
    unsigned fingerless = 0; // operations in a row, up to kFingerlessRun, not served by the finger
    bool testfinger() const { return recording() || fingerless < kFingerlessRun; }
    void countfinger(bool served) {
        fingerless = served ? 0 : (fingerless < kFingerlessRun ? fingerless + 1 : kFingerlessRun);
    }

    // The start of a page traversal, the same in both stores: the marked root with the mark's
    // depth, else the root with the tree's height. The limit is copied into `pagelimit`, so that a
    // level move or a grep made from a callback (both change `depth`) cannot change how deep the
    // traversal goes. The store's process-wide `counter` restarts at 0 and gets its value back in
    // endpages, so that the traversal may run inside a callback of another tree's traversal.
    void beginpages(unsigned& counter);
    void endpages(unsigned& counter) const { counter = outerdepth; }
    // The start of a node traversal: as beginpages, for `nodepage`.
    void beginnodes();

    // The keys of the page a step record is built about; kept for its room, so that building a
    // record allocates nothing.
    mutable std::vector<const NodZALT*> stepkeys;

    unsigned pagelimit = 0;  // depth limit of the running page traversal, fixed when it begins
    unsigned outerdepth = 0; // the depth counter of an enclosing traversal, put back at the end

    std::uint32_t ord;       // the tree's order n
    int result = 0;          // insertion: 1 when an equal key was found; extraction: 1 while found
    int insertequal = 0;     // the tree's last Insert was refused for an equal key
    int delnode = 0;         // extraction: 1 while the removed key object is to be destroyed
    int direction = 0;       // order argument of the running page traversal
    NodZALT* finger = nullptr; // most recently inserted key; read only while the tree is not empty
    NodZALT* work = nullptr;   // key being searched, inserted or extracted; carried-up middle key
    ZALT* tree;                // the owning tree
    double hitrate = 1.0;      // search hit rate
    tagStatus status{};        // the eight counters
    tagTImplPag crtpage{std::uintptr_t{0}};    // page selected through the level cursor
    std::uint32_t depth = 0;                   // depth limit or countdown of the running traversal
    tagTImplPag root{std::uintptr_t{0}};       // null for an empty tree
    tagTImplPag marked{std::uintptr_t{0}};     // root of the grepped subtree
    tagTImplPag fingerpage{std::uintptr_t{0}}; // finger of the search; read only while not empty
    tagTImplPag scan{std::uintptr_t{0}};       // position of the running search/insert/extract
    tagTImplPag visitpage{std::uintptr_t{0}};  // page visited by the page traversal
    tagTImplPag nodepage{std::uintptr_t{0}};   // page visited by the node traversal
};
