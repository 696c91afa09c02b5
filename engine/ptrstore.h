// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: MIT

// The pointer page store ("Pointers"): every page is its own record linked by memory pointers.
//
// A page is one block of one of its store's pools: an 8-byte header, then its key slots, then, in
// an internal page only, room for 2n + 2 child pointers:
//
//   | count | kidsat | key1 | key2 | ... | key2n | (key) | child0 | child1 | ... | child2n | (child) |
//    header, 8 B       keys: 2n + 1 slots              children: 2n + 2 slots, internal pages only
//
//   | count | kidsat | key1 | key2 | ... | key(s) |    a leaf: s key slots, count < s
//
// Keys 1..count are in ascending order; every key of child(i) lies between key(i) and key(i+1),
// child(0) holds the keys below key(1). In an internal page `kidsat` is the slot where child0 lies
// (2n + 1, odd); in a leaf, whose children all read as null, it is twice the leaf's key slots
// (even). A page is created a leaf or internal and stays so: splits, borrows and merges only move
// items between pages of one level. The slots after `count` hold the key (and child) that
// overflow the page just before it is split. Slots past `count` are not initialised.
//
// Internal pages have 2n + 1 key slots. A leaf has the room its keys need: in the classic store
// of order 8 and more the smallest of a few sizes from n + 1 to 2n + 1 slots with room for one
// more key than it holds (random insertion fills pages to about 70%, which fixed blocks of
// 2n + 1 slots paid for); elsewhere 2n + 1. A leaf that fills its block moves to the next size at
// the end of the insertion that filled it, the left half of a split to the smallest size that
// holds it, and a leaf about to take in a sibling by a merge moves to 2n + 1 slots before the
// extraction reports its first step: no page moves while an operation reports steps about it.
// At order 1 an internal page is 64 bytes, one cache line, and a leaf half of one. A store may
// give its leaves a tail of its own after the key slots (a B+ leaf's chain link, formstore.h).
#pragma once

#include "blockpool.h"
#include "pagimpl.h"

#include <cstring>

struct PtrPage {
    std::uint32_t n;      // key count
    std::uint32_t kidsat; // internal: slot of child0 after the header (odd); leaf: 2 × its slots

    unsigned count() const { return n; }
    bool leaf() const { return (kidsat & 1) == 0; }
    unsigned slots() const { return leaf() ? kidsat / 2 : kidsat; } // key slots
    NodZALT* key(unsigned i) const { return keys()[i - 1]; }         // i >= 1
    PtrPage* child(unsigned i) const { return leaf() ? nullptr : kids()[i]; } // 0 = leftmost

    // Key i lives at keys()[i - 1].
    NodZALT** keys() { return reinterpret_cast<NodZALT**>(this + 1); }
    NodZALT* const* keys() const { return reinterpret_cast<NodZALT* const*>(this + 1); }
    // Children 0..count of an internal page.
    PtrPage** kids() { return reinterpret_cast<PtrPage**>(keys() + kidsat); }
    PtrPage* const* kids() const { return reinterpret_cast<PtrPage* const*>(keys() + kidsat); }
    void setkey(unsigned i, NodZALT* k) { keys()[i - 1] = k; }
    void setchild(unsigned i, PtrPage* c) {
        if (!leaf()) kids()[i] = c;
    }

    // Item shifts, each one block move per array. Key i and child i form item i (i >= 1).
    // Item i := (k, c) after items i..count moved one place up.
    void insertitem(unsigned i, NodZALT* k, PtrPage* c) {
        std::memmove(keys() + i, keys() + i - 1, (n - i + 1) * sizeof(NodZALT*));
        if (!leaf()) std::memmove(kids() + i + 1, kids() + i, (n - i + 1) * sizeof(PtrPage*));
        keys()[i - 1] = k;
        setchild(i, c);
        ++n;
    }
    // Items i + 1..count move one place down over item i.
    void removeitem(unsigned i) {
        std::memmove(keys() + i - 1, keys() + i, (n - i) * sizeof(NodZALT*));
        if (!leaf()) std::memmove(kids() + i, kids() + i + 1, (n - i) * sizeof(PtrPage*));
        --n;
    }
    // A page of at most kSmall keys fetches its key objects and the first cache line of each
    // child at once, before a descent's first comparison: the misses overlap, and the page the
    // descent goes on to is on its way when the comparisons end. 1 when it did. (Fetching whole
    // child blocks, or every key of a large page, measured slower: the extra misses compete with
    // the ones needed.)
    static constexpr unsigned kSmall = 8; // keys
    bool fetchsmall() const {
        if (n > kSmall) return false;
        for (unsigned k = 1; k <= n; ++k)
            __builtin_prefetch(key(k));
        if (!leaf())
            for (unsigned c = 0; c <= n; ++c)
                __builtin_prefetch(kids()[c]);
        return true;
    }
    // Appends `k` items of `src` from item `from` on (their children included) after item count.
    void appenditems(const PtrPage* src, unsigned from, unsigned k) {
        std::memcpy(keys() + n, src->keys() + from - 1, k * sizeof(NodZALT*));
        if (!leaf()) std::memcpy(kids() + n + 1, src->kids() + from, k * sizeof(PtrPage*));
        n += k;
    }
};
static_assert(sizeof(PtrPage) == 8, "the header drawn above");

// The classic form's store; the other forms' stores (formstore.h) derive from it and replace its
// algorithms.
class PtrPagImpl : public PagImpl {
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

    unsigned SizeOf(tagTImplPag p) const final;
    tagTImplPag ChildAt(tagTImplPag p, unsigned k) const final;
    NodZALT* KeyAt(tagTImplPag p, unsigned i) const final;
    unsigned PlaceOf(tagTImplPag p, const NodZALT* key) const final;
    void VerifyStore(std::vector<std::string>& out) const override;
    std::uintptr_t PageId(tagTImplPag p) const final {
        return reinterpret_cast<std::uintptr_t>(p.ptr);
    }
    int ReadPage(std::uintptr_t id, tagStepPageZALT& out) const override; // step_pages.cpp

    std::uint32_t idx = 0; // position found by the last in-page search

    // Recursion depth of the running page traversal, shared by every pointer tree.
    static unsigned travdepth;

protected:
    // An empty store of order `order` whose leaf blocks carry `leafTail` bytes after their key
    // slots.
    PtrPagImpl(ZALT* owner, std::uint32_t order, std::size_t leafTail);
    // Fills this empty store with a deep copy of src's pages (the copy constructor's work); on
    // allocation failure ok() turns false and nothing of the copy remains.
    void copyfrom(const PtrPagImpl& src);

    bool copyOk = true;
    std::size_t leaftail = 0; // bytes of a leaf's block after its key slots

    // --- algorithms (ptr_store.cpp, ptr_algo.cpp): add private helpers below ---------------
    enum class Grown { Kept, Split, NoRoom }; // outcome of an insertion below a page

    // Page records (ptr_store.cpp).
    // A page with no keys and uninitialised slots, a leaf of 2n + 1 slots; null when memory runs
    // out.
    PtrPage* newpage(bool leaf);
    // A leaf with no keys of the size for `keys` keys: the smallest with more slots.
    PtrPage* newleaf(unsigned keys);
    void freepage(PtrPage* p); // the page's block only
    void release(PtrPage* p);  // the subtree: every key destroyed, every page freed
    // Bytes of a leaf's block of `slots` key slots, and of an internal page's.
    std::size_t leafbytes(unsigned slots) const;
    std::size_t innerbytes() const;
    std::uint32_t keyslots() const { return 2 * ord + 1; }
    // The leaves' sizes in key slots, ascending, the last 2n + 1, and the pool of each; the
    // internal pages' pool.
    static constexpr unsigned kLeafSizes = 5;
    static constexpr std::uint32_t kSizedFrom = 8; // the order from which leaves are sized
    unsigned leafsizes = 1;
    std::uint32_t leafslots[kLeafSizes] = {};
    BlockPool leaves[kLeafSizes];
    BlockPool inner;
    unsigned sizeindex(unsigned slots) const; // index in leafslots of a leaf's size
    void sizeleaves(); // the classic store's sizes
    // The validator's word on leaf p's block: one of the sizes, with room for one more key.
    void checkleaf(const PtrPage* p, std::vector<std::string>& out) const;
    // The leaf's block, `link` pointing at it from its parent or the root, is replaced by the
    // stash's next page, of the size for its keys; the finger follows.
    void moveleaf(PtrPage*& link);
    // Deep copy of the subtree of p, every key cloned; null, ok := false and nothing left over
    // when memory runs out.
    PtrPage* copypage(const PtrPage* p, bool& ok);
    // Allocates k pages into `stash`, so that an insertion allocates nothing once it has begun
    // to change the tree: the first page taken is a leaf (a split chain starts at a leaf), the
    // others internal. 0, and the stash empty, when memory runs out.
    int stock(unsigned k);
    // Pushes one page of the kind onto the stash, which hands the pages out in the reverse order
    // of their pushes; pushleaf a leaf of the size for `keys` keys. 0, and the stash emptied,
    // when memory runs out.
    int push(bool leaf);
    int pushleaf(unsigned keys);
    int pushpage(PtrPage* p);
    PtrPage* takepage();
    void dropstash();
    PtrPage* stash = nullptr; // pages stocked for the running insertion, linked by their key 1 slot

    // The last descent: trail[d] is the page at depth d (the root at 0) and the number of its keys
    // less than `work`, down to a leaf, `walked` pages in all; `holder` is the depth of the page that
    // holds `work`, -1 for none. A sound tree of fewer than 2^32 keys is at most 32 levels high
    // (every level below the root at least doubles the key count), so the trail never fills.
    struct TrailStep {
        PtrPage* page;
        unsigned below;
    };
    static constexpr unsigned kTrailSize = 64;
    TrailStep trail[kTrailSize];
    unsigned walked = 0;
    int holder = -1;

    // Algorithms (ptr_algo.cpp).
    int findin(PtrPage* p); // in-page search for `work`; sets idx
    // Keys of p less than `work`, also left in idx; compares no key for equality.
    template <bool FetchAhead> unsigned lowerbound(PtrPage* p);
    int infinger();         // findin(fingerpage) for a key within its range, else 0 at once
    // The finger test of a search or an insertion, with its steps: 1 when `work` is the finger
    // key or lies in the finger page. After a run of operations the finger did not serve, the
    // finger page is not tested but left in `untested` for fingerheld() to judge.
    int fingerhit();
    // After locate(): whether `untested` held `work`; counts the run of operations the finger
    // did not serve.
    bool fingerheld();
    const PtrPage* untested = nullptr; // the finger page of the running operation when not tested
    // Walks from the root to a leaf for `work`, filling the trail, comparing keys by operator<
    // only and one key for equality at the end. The depth of the page holding `work`, else -1.
    int descend();
    // The descent with its steps: 1 when `work` was found, the finger page then the page holding
    // it; 0 with the leaf it would go into reported missing.
    int locate();
    void notetrail(unsigned d); // notevisit for the trail's pages above depth d
    Grown insertalong();
    // After insertalong: whether the leaf the key went into moves to a block of another size,
    // the run of pages that split, the new right page of the leaf's parent when it split, and
    // the link to the leaf from its parent or the root.
    bool refit = false;
    unsigned splitrun = 0;
    PtrPage* parentright = nullptr;
    PtrPage*& leaflink();
    // Before an extraction's first step: makes room for a merge of the trail's leaf. 0, and
    // nothing changed, when memory runs out.
    int roomformerge();
    int extractbelow(unsigned d);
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
