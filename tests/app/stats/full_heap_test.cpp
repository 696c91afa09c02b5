// Cursor trees whose page heap has no room left: no run may lose a key.
#include "stats_fixture.h"

#include "nodes/nod.h"
#include "stats/run_flags.h"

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

// A copy that the insert pass cannot place (another tree took the last cells meanwhile) is
// freed; its shadow stays marked as out of the tree and the restore puts it back once there is
// room again.
TEST_F(FullHeapTest, InsertRefusedDuringTheRunKeepsTheKey) {
    CKorvelDoc* doc = addTightDoc();
    const tagStatus counters = Counters(5);
    doc->m_pTree->SetStatus(&counters);
    // When the worker clones key 30, the hog tree takes every free cell of the heap (on the
    // worker thread, inside its own step, so nothing else touches the heap meanwhile).
    static ZALT* hog = nullptr;
    ZALT hogTree(1, 0);
    hog = &hogTree;
    struct HogKey : TripKey {
        using TripKey::TripKey;
        HogKey* Clone() const override {
            if (m_dwValue == 30 && hog && std::this_thread::get_id() != guiThread) {
                for (std::uint32_t v = 1000;; ++v) {
                    auto* key = new TripKey(v);
                    if (hog->Insert(key)) continue;
                    delete key;
                    break;
                }
                hog = nullptr;
            }
            return new HogKey(*this);
        }
    };
    CKorvelTree& tree = *doc->m_pTree;
    for (std::uint32_t v : tightOrder()) {
        TripKey key(v);
        ASSERT_TRUE(tree.Extract(key));
    }
    for (std::uint32_t v : tightOrder())
        ASSERT_TRUE(tree.Insert(new HogKey(v)));
    tree.SetStatus(&counters);
    ASSERT_EQ(HeapTable[HeapPag::CurrentHeap()]->NoFreeCells(), 0u);

    SetSliders(1, 1);
    PressStartStop();
    // The worker has ended; before its end toggle is handled, the hog gives its cells back.
    while (g_bWorkerActive.load())
        std::this_thread::yield();
    EXPECT_LT(tree.Card(), 11u); // keys were refused
    hogTree.Void();
    ASSERT_TRUE(WaitIdle());

    EXPECT_EQ(KeysOf(tree), Range(10, 110, 10));
    EXPECT_TRUE(SameStatus(StatusOf(tree), counters));
    EXPECT_TRUE(tree.Verify().empty());
    EXPECT_EQ(TripKey::live.load(), 11); // refused copies were freed
}

} // namespace
} // namespace stats_test
