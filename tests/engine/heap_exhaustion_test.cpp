// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Running out of heap cells: an insertion proceeds exactly when the heap holds every cell it will
// take, and otherwise returns 0 leaving tree, heap and counters as they were; a copy that does not
// fit leaves its target settled and empty.
#include "store_fixture.h"

namespace {

struct ExhaustionCase {
    const char* name;
    unsigned ord;
    std::vector<int> keys;

    friend void PrintTo(const ExhaustionCase& c, std::ostream* os) { *os << c.name; }
};

class HeapExhaustion : public StoreTest, public ::testing::WithParamInterface<ExhaustionCase> {
protected:
    // Cells in use after each key, measured in a heap with room to spare.
    std::vector<unsigned> CellsInUse(unsigned ord, const std::vector<int>& keys) {
        std::vector<unsigned> used;
        ZALT& t = Tree(0, ord);
        const unsigned free = ZaltAccess::Heap(t).NoFreeCells();
        for (int k : keys) {
            EXPECT_EQ(InsertAll(t, {k}), 1);
            used.push_back(free - ZaltAccess::Heap(t).NoFreeCells());
        }
        trees.clear();
        return used;
    }
};

TEST_P(HeapExhaustion, TheKeyThatFitsExactlyGoesInAndTheNextChangesNothing) {
    const ExhaustionCase& c = GetParam();
    const std::vector<unsigned> used = CellsInUse(c.ord, c.keys);
    for (std::size_t k = 1; k < c.keys.size(); ++k) {
        SCOPED_TRACE(::testing::Message() << "heap of " << used[k - 1] << " free cells");
        ZALT& t = Tree(0, c.ord, {}, used[k - 1] + 1);
        for (std::size_t i = 0; i < k; ++i)
            ASSERT_EQ(InsertAll(t, {c.keys[i]}), 1);
        ASSERT_EQ(ZaltAccess::Heap(t).NoFreeCells(), 0u);
        const std::string before = ZaltAccess::StateOf(t);
        auto* refused = new IntKey(c.keys[k]);
        EXPECT_EQ(t.Insert(refused), 0);
        EXPECT_EQ(ZaltAccess::StateOf(t), before);
        EXPECT_EQ(refused->value, c.keys[k]); // still the caller's
        delete refused;
        EXPECT_SOUND(t);
        // Searches and extractions work on the full heap, and free room again.
        EXPECT_EQ(SearchFor(t, c.keys[0]), 1);
        EXPECT_EQ(ExtractValue(t, c.keys[0]), 1);
        EXPECT_SOUND(t);
        trees.clear();
    }
}

std::vector<int> Scrambled(int n) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i)
        v.push_back((i * 17) % n);
    return v;
}

INSTANTIATE_TEST_SUITE_P(, HeapExhaustion,
                         ::testing::Values(ExhaustionCase{"Order1Ascending", 1, Ascending(1, 40)},
                                           ExhaustionCase{"Order1Descending", 1, Descending(40, 1)},
                                           ExhaustionCase{"Order1Scrambled", 1, Scrambled(41)},
                                           ExhaustionCase{"Order2Ascending", 2, Ascending(1, 60)},
                                           ExhaustionCase{"Order2Scrambled", 2, Scrambled(61)},
                                           ExhaustionCase{"Order3Scrambled", 3, Scrambled(59)}),
                         [](const auto& info) { return std::string(info.param.name); });

// Order 1: the eighth key needs one cell (it moves 6 into the left leaf) while the worst case for
// two levels is four; a heap with exactly one free cell takes it.
class RoomRule : public StoreTest {};

TEST_F(RoomRule, OneFreeCellIsEnoughForAnInsertionThatTakesOne) {
    ZALT& t = Tree(0, 1, Ascending(1, 7), 13);
    ASSERT_EQ(ZaltAccess::Heap(t).NoFreeCells(), 1u);
    EXPECT_EQ(InsertAll(t, {8}), 1);
    EXPECT_EQ(ZaltAccess::Shape(t), "(3 6) / (1 2) (4 5) (7 8)");
    EXPECT_EQ(InsertAll(t, {9}), 0);
    EXPECT_SOUND(t);
}

class CopyExhaustion : public StoreTest {
protected:
    // A source of 30 keys in a roomy heap, then a current heap of `cells` cells.
    ZALT& SourceThenHeap(unsigned cells) {
        ZALT& src = Tree(0, 2, Scrambled(30));
        EXPECT_EQ(HeapPag::PrepareHeap(cells), 1);
        return src;
    }
    static unsigned CellsOf(const ZALT& t) { return t.NoPages() + t.Card(); }
};

TEST_F(CopyExhaustion, CopyThatFitsExactly) {
    const unsigned needed = CellsOf(Tree(0, 2, Scrambled(30)));
    trees.clear();
    ZALT& src = SourceThenHeap(needed + 1);
    ZALT copy;
    EXPECT_EQ(copy.Assign(src), 1);
    EXPECT_EQ(ZaltAccess::Heap(copy).NoFreeCells(), 0u);
    EXPECT_EQ(ZaltAccess::Shape(copy), ZaltAccess::Shape(src));
    EXPECT_SOUND(copy);
}

TEST_F(CopyExhaustion, CopyThatDoesNotFitLeavesTheTargetSettledAndEmpty) {
    const unsigned needed = CellsOf(Tree(0, 2, Scrambled(30)));
    trees.clear();
    ZALT& src = SourceThenHeap(needed);
    HeapPag& small = *HeapAccess::At(HeapPag::CurrentHeap());

    ZALT target(3, 0);
    ASSERT_EQ(InsertAll(target, {500, 501, 502}), 3);
    const int liveBefore = IntKey::live;
    EXPECT_EQ(target.Assign(src), 0);
    EXPECT_EQ(IntKey::live, liveBefore - 3); // its own keys went, no copy is left over
    EXPECT_EQ(small.NoFreeCells(), needed - 1);
    EXPECT_EQ(target.IsVoid(), 1);
    EXPECT_EQ(target.Ord(), 2u);
    EXPECT_EQ(target.Type(), 0);
    EXPECT_EQ(target.CacheHitRate(), 1.0);
    EXPECT_SOUND(target);
    EXPECT_EQ(InsertAll(target, {1, 2}), 2); // an ordinary empty tree of the small heap
    EXPECT_SOUND(target);

    ZALT constructed(src);
    EXPECT_EQ(constructed.IsVoid(), 1);
    EXPECT_EQ(constructed.CacheHitRate(), 1.0);
    EXPECT_SOUND(constructed);
    EXPECT_SOUND(src);
}

} // namespace
