// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// CKorvelTree: the application's tree. An engine tree that is also a serializable object and its
// own callback receiver: its page traversal writes the tree section of a .btr file, its node
// traversal collects the statistics benchmark's shadow copies.
//
// Its Serialize writes and reads the tree section of a .btr file, offset 12 on; the layout is
// drawn once, in document/korvel_doc.h.
//
// A classic tree's records come page by page in pre-order from the root, each page's keys from the
// largest to the smallest. Reading inserts them in file order, so the pages read back may differ
// from the pages written; keys, order and implementation type are the same. Where pages are large
// the tree those insertions build is laid out at once instead, with the same pages, counters and
// finger (tree_reading.cpp). A cursor tree whose file order needs more cells than its heap has
// left is built again in ascending order, the layout of fewest pages (and so of fewest cells);
// only keys that fit in no order are refused.
//
// A tree of another form (min-degree, B+; form_section.cpp) is written with its pages as they
// are, each with its key count (and a B+ leaf's chain link) before its keys, and read back into
// exactly those pages: nothing is inserted again.
#pragma once

#include "platform/object.h"

#include <zalt.h>

#include <cstdint>
#include <memory>
#include <vector>

class CArchive;
class CNod;

// The implementation type of a tree, as the engine settles it and the .btr file stores it. The
// engine takes any value but kCursors for "Pointers"; this program always gives kPointers.
enum ImplType : int { kCursors = 0, kPointers = 1 };

class CKorvelTree : public CObject, public ZALT {
public:
    static const CRuntimeClass classCKorvelTree; // "CKorvelTree", schema 1

    // How the last reading of a tree section ended.
    enum ReadStatus {
        readComplete = 0, // the tree holds the N keys of the file
        readBadFormat,    // order, type or node-type code unusable: the file is damaged
        readHeapFull,     // a cursor tree whose keys fit in its page heap in no order
        readNoMemory,     // a key could not be created
        readTooLarge,     // the file is longer than the keys it announces can be
    };

    // What a cursor tree refused on reading needed: its keys, the cells they take at the least
    // (one per key, one per page), and the cells its heap had free when reading began.
    struct HeapShortfall {
        unsigned keys = 0;
        unsigned cells = 0;
        unsigned freeCells = 0;
    };

    CKorvelTree(); // unsettled, no shadows
    // Destroys the shadow copies still held, then the engine tree destroys its keys.
    ~CKorvelTree() override;
    CKorvelTree(const CKorvelTree&) = delete;

    const CRuntimeClass* GetRuntimeClass() const override { return &classCKorvelTree; }

    // Copies the node-type code, then the engine tree (keys cloned, counters copied, hit rate and
    // lock not). Use Assign to learn whether the copy worked.
    CKorvelTree& operator=(const CKorvelTree& src);
    // operator= with its outcome: 0 when the engine refused or could not hold the copy (this tree
    // busy or locked, `src` unsettled, the current heap or memory too small).
    int Assign(const CKorvelTree& src);

    // Writes or reads the tree section. Reading settles this (unsettled) tree with the stored
    // order and type and inserts the stored keys; its outcome is LastReadStatus(). A cursor tree
    // is read into the current page heap, which the caller has made sure of.
    void Serialize(CArchive& ar) override;
    ReadStatus LastReadStatus() const { return m_nReadStatus; }
    // The order, type and form the next reading must find in its tree section (the document's
    // own leading values); a section that disagrees is damaged and refused before any key is
    // read. The form decides the section's layout (document/korvel_doc.h).
    void ExpectSection(unsigned order, int type, int form = formClassic) {
        m_nExpectedOrder = order;
        m_nExpectedType = type;
        m_nExpectedForm = form;
    }
    // A tree of another form than classic writes its pages as GetPages lists them: takes that
    // list now, before the file is opened, so that saving cannot fail half way for want of
    // memory. False when memory runs out. The next writing uses the list and drops it.
    bool TakePagesToWrite();
    // Valid when LastReadStatus() is readHeapFull; of readTooLarge, the keys announced only.
    const HeapShortfall& LastShortfall() const { return m_shortfall; }

    // The fewest cells `keys` keys take in a cursor tree of order `order`: one per key and one
    // per page, with every page as full as a B-tree allows (2 * order keys).
    static unsigned long long LeastCells(unsigned long long keys, unsigned order);
    // Whether a fresh page heap of HeapPag::DefaultCells cells, as every reader of the file
    // prepares, can hold this tree's keys (always true for a pointer tree). Tries it on a
    // scratch heap that is gone again afterwards; the current heap stays current.
    bool ReopensInFreshHeap();

    // Puts the shadow copies of a benchmark run back: 1 when there were any, 0 otherwise.
    int RestoreShadows();

    // Inserts `key` and, when the tree refuses it, tells why: an equal key is stored, or room
    // ran out (cells of the tree's page heap for cursors, memory for pointers). The one place
    // that decides a refusal's reason. The tree owns a key it accepted; a refused one stays the
    // caller's. Counters, hit rate and search finger move only as the insertion itself moves
    // them. The tree must be unlocked.
    enum InsertResult { inserted = 0, duplicate, heapFull, noMemory };
    InsertResult InsertKey(NodZALT* key);

    // The first key of the level cursor's page, or null when the cursor is on no page (an empty
    // tree). The page is selected afresh by a walk that stops at once, since the page store's
    // current page may be one an insertion or extraction since destroyed.
    const CNod* CurrentPageFirstKey();

    // Where the level cursor stands: its level (0: on no page) and its page's place on that
    // level, from 0 at the left. PutCursorPlace brings the cursor back there in a tree of the
    // same pages (a traversal or a layout from the root between); unlike Locate of the page's
    // first key it does so in every form, since a B+ tree's Locate passes over separators.
    // Reading the place moves the cursor along its level; put it back before using it again.
    struct CursorPlace {
        unsigned level = 0;
        unsigned page = 0;
    };
    CursorPlace TakeCursorPlace();
    void PutCursorPlace(const CursorPlace& place);

    tagStatus* m_pSavedStatus = nullptr;           // counters saved at a benchmark's start; owned
    std::unique_ptr<std::vector<CNod*>> m_shadows; // benchmark shadow copies, m_nShadows of them
    int m_nNodType = 0;             // node-type code of every key (nodes/key_types.h)
    int m_nShadows = 0;             // shadow copies held in m_shadows
    CArchive* m_pArchive = nullptr; // the archive being written, only inside Serialize

protected:
    // Page writer: the keys of the page being visited, from the last to the first.
    void OnPageZALT(int) override;
    // Shadow collector: a copy of `node`, marked as in the tree, at index m_nShadows.
    void OnNodeZALT(const NodZALT* node) override;

private:
    void writeSection(CArchive& ar);
    void readSection(CArchive& ar);
    // The tree section of a min-degree or B+ tree (form_section.cpp): its pages exactly.
    void writePages(CArchive& ar);
    void readPages(CArchive& ar);
    // Reads `pages` page records into `list` and `keys` (which owns them); false when one is no
    // page of this form (readBadFormat) or a key could not be made (m_nReadStatus says which).
    bool readPageRecords(CArchive& ar, std::uint32_t pages, tagPagesZALT& list,
                         std::vector<std::unique_ptr<CNod>>& keys);
    // Whether the file ends right after the pages of `list` holding `keys` keys (records of
    // one fixed size only; true for the others and for a device of unknown size).
    bool endsAfterPages(const CArchive& ar, const tagPagesZALT& list, std::size_t keys) const;
    // --- the records in file order (tree_reading.cpp) ---------------------------------------
    // The `count` records of the section into the settled, empty tree, as if each were inserted
    // in file order; LastReadStatus() tells how it ended.
    void readKeys(CArchive& ar, std::uint32_t count, unsigned freeCells);
    // Whether reading every record first and laying out the tree their insertions build
    // (document/file_order.h) is faster here than inserting them one by one.
    bool fileOrderPays() const;
    // The next `count` records into `keys`; false, with the status set, when no key can be made.
    bool readAhead(CArchive& ar, std::uint32_t count, std::vector<std::unique_ptr<CNod>>& keys);
    // Lays out the tree that inserting `keys` in their order builds, with its counters and
    // finger; the tree takes every key. False, nothing changed and `keys` kept, when two keys
    // are equal, a cursor tree's heap has no room for them or memory runs out.
    bool buildAsInserted(std::vector<std::unique_ptr<CNod>>& keys);
    // Inserts `ahead` (records read already), then the records still to come, one by one.
    void insertInFileOrder(CArchive& ar, std::uint32_t count, unsigned freeCells,
                           std::vector<std::unique_ptr<CNod>> ahead);
    // A new key read from the next record of `ar`; null when none can be made.
    std::unique_ptr<CNod> readRecord(CArchive& ar) const;
    // After file order overflowed the heap at `refused`: every key read so far (the tree's,
    // `ahead`'s, read already and not inserted) and the records still to come, inserted again in
    // ascending order into the emptied tree.
    void rebuildAscending(CArchive& ar, std::unique_ptr<CNod> refused,
                          std::vector<std::unique_ptr<CNod>> ahead, std::uint32_t count);
    // Whether the device behind `ar` is no longer than a tree section of `count` keys can be.
    bool fileFits(const CArchive& ar, std::uint32_t count) const;
    void refuseForHeap(unsigned long long keys, unsigned freeCells);

    ReadStatus m_nReadStatus = readComplete;
    HeapShortfall m_shortfall;
    unsigned m_nExpectedOrder = 0; // 0: any
    int m_nExpectedType = 0;
    int m_nExpectedForm = formClassic;
    // TakePagesToWrite's list, its keys still the tree's; null when none was taken.
    struct PagesToWrite {
        tagPagesZALT list;
        std::vector<const NodZALT*> keys;
    };
    std::unique_ptr<PagesToWrite> m_pPagesToWrite;
};
