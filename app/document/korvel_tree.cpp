#include "document/korvel_tree.h"

#include "nodes/nod.h"
#include "nodes/nod_factory.h"
#include "platform/archive.h"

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
    if (ar.IsStoring())
        writeSection(ar);
    else
        readSection(ar);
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

void CKorvelTree::readSection(CArchive& ar) {
    m_nReadStatus = readComplete;
    std::uint32_t order = 0;
    std::uint32_t type = 0;
    std::uint32_t count = 0;
    ar >> order >> type >> count;
    if (order == 0 || order > ZALT::MaxOrder || !SettleToBe(order, static_cast<int>(type))) {
        m_nReadStatus = readBadFormat;
        return;
    }
    // Until the tree holds N keys: a record whose key is already in the tree does not count, so
    // a file with equal keys is read past its end and fails there.
    while (Card() < count) {
        std::unique_ptr<CNod> key(CreateNod(m_nNodType));
        if (!key) {
            m_nReadStatus =
                m_nNodType >= NOD_INT && m_nNodType <= NOD_BMP ? readNoMemory : readBadFormat;
            return;
        }
        key->Serialize(ar);
        switch (InsertKey(key.get())) {
        case inserted:
            key.release(); // the tree's now
            break;
        case duplicate:
            break;
        case heapFull:
            m_nReadStatus = readHeapFull;
            return;
        case noMemory:
            m_nReadStatus = readNoMemory;
            return;
        }
    }
    RootLevel();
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
