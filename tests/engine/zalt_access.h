// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// White-box access to a tree's page store, heap and level list for the engine's tests.
#pragma once

#include "curstore.h"
#include "heap.h"
#include "levels.h"
#include "pagimpl.h"
#include "ptrstore.h"
#include "test_keys.h"

#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

// Searches for, and extracts, the key with value v.
inline int SearchFor(const ZALT& t, int v) {
    IntKey k(v);
    return t.Search(k);
}
inline int ExtractValue(ZALT& t, int v) {
    IntKey k(v);
    return t.Extract(k);
}

struct ZaltAccess {
    static PagImpl& Store(const ZALT& t) { return *t.impl; }
    static HeapPag& Heap(const ZALT& t) { return *static_cast<CurPagImpl&>(*t.impl).heap; }
    static LevelRec* Head(const ZALT& t) { return t.head; }
    static LevelRec* Spare(const ZALT& t) { return t.spare; }
    static int Busy(const ZALT& t) { return t.bBusy; }
    static int Marked(const ZALT& t) { return t.bMarked; }
    static void SetMarked(ZALT& t) { t.bMarked = 1; }

    // The keys of every page, level by level from the root, pages left to right:
    // "(3) / (1 2) (4 5)".
    static std::string Shape(const ZALT& t) {
        if (t.impl == nullptr || t.impl->root.cur == 0) return "";
        const PagImpl& s = *t.impl;
        std::ostringstream out;
        std::vector<tagTImplPag> level{s.root};
        for (bool first = true; !level.empty(); first = false) {
            std::vector<tagTImplPag> below;
            if (!first) out << " /";
            for (std::size_t j = 0; j < level.size(); ++j) {
                const tagTImplPag p = level[j];
                out << (first && j == 0 ? "(" : " (");
                const unsigned n = s.SizeOf(p);
                for (unsigned i = 1; i <= n; ++i)
                    out << (i > 1 ? " " : "") << ValueOf(s.KeyAt(p, i));
                out << ")";
                if (s.ChildAt(p, 0).cur != 0)
                    for (unsigned k = 0; k <= n; ++k)
                        below.push_back(s.ChildAt(p, k));
            }
            level = below;
        }
        return out.str();
    }

    // A settled cursor tree's finger cell, and the cell holding key `value` (0 when none).
    static unsigned FingerCell(const ZALT& t) { return unsigned(t.impl->fingerpage.cur); }
    static unsigned CellOf(const ZALT& t, int value) {
        return CellIn(t, unsigned(t.impl->root.cur), value);
    }
    static unsigned CellIn(const ZALT& t, unsigned a, int value) {
        if (a == 0) return 0;
        const HeapCell* cells = HeapAccess::Cells(Heap(t));
        for (unsigned c = a; c != 0; c = cells[c].next) {
            if (c != a && ValueOf(reinterpret_cast<const NodZALT*>(cells[c].node)) == value)
                return c;
            if (const unsigned found = CellIn(t, cells[c].child, value)) return found;
        }
        return 0;
    }
    // Header cell of the page holding key `value` (0 when none).
    static unsigned PageOf(const ZALT& t, int value) {
        return PageIn(t, unsigned(t.impl->root.cur), value);
    }
    static unsigned PageIn(const ZALT& t, unsigned a, int value) {
        if (a == 0) return 0;
        const HeapCell* cells = HeapAccess::Cells(Heap(t));
        for (unsigned c = a; c != 0; c = cells[c].next) {
            if (c != a && ValueOf(reinterpret_cast<const NodZALT*>(cells[c].node)) == value)
                return a;
            if (const unsigned found = PageIn(t, cells[c].child, value)) return found;
        }
        return 0;
    }

    // Everything an operation may change, as one comparable line: counters, status record, hit
    // rate, page shapes, and for a cursor tree its heap's free cells.
    static std::string StateOf(const ZALT& t) {
        std::ostringstream out;
        out << "card " << t.Card() << " pages " << t.NoPages() << " levels " << t.NoLevels();
        tagStatus st{};
        if (t.GetStatus(&st)) {
            out << " status";
            for (std::uint32_t v : {st.inserts, st.extracts, st.hit_searches, st.missed_searches,
                                    st.splits, st.merges, st.left_borrows, st.right_borrows})
                out << ' ' << v;
        }
        out << " rate " << std::setprecision(17) << t.CacheHitRate();
        if (t.impl != nullptr && t.Type() == 0) out << " free " << Heap(t).NoFreeCells();
        out << " shape " << Shape(t);
        return out.str();
    }

    // Releases what the destructor of a locked tree left allocated: keys, pages, the store and
    // the level records. Capture the three pointers before destroying the tree.
    static void ReleaseAbandoned(PagImpl* store, LevelRec* head, LevelRec* spare) {
        store->FreeAll();
        delete store;
        while (head != nullptr) {
            LevelRec* next = head->next;
            delete head;
            head = next;
        }
        while (spare != nullptr) {
            LevelRec* next = spare->next;
            delete spare;
            spare = next;
        }
    }
};
