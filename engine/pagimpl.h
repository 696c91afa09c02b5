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
    virtual int Extract(NodZALT* key) = 0; // 1 removed, 0 absent or empty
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

    // Counts a search that found its key: by the finger the hit rate moves 1/101 of the way
    // towards 1, from the root 1/101 of the way towards 0.
    void counthit(int byFinger);

    // The start of a page traversal, the same in both stores: the marked root with the mark's
    // depth, else the root with the tree's height. The limit is copied into `pagelimit`, so that a
    // level move or a grep made from a callback (both change `depth`) cannot change how deep the
    // traversal goes. The store's process-wide `counter` restarts at 0 and gets its value back in
    // endpages, so that the traversal may run inside a callback of another tree's traversal.
    void beginpages(unsigned& counter);
    void endpages(unsigned& counter) const { counter = outerdepth; }
    // The start of a node traversal: as beginpages, for `nodepage`.
    void beginnodes();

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
