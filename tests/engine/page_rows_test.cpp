// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page rows of a cursor tree are a copy of its chains that the scans read: a tree scanning its
// rows and a tree scanning its chains, given the same operations in heaps of the same size, must
// make the same comparisons, answer alike and leave the same cells, counters and finger. The
// validator compares every row with its chain after each change.
#include "store_fixture.h"

#include <random>

namespace {

CurPagImpl& Cursors(const ZALT& t) {
    return static_cast<CurPagImpl&>(ZaltAccess::Store(t));
}

// The links of every cell and the value of every key cell, which two trees laid out alike share.
std::vector<long> Layout(const ZALT& t) {
    const HeapPag& heap = ZaltAccess::Heap(t);
    const HeapCell* cells = HeapAccess::Cells(heap);
    std::vector<long> out;
    for (unsigned c = 0; c < heap.Capacity(); ++c) {
        out.push_back(cells[c].next);
        out.push_back(cells[c].child);
    }
    const auto keys = [&](auto& self, unsigned a) -> void {
        if (a == 0) return;
        self(self, cells[a].child);
        for (unsigned c = cells[a].next; c != 0; c = cells[c].next) {
            out.push_back(ValueOf(reinterpret_cast<const NodZALT*>(cells[c].node)));
            self(self, cells[c].child);
        }
    };
    keys(keys, unsigned(ZaltAccess::Store(t).root.cur));
    return out;
}

struct Mix {
    unsigned ord;
    unsigned cells; // the heap's capacity
    int range;      // keys drawn from 0 .. range - 1
    int operations;
};

class PageRows : public StoreTest, public ::testing::WithParamInterface<Mix> {};

TEST_P(PageRows, ScanLikeTheChains) {
    const Mix mix = GetParam();
    ZALT& rows = Tree(0, mix.ord, {}, mix.cells);
    ZALT& chains = Tree(0, mix.ord, {}, mix.cells);
    Cursors(chains).rowsoff();
    ASSERT_TRUE(Cursors(rows).rowson());

    std::mt19937 rng(mix.ord * 7919 + mix.cells);
    std::uniform_int_distribution<int> value(0, mix.range - 1);
    std::uniform_int_distribution<int> kind(0, 9);
    for (int i = 0; i < mix.operations; ++i) {
        const int v = value(rng);
        const int k = kind(rng); // 0-4 insert, 5-6 search, 7-9 extract
        SCOPED_TRACE(::testing::Message() << "operation " << i << " kind " << k << " key " << v);
        int answers[2];
        long compares[2];
        ZALT* both[2] = {&rows, &chains};
        for (int j = 0; j < 2; ++j) {
            const long before = IntKey::lesses + IntKey::equals;
            if (k <= 4) {
                auto* key = new IntKey(v);
                answers[j] = both[j]->Insert(key);
                if (!answers[j]) delete key;
            } else {
                answers[j] = k <= 6 ? SearchFor(*both[j], v) : ExtractValue(*both[j], v);
            }
            compares[j] = IntKey::lesses + IntKey::equals - before;
        }
        ASSERT_EQ(answers[0], answers[1]);
        ASSERT_EQ(compares[0], compares[1]);
        ASSERT_EQ(ZaltAccess::FingerCell(rows), ZaltAccess::FingerCell(chains));
        if (i % 64 == 0) { // whole-tree looks, too slow for every operation
            ASSERT_EQ(ZaltAccess::StateOf(rows), ZaltAccess::StateOf(chains));
            ASSERT_EQ(Layout(rows), Layout(chains));
            EXPECT_SOUND(rows);
        }
    }
    EXPECT_EQ(ZaltAccess::StateOf(rows), ZaltAccess::StateOf(chains));
    EXPECT_EQ(Layout(rows), Layout(chains));
    EXPECT_SOUND(rows);
    EXPECT_TRUE(Cursors(rows).rowson()) << "a change the rows did not follow turned them off";
}

INSTANTIATE_TEST_SUITE_P(
    , PageRows,
    ::testing::Values(Mix{8, HeapPag::MaxCells, 3000, 8000}, Mix{16, HeapPag::MaxCells, 6000, 20000},
                      Mix{64, HeapPag::MaxCells, 6000, 12000},
                      // The heap runs full: insertions are refused alike.
                      Mix{8, 300, 600, 4000}),
    [](const auto& info) {
        return "Order" + std::to_string(info.param.ord) + "Cells" +
               std::to_string(info.param.cells);
    });

// A row that no longer matches its chain is named by the validator.
TEST_F(StoreTest, ValidatorNamesARowThatDiffersFromItsChain) {
    ZALT& t = Tree(0, 8, Ascending(1, 60));
    EXPECT_SOUND(t);
    HeapCell* cells = const_cast<HeapCell*>(HeapAccess::Cells(ZaltAccess::Heap(t)));
    const unsigned c = ZaltAccess::CellOf(t, 7);
    const std::uintptr_t kept = cells[c].node;
    IntKey stranger(7);
    cells[c].node = reinterpret_cast<std::uintptr_t>(&stranger);
    const std::vector<std::string> problems = t.Verify();
    cells[c].node = kept;
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("differs from its chain"), std::string::npos) << problems[0];
    EXPECT_SOUND(t);
}

} // namespace
