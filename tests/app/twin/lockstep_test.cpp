// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The lockstep: random sequences given to a twin leave each half as its store builds the tree
// alone from the same operations; the strip's figures are the trees' own.
#include "twin_fixture.h"

#include "history/tree_history.h"
#include "twin/counter_strip.h"
#include "twin/twin_figures.h"

#include <algorithm>
#include <cstring>
#include <random>

namespace twin_test {
namespace {

// One operation of a random sequence, given to the twin and to the trees built alone.
struct Operation {
    TreeOp op;
    history::Origin origin;
    // Insert and extract carry 1 to 10 keys, where a value may repeat; search carries exactly one.
    Keys keys;
};

// Six equally likely kinds: 0 to 2 insert one key, 3 extracts one, 4 searches for one, 5 is a run.
// Insertions outweigh extractions, so the trees tend to grow until duplicates are common. The
// values stay within 1 to 120, so that refused duplicates and extractions of absent keys turn up
// as well as successful ones.
Operation drawOperation(std::mt19937& random) {
    std::uniform_int_distribution<std::uint32_t> value(1, 120);
    const unsigned kind = random() % 6;
    if (kind == 5) { // a random run of insertions or extractions
        Operation run{random() % 2 ? TreeOp::insert : TreeOp::extract, history::Origin::random, {}};
        // The count is drawn once, in the initializer, and gives 1 to 10 keys; a draw in the
        // condition would change the length while the loop runs.
        for (unsigned n = 1 + random() % 10; n > 0; --n)
            run.keys.push_back(value(random));
        return run;
    }
    const TreeOp op = kind < 3 ? TreeOp::insert : kind == 3 ? TreeOp::extract : TreeOp::search;
    return {op, history::Origin::typed, {value(random)}};
}

// Gives the keys one by one to a tree outside the twin. Results are not compared here: a refused
// insert or a missed extract shows in the picture the test takes afterwards.
void applyAlone(CKorvelTree& tree, const Operation& operation) {
    for (std::uint32_t v : operation.keys) {
        CNodInt key(v);
        if (operation.op == TreeOp::insert) {
            auto* copy = new CNodInt(v);
            // The tree owns the copy only once it reports `inserted`; a refused duplicate still
            // belongs to the caller.
            if (tree.InsertKey(copy) != CKorvelTree::inserted) delete copy;
        } else if (operation.op == TreeOp::extract) {
            tree.Extract(key);
        } else {
            tree.Search(key);
        }
    }
}

// `run` owns the keys and frees them on return, after the twin's call has ended. Search passes
// only the first key, which is enough because drawOperation gives a search just one.
void applyToTwin(twin::Twin& twin, const Operation& operation) {
    KeyRun run(operation.keys);
    if (operation.op == TreeOp::insert)
        twin.Insert(run.keys, operation.origin);
    else if (operation.op == TreeOp::extract)
        twin.Extract(run.keys, operation.origin);
    else
        twin.Search(*run.keys[0]);
}

// Equal pictures do not prove equal work: two trees can reach one shape through different splits,
// merges and borrows. Comparing the whole structs covers every counter at once.
void expectSameCounters(const ZALT& tree, const ZALT& alone) {
    tagStatus a{};
    tagStatus b{};
    tree.GetStatus(&a);
    alone.GetStatus(&b);
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
}

class LockstepTest : public TwinTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(LockstepTest, EachHalfIsTheTreeItsStoreBuildsAloneFromTheSameOperations) {
    const unsigned order = GetParam();
    // A fixed seed for each order repeats the same sequence, so the operation number in a failure
    // can be reached again.
    std::mt19937 random(7919 * order);
    Keys start;
    // Repeated values are possible here. Source and Alone both drop a refused key, so the two
    // trees still start alike, perhaps with fewer than 25 keys.
    for (int i = 0; i < 25; ++i)
        start.push_back(1 + random() % 120);
    CKorvelDoc& left = Source(order, start);
    CKorvelDoc& right = TwinOf(left);
    // Both lone trees are locals and die before TearDown, which expects that no cursor tree still
    // keeps a heap.
    const std::unique_ptr<CKorvelTree> pointers = Alone(kPointers, order, start);
    // The twin starts from the compared tree's keys in ascending order.
    const std::unique_ptr<CKorvelTree> cursors = Alone(kCursors, order, PictureOf(*pointers).keys);
    // Checked before any operation, so that a later mismatch can be put down to the operation and
    // not to the start.
    ASSERT_EQ(PictureOf(*right.m_pTree), PictureOf(*cursors));

    for (int i = 0; i < 150; ++i) {
        const Operation operation = drawOperation(random);
        applyToTwin(*twin, operation);
        applyAlone(*pointers, operation);
        applyAlone(*cursors, operation);
        // Asserted after each operation, because once a half has gone astray the later comparisons
        // would mostly repeat the same failure.
        ASSERT_EQ(PictureOf(*left.m_pTree), PictureOf(*pointers)) << "operation " << i;
        ASSERT_EQ(PictureOf(*right.m_pTree), PictureOf(*cursors)) << "operation " << i;
    }
    expectSameCounters(*left.m_pTree, *pointers);
    expectSameCounters(*right.m_pTree, *cursors);
    EXPECT_TRUE(left.m_pTree->Verify().empty());
    EXPECT_TRUE(right.m_pTree->Verify().empty());
    // Guards the test itself: if both stores built the same shape, halves that followed one
    // store's rules would pass unnoticed.
    EXPECT_NE(PictureOf(*left.m_pTree).sizes, PictureOf(*right.m_pTree).sizes)
        << "the stores were meant to build different shapes";
}

INSTANTIATE_TEST_SUITE_P(Orders, LockstepTest, ::testing::Values(1u, 2u, 3u));

// A twin in another form has pages of the same smallest size: order n beside degree n + 1, and
// beside a B+ tree of order n; each half stays the tree its form builds alone.
TEST_F(TwinTest, ATwinInAnotherFormFollowsItsOwnRules) {
    struct Case {
        unsigned order;
        int form;
        unsigned parameter; // the twin's order or degree
    };
    for (const Case c : {Case{1, formMinDegree, 2}, Case{2, formMinDegree, 3}, Case{1, formBPlus, 1},
                         Case{2, formBPlus, 2}}) {
        SCOPED_TRACE(testing::Message() << "order " << c.order << ", form " << c.form);
        std::mt19937 random(31 * c.order + unsigned(c.form));
        Keys start;
        for (int i = 0; i < 25; ++i)
            start.push_back(1 + random() % 120);
        CKorvelDoc& left = Source(c.order, start);
        const auto rows = twin::PartnersOf(*left.m_pTree);
        // Takes the first partner of the wanted form. The list holds pointers, hence the double
        // dereference below.
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&](const twin::TwinStore* r) { return r->form == c.form; });
        ASSERT_NE(row, rows.end());
        // For example, order 2 pairs with degree 3, since both allow pages of no fewer than 2
        // keys.
        ASSERT_EQ(twin::TwinParameter(*left.m_pTree, **row), c.parameter);
        CKorvelDoc& right = TwinOf(left, **row);
        const std::unique_ptr<CKorvelTree> pointers = Alone(kPointers, c.order, start);
        const std::unique_ptr<CKorvelTree> other =
            Alone(kPointers, c.parameter, PictureOf(*pointers).keys, c.form);
        ASSERT_EQ(PictureOf(*right.m_pTree), PictureOf(*other));
        for (int i = 0; i < 100; ++i) {
            const Operation operation = drawOperation(random);
            applyToTwin(*twin, operation);
            applyAlone(*pointers, operation);
            applyAlone(*other, operation);
            ASSERT_EQ(PictureOf(*left.m_pTree), PictureOf(*pointers)) << "operation " << i;
            ASSERT_EQ(PictureOf(*right.m_pTree), PictureOf(*other)) << "operation " << i;
        }
        EXPECT_TRUE(right.m_pTree->Verify().empty());
        // The link is undone while both documents are still open; the next case then makes its own
        // pair.
        twin->Break();
        twin.reset();
    }
}

// A tree of a form has its twins back in the classic stores, with the same smallest pages.
TEST_F(TwinTest, TheTwinsOfADegreeTreeAreOfOrderOneLess) {
    const std::unique_ptr<CKorvelTree> degree = Alone(kPointers, 3, {1, 2, 3}, formMinDegree);
    const auto rows = twin::PartnersOf(*degree);
    // The count is asserted first, as an empty list would let the loop below pass without checking
    // anything.
    ASSERT_EQ(rows.size(), 3u);
    for (const twin::TwinStore* row : rows)
        EXPECT_EQ(twin::TwinParameter(*degree, *row), 2u) << row->name;
}

TEST_F(TwinTest, TheStripShowsEachTreesCountersAsGetStatusGivesThem) {
    CKorvelDoc& left = Source(1, {});
    CKorvelDoc& right = TwinOf(left);
    KeyRun ascending({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    twin->Insert(ascending.keys, history::Origin::random);
    KeyRun some({3, 9, 10, 11, 17});
    twin->Extract(some.keys, history::Origin::random);

    twin::CounterStrip strip;
    strip.Show(*left.m_pTree, *right.m_pTree, left.GetTitle(), right.GetTitle());
    tagStatus status[2]{};
    left.m_pTree->GetStatus(&status[0]);
    right.m_pTree->GetStatus(&status[1]);
    const ZALT* trees[2] = {left.m_pTree, right.m_pTree};
    const struct {
        const char* name;
        double value[2];
        int decimals;
    } expected[] = {
        {"Splits", {double(status[0].splits), double(status[1].splits)}, 0},
        {"Merges", {double(status[0].merges), double(status[1].merges)}, 0},
        {"Left borrows", {double(status[0].left_borrows), double(status[1].left_borrows)}, 0},
        {"Right borrows", {double(status[0].right_borrows), double(status[1].right_borrows)}, 0},
        {"Pages", {double(trees[0]->NoPages()), double(trees[1]->NoPages())}, 0},
        {"Levels", {double(trees[0]->NoLevels()), double(trees[1]->NoLevels())}, 0},
        {"Fill (%)", {twin::FillPercent(*trees[0]), twin::FillPercent(*trees[1])}, 1},
    };
    // Must hold before the loop, which uses the strip's row number as an index into `expected`.
    ASSERT_EQ(strip.Rows(), int(std::size(expected)));
    bool anyDiffers = false;
    for (int row = 0; row < strip.Rows(); ++row) {
        const auto& e = expected[row];
        const QString a = QString::number(e.value[0], 'f', e.decimals);
        const QString b = QString::number(e.value[1], 'f', e.decimals);
        // Equality is judged on the rounded text, not the values: fills of 62.54 and 62.51 both
        // read 62.5 and get "=". Only figures that read differently are ordered by value.
        const QString sign = a == b                    ? QStringLiteral("=")
                             : e.value[0] < e.value[1] ? QStringLiteral("<")
                                                       : QStringLiteral(">");
        EXPECT_EQ(strip.RowText(row), QStringList({QString::fromLatin1(e.name), a, sign, b}));
        anyDiffers = anyDiffers || a != b;
    }
    // With equal figures throughout, the "<" and ">" signs would never be tried.
    EXPECT_TRUE(anyDiffers) << "1..20 into order 1 gives the two stores different trees";
}

TEST(TwinFigures, FillIsTheKeysOverTheRoomOfEveryPage) {
    HeapTableStorage table;
    // 3 up, 1 2 and 4 5 below: three pages of room 4 hold 5 keys.
    EXPECT_DOUBLE_EQ(twin::FillPercent(*Alone(kPointers, 2, {1, 2, 3, 4, 5})), 500.0 / 12);
    // An empty tree must give a plain 0; a division of zero by zero would give NaN, which fails
    // this comparison.
    EXPECT_DOUBLE_EQ(twin::FillPercent(*Alone(kPointers, 2, {})), 0.0);
}

} // namespace
} // namespace twin_test
