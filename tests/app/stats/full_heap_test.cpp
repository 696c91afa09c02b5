// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Cursor trees whose page heap has no room left: no run may lose a key.
#include "stats_fixture.h"

#include "nodes/nod.h"
#include "platform/run_flags.h"

namespace stats_test {
namespace {

class FullHeapTest : public StatisticFixture {
protected:
    static unsigned usedCells() {
        const HeapPag* heap = HeapTable[HeapPag::CurrentHeap()];
        return heap->Capacity() - 1 - heap->NoFreeCells();
    }

    // Order-1 keys whose pages fill 18 cells; the same keys inserted from 1 up take 18 too, but
    // 1 to 4 first and then 11 down to 5 take 19 (counted in units of 10).
    static std::vector<std::uint32_t> tightOrder() {
        return {110, 40, 60, 70, 30, 20, 50, 80, 90, 100, 10};
    }

    // The premise of the tests: in a heap of 19 cells, inserting 10 to 40 and then 110 down to 50
    // runs out of cells.
    static int refusedFromTheLargestDown() {
        EXPECT_TRUE(HeapPag::PrepareHeap(18 + 1));
        ZALT mirror(1, 0);
        for (std::uint32_t v : Range(10, 40, 10))
            EXPECT_TRUE(mirror.Insert(new TripKey(v)));
        int refused = 0;
        for (std::uint32_t v = 110; v >= 50; v -= 10) {
            auto* key = new TripKey(v);
            if (!mirror.Insert(key)) {
                delete key;
                ++refused;
            }
        }
        return refused; // the mirror's heap goes with it
    }

    // A cursor document in a heap of its own that its keys fill to the last cell.
    CKorvelDoc* addTightDoc() {
        EXPECT_TRUE(HeapPag::PrepareHeap(18 + 1)); // cell 0 is never used
        CKorvelDoc* doc = AddDoc(kCursors, 1, tightOrder());
        EXPECT_EQ(usedCells(), 18u);
        EXPECT_EQ(HeapTable[HeapPag::CurrentHeap()]->NoFreeCells(), 0u);
        return doc;
    }
};

// The restore after a Stop in the middle of an insert pass would need one cell more than the
// heap has when it inserted the missing keys from the largest down; it rebuilds the tree in
// ascending order instead, and every key is back.
TEST_F(FullHeapTest, StopInAnInsertPassOfAFullHeapLosesNoKey) {
    ASSERT_GT(refusedFromTheLargestDown(), 0);
    CKorvelDoc* doc = addTightDoc();
    const tagStatus counters = Counters(21);
    doc->m_pTree->SetStatus(&counters);
    TripKey::tripOnClone = 40; // the insert pass stops once 10 to 40 are back
    SetSliders(1, 5);
    RunOnce();

    CKorvelTree& tree = *doc->m_pTree;
    EXPECT_EQ(KeysOf(tree), Range(10, 110, 10));
    EXPECT_TRUE(SameStatus(StatusOf(tree), counters));
    EXPECT_TRUE(tree.Verify().empty());
    EXPECT_TRUE(m_seam.Messages().empty());
    EXPECT_EQ(TripKey::live.load(), 11);
}

// RestoreShadows on its own, with the shadows a run stopped there leaves: 10 to 40 in the tree,
// 50 to 110 out.
TEST_F(FullHeapTest, RestoreShadowsRebuildsWhenTheHeapRefusesAKey) {
    ASSERT_GT(refusedFromTheLargestDown(), 0);
    CKorvelDoc* doc = addTightDoc();
    CKorvelTree& tree = *doc->m_pTree;
    for (std::uint32_t v : Range(10, 110, 10)) {
        TripKey key(v);
        ASSERT_TRUE(tree.Extract(key));
    }
    tree.m_shadows->assign(11, nullptr);
    for (std::uint32_t v : Range(10, 110, 10)) {
        auto* shadow = new TripKey(v);
        shadow->m_bInTree = v <= 40;
        if (v <= 40) {
            ASSERT_TRUE(tree.Insert(shadow->Clone()));
        }
        (*tree.m_shadows)[v / 10 - 1] = shadow;
        ++tree.m_nShadows;
    }
    ASSERT_EQ(KeysOf(tree), Range(10, 40, 10));

    EXPECT_EQ(tree.RestoreShadows(), 1);
    EXPECT_EQ(KeysOf(tree), Range(10, 110, 10));
    EXPECT_EQ(tree.m_nShadows, 0);
    EXPECT_TRUE(tree.m_shadows->empty());
    EXPECT_TRUE(tree.Verify().empty());
    EXPECT_EQ(TripKey::live.load(), 11);
    EXPECT_EQ(tree.RestoreShadows(), 0);
}

// When the worker clones key 30, a hog tree in the same heap takes every free cell (on the worker
// thread, inside the worker's own clone, so nothing else touches the heap meanwhile).
class HogTest : public FullHeapTest {
protected:
    struct HogKey : TripKey {
        using TripKey::TripKey;
        HogKey* Clone() const override {
            if (m_dwValue == 30 && s_pHog && std::this_thread::get_id() != guiThread) {
                for (std::uint32_t v = 1000;; ++v) {
                    auto* key = new TripKey(v);
                    if (s_pHog->Insert(key)) continue;
                    delete key;
                    break;
                }
                s_pHog = nullptr;
            }
            return new HogKey(*this);
        }
    };

    // A tight document of HogKey keys; a run of one repetition, up to the worker's end.
    CKorvelTree& runUntilTheWorkerEnds(ZALT& hog) {
        CKorvelDoc* doc = addTightDoc();
        CKorvelTree& tree = *doc->m_pTree;
        for (std::uint32_t v : tightOrder()) {
            TripKey key(v);
            EXPECT_TRUE(tree.Extract(key));
        }
        for (std::uint32_t v : tightOrder())
            EXPECT_TRUE(tree.Insert(new HogKey(v)));
        tree.SetStatus(&m_counters);
        EXPECT_EQ(HeapTable[HeapPag::CurrentHeap()]->NoFreeCells(), 0u);
        EXPECT_TRUE(hog.SettleToBe(1, 0));
        s_pHog = &hog;
        SetSliders(1, 1);
        PressStartStop();
        while (g_bWorkerActive.load())
            std::this_thread::yield();
        EXPECT_LT(tree.Card(), 11u); // keys were refused
        return tree;
    }

    static inline ZALT* s_pHog = nullptr;
    const tagStatus m_counters = Counters(5);
};

// A copy that the insert pass cannot place is freed; its shadow stays marked as out of the tree
// and the restore puts it back once there is room again.
TEST_F(HogTest, InsertRefusedDuringTheRunKeepsTheKey) {
    ZALT hog;
    CKorvelTree& tree = runUntilTheWorkerEnds(hog);
    hog.Void(); // before the worker's end toggle is handled, the hog gives its cells back
    ASSERT_TRUE(WaitIdle());

    EXPECT_EQ(KeysOf(tree), Range(10, 110, 10));
    EXPECT_TRUE(SameStatus(StatusOf(tree), m_counters));
    EXPECT_TRUE(tree.Verify().empty());
    EXPECT_TRUE(m_seam.Messages().empty());
    EXPECT_EQ(TripKey::live.load(), 11); // refused copies were freed
}

// With the cells gone for good the keys cannot all come back: the restore says so, and frees
// the shadows it could not place.
TEST_F(HogTest, KeysTheHeapCannotTakeBackAreReported) {
    ZALT hog;
    CKorvelTree& tree = runUntilTheWorkerEnds(hog);
    const int hogKeys = static_cast<int>(hog.Card());
    ASSERT_TRUE(WaitIdle());

    const unsigned lost = 11 - tree.Card();
    EXPECT_GT(lost, 0u);
    ASSERT_EQ(m_seam.Messages().size(), 1u);
    EXPECT_EQ(m_seam.Messages()[0].text,
              QStringLiteral("The page heap has no room for all the keys of BTree1: %1 of them "
                             "could not be put back.")
                  .arg(lost));
    EXPECT_TRUE(tree.Verify().empty());
    EXPECT_TRUE(SameStatus(StatusOf(tree), m_counters));
    EXPECT_EQ(TripKey::live.load(), static_cast<int>(tree.Card()) + hogKeys);
    EXPECT_FALSE(StatisticRun::IsRunning());
}

} // namespace
} // namespace stats_test
