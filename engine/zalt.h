// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: MIT

// ZaltDll: the paged B-tree engine of Korvel.
//
// The one public header of libzalt. It exports the abstract key NodZALT, the callback receiver
// UserZALT, the tree ZALT, the cursor page heap HeapPag with its table HeapTable, and the records
// tagStatus and tagPageInfo. Everything else of the engine (the page stores, the heap's cell
// operations, the algorithms) has hidden visibility.
//
// Conventions: int results are 1 for success and 0 for failure or refusal; operations returning
// keys give null when there is none. The engine throws nothing of its own, shows no messages and
// takes no locks: it is used by one thread at a time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#define ZALT_API __attribute__((visibility("default")))

// ---------------------------------------------------------------------------------------------
// Keys

// The engine's abstract key. The engine orders, copies and destroys keys only through these
// operations. Implementations must give a strict weak order in which `a == b` holds exactly when
// neither `a < b` nor `b < a` does, whichever side is the receiver.
class ZALT_API NodZALT {
public:
    NodZALT() = default;
    NodZALT(const NodZALT&) {}
    NodZALT& operator=(const NodZALT&) { return *this; } // there is nothing to copy
    virtual ~NodZALT();

    // A newly allocated copy of the same dynamic type; the caller owns it.
    virtual NodZALT* Clone() const = 0;
    virtual int operator==(const NodZALT&) const = 0;
    virtual int operator<(const NodZALT&) const = 0;

    // Built on the two virtual comparisons; `>` and `<=` consult `==` only when `<` gave 0.
    int operator!=(const NodZALT&) const;
    int operator>(const NodZALT&) const;
    int operator<=(const NodZALT&) const;
    int operator>=(const NodZALT&) const;
};

// ---------------------------------------------------------------------------------------------
// Callbacks

class ZALT;

// Receiver of traversal, grep, walk and drawing events. Every default does nothing (grep and walk
// callbacks return 0, "go on"). Only the tree calls these.
class ZALT_API UserZALT {
    friend class ZALT;

public:
    UserZALT() = default;
    UserZALT(const UserZALT&) {}
    UserZALT& operator=(const UserZALT&) { return *this; }
    virtual ~UserZALT();

protected:
    // Each key of a node traversal, in ascending order. The key stays the tree's.
    virtual void OnNodeZALT(const NodZALT*);
    // Around each page of a page traversal; the page is described in the communication buffer.
    virtual void OnPageZALT(int);
    // Once per level of a grep: (ordinal from 1, keys, pages). Non-zero stops the grep.
    virtual int OnGrepZALT(unsigned, unsigned, unsigned);
    // Once per page of a walk, described in the communication buffer. Non-zero stops the walk.
    virtual int OnWalkZALT();
    // Once per link (x1, y1, x2, y2) and once for the top page of a drawing.
    virtual void OnDrawZALT(unsigned, unsigned, unsigned, unsigned);
};

// Plain-function forms of the callbacks, passed to the scans as `void*`.
using ZaltPageFn = void (*)(int);
using ZaltNodeFn = void (*)(const NodZALT*);
using ZaltGrepFn = int (*)(unsigned, unsigned, unsigned);
using ZaltWalkFn = int (*)();
using ZaltDrawFn = void (*)(unsigned, unsigned, unsigned, unsigned);

// ---------------------------------------------------------------------------------------------
// Records

// The tree's operation counters, 32 bytes.
struct ZALT_API tagStatus {
    std::uint32_t inserts;         // successful insertions
    std::uint32_t extracts;        // successful extractions
    std::uint32_t hit_searches;    // searches that found the key
    std::uint32_t missed_searches; // searches that did not
    std::uint32_t splits;          // page splits (a cursor root split is not counted)
    std::uint32_t merges;          // page merges
    std::uint32_t left_borrows;    // a key moved from a page through the parent to its right neighbour
    std::uint32_t right_borrows;   // a key moved from a page through the parent to its left neighbour
};
static_assert(sizeof(tagStatus) == 32);

// The caller-owned communication buffer through which traversals, walks and drawing describe a
// page. Registered with ZALT::SetComBuff before each page traversal, walk and drawing.
struct ZALT_API tagPageInfo {
    std::uint32_t level;  // from 1 at the top page of the scan
    std::uint32_t maxpos; // keys of the page's parent (its last child's index); 0 for the top page
    std::uint32_t pos;    // index among the parent's children, 0 = leftmost
    std::uint32_t size;   // keys in the page
};

// The layout of a tree's pages without their keys: the key count of every page, pages in
// pre-order (a page, then the subtree of each of its children from the leftmost). Together with the
// tree's keys in ascending order it fixes every key's page and place: the keys fill the pages in
// order, a page's children interleaved with its keys (child 0, key 1, child 1, ..., key t, child t).
struct ZALT_API tagShape {
    std::uint32_t levels = 0;         // height; 0 for an empty tree
    std::vector<std::uint32_t> sizes; // key count of each page, in pre-order
};

// Where a tree's searches begin, as places that outlast its page records: pages numbered from 0
// in pre-order (as in tagShape), keys from 1 within their page. So a finger read from one tree
// fits every tree of the same shape, such as the tree Rebuild lays out from that shape.
//   finger key   the key inserted last (an extraction that takes it moves it to another key):
//                the key a search or an insertion tries first
//   finger page  the page searched next; in the cursor store a cell of it, the header (`cell` 0)
//                or the cell of key `cell`, after which the scan starts
struct ZALT_API tagFingerZALT {
    std::uint32_t keyPage = 0; // page holding the finger key
    std::uint32_t keyPos = 0;  // the finger key's place in that page, from 1; 0: no finger
    std::uint32_t page = 0;    // the finger page
    std::uint32_t cell = 0;    // cursor store: the scan starts after key `cell` (0: at key 1);
                               // always 0 in the pointer store
};

// Every page of a tree with its keys, which a shape and the sorted keys cannot give for a B+
// tree: the keys of a list passed beside it follow page after page in the shape's pre-order, each
// page's keys ascending, separators included (their total is the sum of `shape.sizes`).
struct ZALT_API tagPagesZALT {
    static constexpr std::uint32_t NoLink = 0xFFFFFFFFu;

    tagShape shape;
    // B+ trees: one entry per page in pre-order; a leaf's is the pre-order number of the leaf its
    // chain link names (NoLink for the last leaf), every other page's is NoLink. Empty: the leaves
    // are chained in order. Always empty for the other forms.
    std::vector<std::uint32_t> chain;
};

// ---------------------------------------------------------------------------------------------
// Forms

// The definition of a B-tree a tree follows, fixed when it is settled (ZALT::SettleToBe). Ord()
// is the form's parameter. Key counts are those between operations.
//
// | form       | Ord()                    | keys of a page (root) | splits and repairs         |
// |------------|--------------------------|-----------------------|----------------------------|
// | classic    | order n                  | n..2n (1..2n)         | back up from the leaf      |
// | min-degree | minimum degree t, t >= 2 | t-1..2t-1 (1..2t-1)   | on the way down, before    |
// |            |                          |                       | the descent enters a child |
// | B+         | order n                  | n..2n (1..2n)         | back up from the leaf      |
//
// Classic: an insertion splits a page of 2n + 1 keys (a cursor tree redistributes to a sibling
// first); an extraction repairs a page of n - 1 keys. Min-degree: an insertion splits every full
// child (2t - 1 keys) before entering it, an extraction tops up every child of t - 1 keys before
// entering it. B+: every key lies in a leaf and the leaves are chained left to right; the keys of
// the pages above the leaves are separators, copies (Clone) the tree owns, which steer a search
// (a key equal to a separator lies right of it) and may name keys no longer in the tree. A leaf
// split copies its new right leaf's first key up; the split of a separator page moves its middle
// separator up. A tree of a form other than classic uses the pointer store.
//
// The counters (tagStatus) count in every form what they count in the classic one: each split
// (a B+ leaf's too), each merge, and each borrow by the side of the lender, a left borrow taking
// from the left sibling (a B+ leaf's borrow moves the key straight across and copies the new
// boundary into the separator). The new forms keep no finger: every search starts at the root,
// so a found search moves the hit rate towards 0.
enum FormZALT : int {
    formClassic = 0,   // the default
    formMinDegree = 1, // the textbook's B-tree of minimum degree t; t = 2 is the 2-3-4 tree
    formBPlus = 2      // the database B+ tree of order n
};

struct PtrPage;

// Page handle of the page stores: a header cell index (cursor store) or a page record (pointer
// store). The null handle means "no page" in both. Each store reads only the member it writes.
union tagTImplPag {
    std::uintptr_t cur;
    PtrPage* ptr;

    tagTImplPag() {}
    tagTImplPag(std::uintptr_t v) : cur(v) {}
    tagTImplPag(PtrPage* p) : ptr(p) {}
};
static_assert(sizeof(tagTImplPag) == sizeof(void*));

// ---------------------------------------------------------------------------------------------
// Cursor page heap

// One cell of a page heap; 16 bytes on 64-bit targets. The meaning of each word depends on the
// cell's role (page header, key cell, free cell); see engine/heap.h.
struct HeapCell {
    std::uintptr_t node;  // header: key count; key cell: NodZALT*; free cell: nothing
    std::uint32_t child;  // header: leftmost child page; key cell: page right of the key; 0 = none
    std::uint32_t next;   // next cell of the chain, 0 = end; free cells carry the free mark
};

// A look at a heap's cells (engine/heap_look.cpp), for pictures and figures of a heap. It reads
// the cells and changes nothing, neither in the heap nor in the trees; nothing of it runs unless
// it is called. The heap knows its free list only: which taken cell is a page header and which a
// key cell, and of which tree, the trees named to the look tell.
enum HeapRoleZALT : int {
    cellReserved, // cell 0, never handed out (index 0 means "none")
    cellFree,     // on the free list
    cellHeader,   // the header cell of a page of one of the trees named
    cellKey,      // a key cell of a page of one of the trees named
    cellTaken,    // handed out, but to none of the trees named
    cellRoles     // the number of roles
};

// One cell as the look saw it.
struct ZALT_API tagHeapCellZALT {
    int role = cellReserved; // HeapRoleZALT
    std::uint32_t next = 0;  // the next cell of its chain (the free list or its page), the free
                             // mark removed; 0 after the last
    std::uint32_t child = 0; // header: leftmost child page; key cell: the page right of its key;
                             // 0 in a leaf and for free cells
    std::uint32_t page = 0;  // header, key cell: the header cell of its page
    std::uint32_t size = 0;  // header: the page's key count
    std::uint32_t place = 0; // key cell: its key's place in the page, from 1; free cell: its
                             // place on the free list, from 1
    int owner = -1;          // header, key cell: the index of its tree among the trees named
    const NodZALT* key = nullptr; // key cell: its key, the tree's; valid until the tree changes
};

// Every cell of one heap. The counts add up to `capacity`.
struct ZALT_API tagHeapLookZALT {
    std::uint32_t capacity = 0;          // cells, cell 0 included
    std::uint32_t freehead = 0;          // first cell of the free list; 0 when none is free
    std::uint32_t count[cellRoles] = {}; // cells of each role
    std::vector<tagHeapCellZALT> cells;  // `capacity` of them, cell 0 first
};

// A fixed-capacity heap of cells holding the pages of every cursor tree created while it is
// current. Heaps live in HeapTable in order of preparation; the newest is the current heap. A heap
// is destroyed with the last cursor store that uses it.
class ZALT_API HeapPag {
    friend class CurPagImpl;
    friend struct HeapAccess; // white-box access for the validator and the tests

public:
    static constexpr unsigned MaxHeaps = 50;         // entries the application allocates in HeapTable
    static constexpr unsigned MinCells = 2;          // cell 0 is never handed out
    static constexpr unsigned MaxCells = 32768;      // indices are 15 bits (free mark 0x8000)
    static constexpr unsigned DefaultCells = 5461;   // the capacity the application prepares
    static constexpr unsigned NoHeap = 0xFFFFFFFFu;  // CurrentHeap() when none exists

    // Creates a heap of `capacity` cells and makes it current. 0, and nothing created, when the
    // capacity is outside [MinCells, MaxCells], HeapTable is null, MaxHeaps heaps exist already,
    // or memory runs out.
    static int PrepareHeap(unsigned capacity = DefaultCells);
    // Index of the current heap in HeapTable; NoHeap when there is none.
    static unsigned CurrentHeap();
    // Pages of 2 * (ord + 1) cells the current heap can still supply; 0 when no heap exists.
    static unsigned NoFreeNodes(unsigned ord);

    // Copies the six fields: both objects then share one cell array.
    HeapPag& operator=(const HeapPag&) = default;

    unsigned NoFreeCells() const { return nfree; }
    unsigned Capacity() const { return capacity; }
    unsigned Refs() const { return refs; }

    // Every cell as the `n` trees of `trees` see it: cell 0 reserved, the free list's cells free
    // (with their places in it), the cells of those trees' pages headers and key cells, every
    // other cell taken. A null entry, a pointer tree and a tree in another heap add nothing. 0,
    // and `out` empty, when memory runs out. Walks the free list and the trees' pages once.
    int Look(tagHeapLookZALT& out, const ZALT* const* trees = nullptr, unsigned n = 0) const;
    // The free list read from its head, a cell at a time, changing nothing: its first cell, and
    // the free cell after free cell `cell`; 0 for none (no free cell, the list's end, or a cell
    // that is not free). Cells are taken from the head and given back at the head.
    std::uint32_t FirstFree() const { return freehead; }
    std::uint32_t NextFree(std::uint32_t cell) const;

private:
    static constexpr std::uint32_t FreeMark = 0x8000;

    explicit HeapPag(unsigned capacity = DefaultCells);
    HeapPag(const HeapPag&) = default;
    ~HeapPag();

    // Cell operations; i, j are cell indices, a names a page by its header cell (engine/heap.h).
    unsigned alloclist(unsigned n, unsigned last);
    int freelist(unsigned a);
    int FreePage(unsigned a);
    // The one-cell accessors are inline (engine/heap.h), so that chain walks compile to loads.
    inline unsigned Next(unsigned i) const;
    unsigned LastNode(unsigned i) const;
    inline NodZALT* Node(unsigned i) const;
    inline unsigned Size(unsigned i) const;
    inline unsigned IncSize(unsigned a) const;
    inline unsigned DecSize(unsigned a) const;
    inline unsigned Page(unsigned i) const;
    unsigned Page(unsigned i, unsigned k) const;
    int UpdateNode(unsigned i, NodZALT* node) const;
    int InsertNode(unsigned i, NodZALT* node, unsigned child);
    NodZALT* ExtractNode(unsigned i);
    unsigned NewPage1(NodZALT* node, unsigned left, unsigned right);
    unsigned SplitPage(unsigned a, NodZALT*& out) const;
    // `last` / `before`: L's last key cell / the cell before it when the caller knows it (0: the
    // operation walks L's chain to find it).
    unsigned MergePages(unsigned i, unsigned last = 0);
    int LeftBorrow(unsigned i, unsigned before = 0) const;
    int RightBorrow(unsigned i, unsigned last = 0) const;
    NodZALT* RightMost(unsigned a) const;
    NodZALT* LeftMost(unsigned a) const;
    unsigned CopyPage(unsigned a);
    // Destroys every key of page a's subtree and returns all its cells to the free list.
    void dropsubtree(unsigned a);
    // Gives back one cursor store's reference; the last one destroys the heap and removes it
    // from HeapTable, the later entries moving down.
    void release();

    HeapCell* cells;        // `capacity` cells; owned
    std::uint32_t freehead; // first cell of the free list (0 when empty)
    std::uint32_t nfree;    // length of the free list
    std::uint32_t capacity; // cells, cell 0 included
    HeapPag* source;        // heap CopyPage copies from; set just before a copy
    std::uint32_t refs;     // cursor page stores using this heap

    static unsigned heap_counter; // index of the current heap in HeapTable; NoHeap for none
};

// The heaps in order of preparation, entries 0 to CurrentHeap(). Allocated (HeapPag::MaxHeaps
// entries) and released by the program that uses the engine, never by the engine.
extern ZALT_API HeapPag** HeapTable;

// ---------------------------------------------------------------------------------------------
// Steps of an operation

// What one step of a Search, Insert or Extract did. The page stores report the steps in the order
// they take them, each after the tree has been changed by it, so that the tree a receiver reads
// during the report is the tree after the step.
enum StepKindZALT : int {
    stepFinger,      // the finger was tried
    stepVisit,       // a page did not hold the key: where it falls in it
    stepFound,       // the key is in the tree
    stepMissing,     // the key is not in the tree
    stepPlace,       // the key went into a leaf
    stepRemove,      // a key was taken out of a leaf
    stepOverflow,    // a page holds 2n + 1 keys
    stepSplit,       // a page was split, its middle key moving up
    stepBorrowLeft,  // a key moved from a page through the parent into its right neighbour
    stepBorrowRight, // a key moved from a page through the parent into its left neighbour
    stepMerge,       // two neighbours became one page, the separator coming down
    stepReplace,     // an internal key gave way to its predecessor from a leaf
    stepRootGrow,    // a new root: the tree is one level higher
    stepRootShrink,  // the root was released: the tree is one level lower
    // The min-degree and B+ forms' own steps:
    stepSplitDown,       // a full child was split before the descent entered it
    stepCopyUp,          // a B+ leaf was split, a copy of its new right leaf's first key going up
    stepTopUp,           // the child the descent enters holds t - 1 keys: a borrow or merge follows
    stepSuccessor,       // an internal key gave way to its successor from a leaf
    stepLeafBorrowLeft,  // a B+ leaf took its left neighbour's last key
    stepLeafBorrowRight, // a B+ leaf took its right neighbour's first key
    stepLeafMerge        // two B+ leaves became one, the separator between them leaving the parent
};
// How many kinds there are: one more than the last. A kind appended above moves it, and every
// table kept by kind (a receiver's names and captions) is to be this long.
constexpr int StepKindCountZALT = stepLeafMerge + 1;

// One step. Pages are named by identities that stay the same for the whole operation (a page
// record's address, or a cursor page's header cell at the start of the operation, a new page a
// number above every cell index); 0 means none. The keys are the tree's (or the argument of the
// operation), valid during the report only: the removed and the replaced key are destroyed
// after it.
//
// | kind        | page                 | other              | parent | pos                 | keys                     |
// |-------------|----------------------|--------------------|--------|---------------------|--------------------------|
// | finger      | finger page, 0 unknown|                   |        | keys passed over    | sought, finger key       |
// | visit       | page scanned         |                    |        | child gone down to  | sought, lower, higher    |
// | found       | page holding the key |                    |        | key's place, from 1 | the stored key           |
// | missing     | leaf visited, 0 empty|                    |        |                     | sought                   |
// | place       | leaf                 |                    |        | key's place         | the key                  |
// | remove      | leaf                 |                    |        | place it had        | the key                  |
// | overflow    | page of 2n + 1 keys  |                    |        |                     |                          |
// | split       | left half            | new right half     | parent |                     | middle key (moved up)    |
// | borrow-left | page the separator went into (right) | lender (left) | parent |      | key moved up, separator  |
// | borrow-right| page the separator went into (left)  | lender (right)| parent |      | key moved up, separator  |
// | merge       | left page, kept      | right page, gone   | parent |                     | separator (come down)    |
// | replace     | internal page        |                    |        | key's place         | replaced key, predecessor|
// | root-grow   | new root             | old root, 0 none   |        |                     |                          |
// | root-shrink | old root, gone       | new root, 0 none   |        |                     |                          |
// | split-down  | left half (the child)| new right half     | parent | left half's index   | middle key (moved up)    |
// | copy-up     | left leaf            | new right leaf     | parent | left leaf's index   | the copy, a separator now|
// | top-up      | child of t - 1 keys  |                    | parent | child's index       |                          |
// | successor   | internal page        |                    |        | key's place         | replaced key, successor  |
// | leaf-borrow-left | leaf that took the key (right) | lender (left) | parent |         | key moved, new separator, old separator |
// | leaf-borrow-right| leaf that took the key (left)  | lender (right)| parent |         | key moved, new separator, old separator |
// | leaf-merge  | left leaf, kept      | right leaf, gone   | parent |                     | separator (gone)         |
//
// `size` is the key count of `page` after the step (0 when there is none); `hit` is 1 for a
// finger that found the key. The finger page is the one the store keeps: the pointer store's
// page, whose every key the finger looks at (pos 0), or the page holding the cursor store's
// finger cell, whose scan passes over the page's keys up to that cell's (pos of them) and looks
// at the rest. In `keys` a missing one is null (visit: no lower or higher key).
//
// The forms report the classic kinds where they apply. Min-degree: an insertion or extraction first
// looks the key up (visit, then found or missing); an insertion then reports the splits of its
// pass down (split-down; a full root's is followed by root-grow) and place; an extraction its
// top-ups (top-up, then borrow-left, borrow-right or merge), the merge of two children around the
// key (merge), the replacements (replace by the predecessor, successor), the removal from the leaf
// (remove; a predecessor or successor moving up is removed too, and not destroyed) and
// root-shrink. B+: visit down to the leaf (the pos of a separator page is the child gone down to),
// then found or missing; an insertion place, overflow, copy-up for a leaf and split for a
// separator page, root-grow; an extraction remove, then leaf-borrow-left, leaf-borrow-right or
// leaf-merge for a leaf and borrow-left, borrow-right or merge for a separator page, root-shrink.
// The old separator of a leaf borrow and the separator of a leaf merge are destroyed after the
// report.
struct ZALT_API tagStepZALT {
    int kind = stepFinger; // StepKindZALT
    int hit = 0;
    std::uintptr_t page = 0;
    std::uintptr_t other = 0;
    std::uintptr_t parent = 0;
    unsigned pos = 0;
    unsigned size = 0;
    const NodZALT* keys[3] = {nullptr, nullptr, nullptr};
};

// One page of a tree as PageLevels gives it: its identity (as in tagStepZALT) and its keys in
// ascending order, the tree's. In a B+ tree the pages of every level but the last hold
// separators, and each leaf but the last names the next one in the chain.
struct ZALT_API tagLevelPageZALT {
    std::uintptr_t id = 0;
    std::vector<const NodZALT*> keys;
    std::uintptr_t next = 0; // B+ leaf: identity of the next leaf in the chain; else 0
};

// --- reading a watched tree page by page (engine/step_pages.cpp, engine/change_stamp.cpp) -----
// A receiver that keeps a picture of the tree between operations reads, after each step that
// changes the tree, only the pages the step names (ZALT::ReadStepPage), and knows from the tree's
// change stamp (ZALT::ChangeStamp) whether anybody changed the tree since it last looked.

// One page of the running step as ReadStepPage gives it.
struct ZALT_API tagStepPageZALT {
    std::uintptr_t id = 0;      // its identity in the running operation's steps
    std::uintptr_t lasting = 0; // its identity once the operation is over: PageLevels' between
                                // operations, and the next operation's steps'
    int root = 0;               // 1 when it is the tree's root
    std::vector<const NodZALT*> keys;     // ascending, the tree's; valid during the report only
    std::vector<std::uintptr_t> children; // identities as `id`, from the leftmost; none in a leaf
};
// --- end of reading a watched tree --------------------------------------------------------------

// Receiver of the steps of a tree's operations, set with ZALT::SetStepSink; not owned by the
// tree. During OnStepZALT the tree may be read through PageLevels and its plain queries (Card,
// Ord, Type, NoPages, NoLevels); it refuses Search, Insert, Extract and Void meanwhile, and its
// traversals must not be used. The receiver may set or clear the tree's sink.
class ZALT_API StepSinkZALT {
public:
    StepSinkZALT() = default;
    StepSinkZALT(const StepSinkZALT&) = default;
    StepSinkZALT& operator=(const StepSinkZALT&) = default;
    virtual ~StepSinkZALT();

    virtual void OnStepZALT(const ZALT& tree, const tagStepZALT& step) = 0;
};

// ---------------------------------------------------------------------------------------------
// The tree

class PagImpl;
class PtrPagImpl;
class CurPagImpl;
class FormPagImpl;
class DegPagImpl;
class PlusPagImpl;
struct LevelRec;

// A B-tree of order n: every page but the root holds n to 2n keys, the root 1 to 2n, all leaves
// lie on one level; or a tree of another form (FormZALT, above). The tree owns its page store, its
// level records and every key stored in it, a B+ tree's separators included.
// Implementation type: 0 "Cursors" (pages in the current HeapPag), any other value "Pointers".
class ZALT_API ZALT : public virtual UserZALT {
    friend class PagImpl;
    friend class PtrPagImpl;
    friend class CurPagImpl;
    friend class FormPagImpl;
    friend class DegPagImpl;
    friend class PlusPagImpl;
    friend struct ZaltAccess; // white-box access for the traversal helpers and the tests

public:
    static constexpr unsigned MaxOrder = 99999; // largest order SettleToBe accepts

    ZALT();
    ZALT(unsigned ord, int type);
    ZALT(const ZALT& src);
    virtual ~ZALT();

    // Fixes order and implementation and creates the page store. 0 when already settled, when
    // `ord` is 0 or above MaxOrder, when a cursor tree finds no current heap, or when memory
    // runs out.
    int SettleToBe(unsigned ord, int type);
    ZALT& operator=(const ZALT& src);
    // The assignment with its outcome: 1 copied (the copy takes the source's order, type and
    // form); 0 refused (this tree busy or locked, `src` unsettled) or failed (the current heap or
    // memory cannot hold the copy), in which case a settled tree is left empty.
    int Assign(const ZALT& src);

    // Modifications: refused while busy (locked, or inside one of the tree's own scans) or
    // unsettled. A key passed to a successful Insert becomes the tree's; after a failed one the
    // caller keeps it. Extract destroys the stored key, never the argument. A B+ tree also
    // refuses either, changing nothing, when memory runs out for the copy a separator needs, and
    // a classic pointer tree of order 8 or more an extraction whose merge needs a larger leaf.
    int Insert(NodZALT& key);
    int Insert(NodZALT* key);
    int operator+=(NodZALT& key);
    int operator+=(NodZALT* key);
    int Extract(NodZALT& key);
    int Extract(NodZALT* key);
    int operator-=(NodZALT& key);
    int operator-=(NodZALT* key);
    // 1 when the last Insert was refused because the tree holds an equal key (the tree is as it
    // was); 0 after a successful Insert and after one refused for want of room (cells of the
    // heap for cursors, memory for pointers), for a busy tree or for a null key. Asking changes
    // nothing: not the counters, the hit rate or the finger.
    int InsertFoundEqual() const;
    // Searches update the counters and the hit rate, and are allowed while busy or locked.
    int Search(NodZALT& key) const;
    int Search(NodZALT* key) const;
    int operator[](NodZALT& key) const;
    int operator[](NodZALT* key) const;

    const NodZALT* Max() const;
    const NodZALT* operator+() const;
    const NodZALT* Min() const;
    const NodZALT* operator-() const;
    // The i-th key (from 1) of the page being visited by a page traversal, else of the page last
    // selected through the level cursor. Use an unsigned literal: tree[1u].
    const NodZALT* operator[](unsigned i) const;

    int Void();
    int operator~();
    int IsVoid() const;
    int operator!() const;

    int Type() const { return type; }
    // The form's parameter: the order n of a classic or B+ tree, the minimum degree t of a
    // min-degree tree.
    unsigned Ord() const { return ord; }
    // Keys in the tree; a B+ tree's are those of its leaves (separators are not counted).
    unsigned Card() const { return card; }
    unsigned NoNodes() const { return card; }
    // Every page, leaves and internal pages alike.
    unsigned NoPages() const { return pages; }
    unsigned NoLevels() const { return levels; }

    int Lock();
    int Unlock();
    int IsLocked() const { return bLocked; }

    double CacheHitRate() const;
    double MemUsage() const;
    int GetStatus(tagStatus* out) const;
    int SetStatus(const tagStatus* in);

    // Sets the search hit rate (for instance back to a value read before); 0 when unsettled or
    // the rate lies outside [0, 1].
    int SetHitRate(double rate);

    // --- shapes (engine/rebuild.cpp) --------------------------------------------------------
    // The tree's shape, and with `keys` its keys in ascending order (still the tree's). 0 when
    // unsettled.
    int GetShape(tagShape& out, std::vector<const NodZALT*>* keys = nullptr) const;
    // Replaces every page and key by pages of `shape` holding the `n` keys of `keys`, which must
    // ascend; the tree owns them from here on. The old keys are destroyed, or with `old` handed to
    // the caller in ascending order. Counters and hit rate stay; the finger rests on the root's
    // first key; the level cursor must be set again (RootLevel). A cursor tree builds in its own
    // heap and needs no cell beyond its old pages and the heap's free cells.
    // 0, with the tree, the keys and `old` untouched, when busy or unsettled, when the shape is no
    // B-tree of this order holding n keys, when the keys do not ascend, or when memory or heap
    // cells run short.
    int Rebuild(const tagShape& shape, NodZALT* const* keys, unsigned n,
                std::vector<NodZALT*>* old = nullptr);
    // A B+ tree's separators cannot be told by a shape and the sorted keys: for it GetShape gives
    // every page's size and the leaves' keys, and Rebuild refuses (the page lists below serve).
    // A min-degree tree's shape follows its own fill limits.
    // The finger as places in the tree's shape; walks the pages up to the finger's. 0 for an
    // empty or unsettled tree, or when memory runs out.
    int GetFinger(tagFingerZALT& out) const;
    // Puts the finger on the places `in` names, read by GetFinger from this tree or from another
    // of the same shape, so that later searches count finger hits as that tree's would. Moves
    // nothing else: keys, counters and hit rate stay. 0, with nothing changed, for an empty or
    // unsettled tree, while a step is being reported, or when the tree has no such places.
    int SetFinger(const tagFingerZALT& in);
    // Free cells of a cursor tree's own heap (which need not be the current one); NoRoomLimit
    // for a pointer tree or an unsettled one.
    static constexpr unsigned NoRoomLimit = 0xFFFFFFFFu;
    unsigned HeapRoom() const;
    // The heap holding a cursor tree's pages (which need not be the current one); null for a
    // pointer tree or an unsettled one.
    const HeapPag* PageHeap() const;
    // A cursor tree's pages in pre-order (a page, then the subtree of each of its children from
    // the leftmost), each as its chain of cells: the header cell, then the key cells in key
    // order. 0, and `out` empty, for a pointer tree or an unsettled one, or when memory runs out.
    int PageChains(std::vector<std::vector<std::uint32_t>>& out) const;

    // --- forms (engine/forms.cpp) -------------------------------------------------------------
    // As ZALT(ord, type), settled with a form.
    ZALT(unsigned ord, int type, int form);
    // SettleToBe(ord, type) settles a classic tree. 0, as there, and also for a form FormZALT
    // does not name, for a form other than classic with the cursor store (type 0), and for a
    // minimum degree below 2. The order or degree is at most MaxOrder.
    int SettleToBe(unsigned ord, int type, int form);
    // FormZALT; formClassic for an unsettled tree.
    int Form() const { return form; }
    // The most keys a page holds between operations (2n; min-degree 2t - 1), and the fewest a
    // page other than the root holds (n; t - 1). 0 for an unsettled tree.
    unsigned MaxKeys() const;
    unsigned MinKeys() const;
    // The page operator[](unsigned) reads (the page being visited by a page traversal, else the
    // level cursor's page, which during a walk or a drawing is the page described): 1 when it is
    // a leaf. In a B+ tree a page that is not a leaf holds separators. 0 for an empty tree.
    int PageIsLeaf() const;
    // 1 when that page is a B+ leaf with another leaf after it in the chain, else 0.
    int PageHasNextLeaf() const;

    // --- page lists (engine/page_list.cpp) ----------------------------------------------------
    // Every page's size in `out.shape`, and in `keys` every page's keys (still the tree's), pages
    // in pre-order, each page's keys ascending, separators included; a B+ tree's leaf chain in
    // `out.chain`. 0 when unsettled or memory runs out.
    int GetPages(tagPagesZALT& out, std::vector<const NodZALT*>& keys) const;
    // Replaces every page and key by the pages of `pages`, filled with the `n` keys of `keys` in
    // their order (page after page, pre-order), which must be `n` distinct objects: each becomes
    // the tree's, a B+ tree's separators too (each its own object, a copy made with Clone). The
    // old keys (separators included) are destroyed, or with `old` handed to the caller in the
    // order GetPages gave them. Counters and hit rate stay; the level cursor must be set again
    // (RootLevel). For every form and both stores; a cursor tree builds in its own heap.
    // 0, with the tree, the keys and `old` untouched, when busy or unsettled, and when the list is
    // no tree of this form: a page of too many or too few keys, leaves at different depths (sizes
    // that do not read as a tree of `shape.levels` levels holding n keys), keys out of order
    // within a page or against the separators above, a null or repeated key object, a leaf chain
    // that is not the leaves in order (or any chain for another form); and when memory or heap
    // cells run short.
    int RebuildPages(const tagPagesZALT& pages, NodZALT* const* keys, unsigned n,
                     std::vector<NodZALT*>* old = nullptr);

    void SetComBuff(tagPageInfo& buf) { combuff = &buf; }
    const tagPageInfo* GetComBuff() const { return combuff; }

    // Debug validator: every broken invariant as one line (the form's fill limits, key order in
    // pages and across separators, equal leaf depth, card/pages/levels against the pages, the
    // level list, heap cell accounting, a B+ tree's leaf chain). Empty for a sound tree. Walks
    // the whole tree.
    std::vector<std::string> Verify() const;

    // --- traversal and navigation ---------------------------------------------------------
    int PrePageTrav() const;
    // order < 0 pre-order (callbacks get 1), > 0 post-order (callbacks get `order`), 0 both.
    int OnEachPage(UserZALT& r, int order);
    int OnEachPage(void* fn, int order); // fn: ZaltPageFn
    int PreNodeTrav() const;
    // Every key in ascending order; a B+ tree's are its leaves' (the separators are not visited).
    int OnEachNode(UserZALT& r);
    int OnEachNode(void* fn); // fn: ZaltNodeFn

    // Level cursor: 1 on the root level, NoLevels() on the leaf level, 0 for an empty tree.
    unsigned CrtLevel() const;
    int RootLevel();
    int PrevLevel();
    int NextLevel();
    int PrevPage();
    int NextPage();

    int PreGrep() const;
    unsigned GrepSubTree(UserZALT& r);
    unsigned GrepSubTree(void* fn); // fn: ZaltGrepFn
    int PreWalk() const;
    int WalkOnSnake(UserZALT& r);
    int WalkOnSnake(void* fn); // fn: ZaltWalkFn
    // In a B+ tree only the leaves hold keys: a separator equal to `key` is passed over.
    int Locate(const NodZALT* key);
    virtual int OnWalkZALT() override; // the walk callback serving Locate

    // --- steps ------------------------------------------------------------------------------
    // Every step of the following Search, Insert and Extract is reported to `sink` (null: none,
    // the default; the tree does not own it). Recording changes nothing the operations do.
    void SetStepSink(StepSinkZALT* sink) { stepsink = sink; }
    StepSinkZALT* GetStepSink() const { return stepsink; }
    // The pages level by level from the root, each level left to right; empty for an empty or
    // unsettled tree. During a report the identities are those the steps use; between
    // operations they are those the next operation's steps begin with.
    std::vector<std::vector<tagLevelPageZALT>> PageLevels() const;

    // --- layout and drawing ---------------------------------------------------------------
    // (node width, level height, hgap, vgap, in/out width, in/out height, max levels, dl)
    unsigned PreDraw(unsigned nodew, unsigned levh, unsigned hgap_, unsigned vgap_, unsigned& width,
                     unsigned& height, unsigned maxlevels, unsigned dl_);
    int Draw(UserZALT& r);
    int Draw(void* fn); // fn: ZaltDrawFn

protected:
    void init();
    void initlist(tagTImplPag p);
    void freelist();
    void incheight(tagTImplPag p);
    void decheight();
    void forgetcursor();
    // Makes sure `k` level records are ready for incheight, so that a page store can commit to
    // growing the tree before it changes anything. 0 when memory runs out.
    int reservelevels(unsigned k);

    void travpage(int arg);
    void travnode(const NodZALT* node);
    int pagetrav(int order); // both OnEachPage forms, once the receiver is kept
    // pagetrav's pre-order walk of a pointer tree with its pages and keys fetched ahead; 0, with
    // nothing visited, when memory runs out for its lists (traversal.cpp).
    int fetchedpreorder();
    int nodetrav();          // both OnEachNode forms, once the receiver is kept
    // The level cursor rests on a level record (RootLevel puts it there; emptying the tree
    // leaves it on the tail sentinel).
    int oncursor() const { return crtlev != nullptr && crtlev != head && crtlev != tail; }
    int leftpage();
    int rightpage();
    // crtlev := the record below, on the first (or, with `toLast`, the last) child of the
    // current page.
    void downlevel(int toLast);
    void mapcombuff(unsigned level, unsigned maxpos, unsigned pos, unsigned size) const;
    static int testdraw(unsigned level, unsigned keys, unsigned pages);
    // Whether `shape` is a sound tree of this order with `n` keys (rebuild.cpp).
    int validshape(const tagShape& shape, unsigned n) const;
    // Whether the page list `pages` with its `n` keys is a sound tree of this form; `leafKeys`
    // := the keys of its leaves (page_list.cpp).
    int validpages(const tagPagesZALT& pages, NodZALT* const* keys, unsigned n,
                   unsigned& leafKeys) const;

    // Layout parameters, shared by every tree of the process (abstract units).
    static int bSemDraw;     // 1 while a PreDraw runs
    static unsigned dl;      // distance between adjacent key boxes of a page
    static unsigned hgap;    // gap between pages of the widest level, and its margins
    static unsigned hnod;    // step between key boxes: node width + dl
    static unsigned hsize;   // total width of the last layout
    static unsigned maxh;    // largest total width allowed
    static unsigned maxlev;  // largest number of levels allowed
    static unsigned maxv;    // largest total height allowed
    static unsigned vgap;    // vertical gap between levels
    static unsigned vl;      // height of a level
    static unsigned vsize;   // total height of the last layout

    std::uint32_t ord = 0;    // order n
    std::uint32_t card = 0;   // keys in the tree
    std::uint32_t pages = 0;  // pages in the tree
    std::uint32_t levels = 0; // height; 0 for an empty tree
    PagImpl* impl = nullptr;  // page store; owned; exists exactly while bSettled
    LevelRec* head = nullptr; // level list: head, root level, ..., leaf level, tail; owned
    LevelRec* tail = nullptr;
    LevelRec* crtlev = nullptr; // level cursor
    int bWalk = 0;              // a walk or drawing runs
    int bGrep = 0;              // a grep runs
    int bMarked = 0;            // a grep marked a subtree; the level records' counts describe it
    void* nodeUser = nullptr;   // receiver of the running node traversal
    int bNodeFn = 0;            // nodeUser is a ZaltNodeFn
    void* pageUser = nullptr;   // receiver of the running page traversal
    int bPageFn = 0;            // pageUser is a ZaltPageFn
    tagPageInfo* combuff = nullptr; // caller's communication buffer; not owned
    UserZALT* user = nullptr;       // receiver of grep, walk and draw
    const NodZALT* locnod = nullptr; // key sought by Locate
    int type = 0;                    // implementation type
    int bNodeTrav = 0;               // a node traversal runs
    int bPageTrav = 0;               // a page traversal runs
    int bSettled = 0;                // order and type fixed, impl exists
    int bLocked = 0;                 // locked
    int bBusy = 0;                   // modifications refused
    int savedBusy = 0;               // bBusy saved by Lock
    LevelRec* spare = nullptr;       // records kept ready for incheight, linked through `next`
    StepSinkZALT* stepsink = nullptr; // receiver of the operations' steps; not owned
    int bStepping = 0;                // a step is being reported: searches and changes refused
    int form = formClassic;           // FormZALT, fixed when settled

    // --- reading a watched tree page by page (engine/step_pages.cpp, change_stamp.cpp) ------
public:
    // A number that moves with every change of the tree's keys or pages (a successful Insert or
    // Extract moves it by exactly one; Void, Rebuild and an assignment move it too) and that no
    // other tree of the process ever has. Searches, level moves and counters leave it. Whoever
    // keeps a picture of the tree can tell from it whether the picture still holds.
    std::uint64_t ChangeStamp() const { return changestamp; }
    // During a report only: page `id` of the running step (its page, other or parent, named as
    // the step names them), read without walking the tree: its keys and its children's
    // identities. 0, and `out` untouched, outside a report, for an identity the step does not
    // name, and for a page the step tells is gone (the right page of a merge, the old root of a
    // root-shrink).
    int ReadStepPage(std::uintptr_t id, tagStepPageZALT& out) const;

protected:
    // The first stamp of a new tree: 2^32 above the last one handed out.
    static std::uint64_t firststamp();
    // Stamps move in forgetcursor, which every change of the keys or pages passes.
    std::uint64_t changestamp = firststamp();
    const tagStepZALT* runningstep = nullptr; // the step being reported; null between reports
    // --- end of reading a watched tree ------------------------------------------------------
};
