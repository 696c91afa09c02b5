// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/korvel_tree.h"

#include "nodes/key_types.h"
#include "nodes/nod.h"
#include "platform/archive.h"

#include <QIODevice>
#include <algorithm>
#include <set>

const CRuntimeClass CKorvelTree::classCKorvelTree = {"CKorvelTree", 1,
                                                     &CreateObjectOf<CKorvelTree>};

CKorvelTree::CKorvelTree() : m_shadows(std::make_unique<std::vector<CNod*>>()) {}

CKorvelTree::~CKorvelTree() {
    // Shadow copies belong to the array until a restore hands them on; none may outlive it.
    for (int i = 0; i < m_nShadows && i < static_cast<int>(m_shadows->size()); ++i)
        delete (*m_shadows)[static_cast<std::size_t>(i)];
    delete m_pSavedStatus;
}

CKorvelTree& CKorvelTree::operator=(const CKorvelTree& src) {
    Assign(src);
    return *this;
}

int CKorvelTree::Assign(const CKorvelTree& src) {
    if (&src == this) return 1;
    m_nNodType = src.m_nNodType;
    return ZALT::Assign(src);
}

void CKorvelTree::Serialize(CArchive& ar) {
    // The other forms' sections are their pages as they are (form_section.cpp).
    const bool pages = (ar.IsStoring() ? Form() : m_nExpectedForm) != formClassic;
    if (ar.IsStoring())
        pages ? writePages(ar) : writeSection(ar);
    else
        pages ? readPages(ar) : readSection(ar);
}

// ---------------------------------------------------------------------------------------------
// Writing

void CKorvelTree::writeSection(CArchive& ar) {
    ar << static_cast<std::uint32_t>(Ord()) << static_cast<std::uint32_t>(Type())
       << static_cast<std::uint32_t>(Card());
    if (Card() == 0) return;
    m_pArchive = &ar;
    // The level cursor comes back to the page holding this key, so the window shows the same
    // page after saving as before.
    const NodZALT* first = CurrentPageFirstKey();
    RootLevel();
    tagPageInfo page{};
    SetComBuff(page);
    PrePageTrav();
    OnEachPage(*this, -1);
    Locate(first);
    m_pArchive = nullptr;
}

void CKorvelTree::OnPageZALT(int) {
    if (!m_pArchive || !GetComBuff()) return;
    for (unsigned i = GetComBuff()->size; i >= 1; --i) {
        // The engine hands out keys as NodZALT; every key of this tree is a CNod.
        const auto* key = static_cast<const CNod*>((*this)[i]);
        if (key) const_cast<CNod*>(key)->Serialize(*m_pArchive); // storing reads the key only
    }
}

namespace {

// Stops a walk at its first page: the level cursor's own page.
class StopAtOnce : public UserZALT {
protected:
    int OnWalkZALT() override { return 1; }
};

} // namespace

const CNod* CKorvelTree::CurrentPageFirstKey() {
    if (!oncursor()) return nullptr; // an empty tree: the cursor is on no page
    tagPageInfo page{};
    SetComBuff(page);
    StopAtOnce stopper;
    if (!WalkOnSnake(stopper)) return nullptr; // no page under the cursor
    // The engine hands out keys as NodZALT; every key of this tree is a CNod.
    return static_cast<const CNod*>((*this)[1u]);
}

// ---------------------------------------------------------------------------------------------
// Reading

namespace {

// Keys ordered by their own comparison, each held once; the set owns the keys it holds.
class AscendingKeys {
public:
    AscendingKeys() = default;
    ~AscendingKeys() {
        for (CNod* key : m_keys)
            delete key;
    }
    AscendingKeys(const AscendingKeys&) = delete;
    AscendingKeys& operator=(const AscendingKeys&) = delete;

    // Takes `key`; one equal to a key held already is destroyed.
    void Add(std::unique_ptr<CNod> key) {
        if (m_keys.insert(key.get()).second) key.release();
    }
    std::size_t Size() const { return m_keys.size(); }
    bool Empty() const { return m_keys.empty(); }
    CNod* First() const { return *m_keys.begin(); }
    // Forgets the first key, which its new owner has taken.
    void ReleaseFirst() { m_keys.erase(m_keys.begin()); }

private:
    struct Less {
        bool operator()(const CNod* a, const CNod* b) const { return *a < *b; }
    };
    std::set<CNod*, Less> m_keys;
};

// Node traversal receiver: a copy of every key of a tree. `failed` when a copy could not be made.
class KeyCopier : public UserZALT {
public:
    explicit KeyCopier(AscendingKeys& keys) : m_keys(keys) {}
    bool failed = false;

protected:
    void OnNodeZALT(const NodZALT* node) override {
        CNod* copy = node ? static_cast<const CNod*>(node)->Clone() : nullptr;
        if (!copy) {
            failed = true;
            return;
        }
        m_keys.Add(std::unique_ptr<CNod>(copy));
    }

private:
    AscendingKeys& m_keys;
};

// Bytes of the leading values: the document's three and the tree section's three.
constexpr qint64 kHeaderBytes = 24;

unsigned freeCellsOfCurrentHeap() {
    const unsigned current = HeapPag::CurrentHeap();
    return current == HeapPag::NoHeap ? 0 : HeapTable[current]->NoFreeCells();
}

} // namespace

void CKorvelTree::readSection(CArchive& ar) {
    m_nReadStatus = readComplete;
    m_shortfall = {};
    std::uint32_t order = 0;
    std::uint32_t type = 0;
    std::uint32_t count = 0;
    ar >> order >> type >> count;
    const bool expected = m_nExpectedOrder == 0 ||
                          (order == m_nExpectedOrder && (type == 0) == (m_nExpectedType == 0));
    if (!expected || order == 0 || order > ZALT::MaxOrder ||
        !SettleToBe(order, static_cast<int>(type))) {
        m_nReadStatus = readBadFormat;
        return;
    }
    if (!fileFits(ar, count)) {
        m_nReadStatus = readTooLarge;
        m_shortfall.keys = count;
        return;
    }
    const unsigned freeCells = Type() == 0 ? freeCellsOfCurrentHeap() : 0;
    // Every key takes a cell of its own: a heap can never hold more keys than it has cells.
    if (Type() == 0 && count >= HeapPag::MaxCells) {
        refuseForHeap(count, freeCells);
        return;
    }
    readKeys(ar, count, freeCells);
}

bool CKorvelTree::fileFits(const CArchive& ar, std::uint32_t count) const {
    const QIODevice* device = ar.GetFile();
    if (!device || device->isSequential()) return true;
    const nodes::KeyType* type = nodes::KeyTypeOf(m_nNodType);
    if (!type || type->recordBytes == 0) return true; // records of their own sizes
    return device->size() <= kHeaderBytes + type->recordBytes * static_cast<qint64>(count);
}

void CKorvelTree::rebuildAscending(CArchive& ar, std::unique_ptr<CNod> refused,
                                   std::vector<std::unique_ptr<CNod>> ahead, std::uint32_t count) {
    AscendingKeys keys;
    keys.Add(std::move(refused));
    KeyCopier copier(keys);
    if (PreNodeTrav()) OnEachNode(copier);
    if (copier.failed || !Void()) {
        m_nReadStatus = readNoMemory;
        return;
    }
    // 1) The records still to come, those read already first, equal keys counted once as before.
    for (std::unique_ptr<CNod>& key : ahead)
        keys.Add(std::move(key));
    while (keys.Size() < count) {
        std::unique_ptr<CNod> key = readRecord(ar);
        if (!key) {
            m_nReadStatus = readNoMemory;
            return;
        }
        keys.Add(std::move(key));
    }
    // 2) All of them in ascending order: each page but the last of a level is filled before the
    //    next one opens.
    while (!keys.Empty()) {
        if (!Insert(keys.First())) {
            refuseForHeap(count, 0);
            return;
        }
        keys.ReleaseFirst(); // the tree's now
    }
    RootLevel();
}

void CKorvelTree::refuseForHeap(unsigned long long keys, unsigned freeCells) {
    m_nReadStatus = readHeapFull;
    const unsigned long long cells = LeastCells(keys, Ord());
    m_shortfall.keys = static_cast<unsigned>(keys);
    m_shortfall.cells = static_cast<unsigned>(std::min<unsigned long long>(cells, ~0u));
    m_shortfall.freeCells = freeCells;
}

unsigned long long CKorvelTree::LeastCells(unsigned long long keys, unsigned order) {
    if (keys == 0 || order == 0) return 0;
    // A tree of P leaves holds at most (2n + 1) * P - 1 keys, and each level above needs one
    // page per 2n + 1 pages below it: count the pages level by level from the leaves up.
    const unsigned long long fanout = 2ull * order + 1;
    unsigned long long level = (keys + 1 + fanout - 1) / fanout;
    unsigned long long pages = level;
    while (level > 1) {
        level = (level + fanout - 1) / fanout;
        pages += level;
    }
    return keys + pages;
}

bool CKorvelTree::ReopensInFreshHeap() {
    if (Type() != 0 || Card() == 0) return true;
    const unsigned long long least = LeastCells(Card(), Ord());
    if (least >= HeapPag::DefaultCells) return false; // cell 0 is never handed out
    // The ascending build of the reader, tried on a heap of its own.
    AscendingKeys keys;
    KeyCopier copier(keys);
    if (PreNodeTrav()) OnEachNode(copier);
    if (copier.failed) return true; // nothing learnt: no reason to hold the save back
    if (!HeapPag::PrepareHeap(HeapPag::DefaultCells)) return true; // the table is full
    bool fits = true;
    {
        // The scratch heap goes with its one user; a tree that cannot even settle (no memory)
        // leaves it current and empty, for the next cursor tree.
        ZALT scratch;
        const bool settled = scratch.SettleToBe(Ord(), 0) != 0;
        while (settled && fits && !keys.Empty()) {
            fits = scratch.Insert(keys.First()) != 0;
            if (fits) keys.ReleaseFirst();
        }
    }
    return fits;
}

CKorvelTree::InsertResult CKorvelTree::InsertKey(NodZALT* key) {
    if (Insert(key)) return inserted;
    // An unlocked tree refuses a key only when it holds an equal one or room ran out. The engine
    // remembers which, so no search is needed (it would move the hit rate and the finger).
    if (InsertFoundEqual()) return duplicate;
    return Type() == kCursors ? heapFull : noMemory;
}

// ---------------------------------------------------------------------------------------------
// Benchmark shadows

void CKorvelTree::OnNodeZALT(const NodZALT* node) {
    // The benchmark sized the array to the key count before the traversal.
    if (!node || m_nShadows >= static_cast<int>(m_shadows->size())) return;
    CNod* copy = static_cast<const CNod*>(node)->Clone();
    if (!copy) return;
    copy->m_bInTree = 1;
    (*m_shadows)[static_cast<std::size_t>(m_nShadows)] = copy;
    ++m_nShadows;
}

int CKorvelTree::RestoreShadows() {
    if (m_nShadows == 0) return 0;
    std::vector<CNod*>& shadows = *m_shadows;
    const std::size_t count = static_cast<std::size_t>(m_nShadows);
    // A shadow marked 1 stands for a key the tree holds; one marked 0 for a key the run took out
    // (or whose copy the tree refused). `given[i]`: the tree took shadow i itself.
    std::vector<char> given(count, 0);
    const int wasLocked = IsLocked();
    if (wasLocked) Unlock();
    auto insertShadow = [&](std::size_t i) {
        if (!Insert(shadows[i])) return false;
        shadows[i]->m_bInTree = 1;
        given[i] = 1;
        return true;
    };

    // 1) The keys the run left out go back, from the largest down.
    bool refused = false;
    for (std::size_t i = count; i-- > 0;)
        if (!shadows[i]->m_bInTree && !insertShadow(i)) refused = true;

    // 2) A cursor heap without room refused some: the pages the run left are not the tightest.
    //    Every key comes out, and all go in again in ascending order, the layout of fewest pages;
    //    the shadows stand for the keys meanwhile.
    if (refused) {
        for (std::size_t i = 0; i < count; ++i) {
            CNod* shadow = shadows[i];
            if (given[i]) {
                CNod* copy = shadow->Clone(); // Extract destroys the tree's own key, the shadow
                if (copy && Extract(*copy)) {
                    shadows[i] = copy;
                    given[i] = 0;
                    copy->m_bInTree = 0;
                } else {
                    delete copy;
                }
            } else if (shadow->m_bInTree && Extract(*shadow)) {
                shadow->m_bInTree = 0;
            }
        }
        for (std::size_t i = 0; i < count; ++i)
            if (!shadows[i]->m_bInTree) insertShadow(i); // still refused: the key is lost
    }

    // 3) The shadows the tree did not take are freed, from the last down.
    for (std::size_t i = count; i-- > 0;) {
        if (!given[i]) delete shadows[i];
        m_nShadows = static_cast<int>(i);
    }
    shadows.clear();
    if (wasLocked) Lock();
    return 1;
}
