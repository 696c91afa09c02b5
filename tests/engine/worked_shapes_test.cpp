// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Page shapes and counters after scripted insertions and extractions, for both page stores: the
// pointer store always splits an overflowing page, the cursor store first moves the extra key into
// a sibling with room and does not count a root split.
#include "store_fixture.h"

namespace {

struct ShapeCase {
    const char* name;
    int type;
    unsigned ord;
    std::vector<int> script; // > 0 insert, < 0 extract
    const char* shape;
    unsigned pages, levels;
    unsigned splits, merges, leftBorrows, rightBorrows;

    friend void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }
};

class WorkedShapes : public StoreTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(WorkedShapes, GiveTheseShapesAndCounters) {
    const ShapeCase& c = GetParam();
    ZALT& t = Tree(c.type, c.ord);
    unsigned inserts = 0;
    unsigned extracts = 0;
    for (int step : c.script) {
        if (step > 0) {
            ASSERT_EQ(InsertAll(t, {step}), 1) << "insert " << step;
            ++inserts;
        } else {
            ASSERT_EQ(ExtractValue(t, -step), 1) << "extract " << -step;
            ++extracts;
        }
        EXPECT_SOUND(t);
    }
    EXPECT_EQ(ZaltAccess::Shape(t), c.shape);
    EXPECT_EQ(t.NoPages(), c.pages);
    EXPECT_EQ(t.NoLevels(), c.levels);
    EXPECT_EQ(t.Card(), inserts - extracts);
    EXPECT_EQ(unsigned(IntKey::live), inserts - extracts);
    tagStatus st{};
    ASSERT_EQ(t.GetStatus(&st), 1);
    EXPECT_EQ(st.inserts, inserts);
    EXPECT_EQ(st.extracts, extracts);
    EXPECT_EQ(st.hit_searches + st.missed_searches, 0u);
    EXPECT_EQ(st.splits, c.splits);
    EXPECT_EQ(st.merges, c.merges);
    EXPECT_EQ(st.left_borrows, c.leftBorrows);
    EXPECT_EQ(st.right_borrows, c.rightBorrows);
}

const std::vector<int> OneToFive = Ascending(1, 5);

std::vector<int> Then(std::vector<int> script, const std::vector<int>& more) {
    script.insert(script.end(), more.begin(), more.end());
    return script;
}

INSTANTIATE_TEST_SUITE_P(
    , WorkedShapes,
    ::testing::Values(
        // Order 2, keys 1 to 5: the fifth key splits the root.
        ShapeCase{"PointersOrder2OneToFive", 1, 2, OneToFive, "(3) / (1 2) (4 5)", 3, 2, 1, 0, 0,
                  0},
        ShapeCase{"CursorsOrder2OneToFive", 0, 2, OneToFive, "(3) / (1 2) (4 5)", 3, 2, 0, 0, 0, 0},
        // Order 1, keys 1 to 5: pointers split twice, cursors move 3 into the left leaf.
        ShapeCase{"PointersOrder1OneToFive", 1, 1, OneToFive, "(2 4) / (1) (3) (5)", 4, 2, 2, 0, 0,
                  0},
        ShapeCase{"CursorsOrder1OneToFive", 0, 1, OneToFive, "(3) / (1 2) (4 5)", 3, 2, 0, 0, 0, 1},
        // Descending: cursors move the overflow into the right sibling instead.
        ShapeCase{"PointersOrder1FiveToOne", 1, 1, Descending(5, 1), "(2 4) / (1) (3) (5)", 4, 2, 2,
                  0, 0, 0},
        ShapeCase{"CursorsOrder1FiveToOne", 0, 1, Descending(5, 1), "(3) / (1 2) (4 5)", 3, 2, 0, 0,
                  1, 0},
        // Order 2, keys 1 to 9: one more split, or two more moves into the left leaf.
        ShapeCase{"PointersOrder2OneToNine", 1, 2, Ascending(1, 9), "(3 6) / (1 2) (4 5) (7 8 9)",
                  4, 2, 2, 0, 0, 0},
        ShapeCase{"CursorsOrder2OneToNine", 0, 2, Ascending(1, 9), "(5) / (1 2 3 4) (6 7 8 9)", 3,
                  2, 0, 0, 0, 2},
        // Order 5 with 11 keys: the split of a full page of 10.
        ShapeCase{"PointersOrder5Split", 1, 5, Ascending(1, 11), "(6) / (1 2 3 4 5) (7 8 9 10 11)",
                  3, 2, 1, 0, 0, 0},
        // Extractions, pointers of order 1 from (2 4) / (1) (3) (5).
        ShapeCase{"PointersInternalKeyGivesWayToItsPredecessorThenMerge", 1, 1,
                  Then(OneToFive, {-2}), "(4) / (1 3) (5)", 3, 2, 2, 1, 0, 0},
        ShapeCase{"PointersBorrowFromTheRightSibling", 1, 1, Then(OneToFive, {6, -3}),
                  "(2 5) / (1) (4) (6)", 4, 2, 2, 0, 0, 1},
        ShapeCase{"PointersBorrowFromTheLeftSibling",
                  1,
                  1,
                  {10, 20, 30, 40, 50, 15, -30},
                  "(15 40) / (10) (20) (50)",
                  4,
                  2,
                  2,
                  0,
                  1,
                  0},
        ShapeCase{"PointersMergesUntilTheRootGoes", 1, 1, Then(OneToFive, {-5, -4, -3}), "(1 2)", 1,
                  1, 2, 2, 0, 0},
        // Extractions, cursors of order 1 from (3) / (1 2) (4 5).
        ShapeCase{"CursorsInternalKeyGivesWayToItsPredecessor", 0, 1, Then(OneToFive, {-3}),
                  "(2) / (1) (4 5)", 3, 2, 0, 0, 0, 1},
        ShapeCase{"CursorsBorrowFromTheRightSibling", 0, 1, Then(OneToFive, {-3, -1}),
                  "(4) / (2) (5)", 3, 2, 0, 0, 0, 2},
        ShapeCase{"CursorsMergeEmptiesTheRoot", 0, 1, Then(OneToFive, {-3, -1, -4}), "(2 5)", 1, 1,
                  0, 1, 0, 2},
        ShapeCase{"CursorsBorrowFromTheLeftSibling", 0, 1, Then(OneToFive, {-5, -4}),
                  "(2) / (1) (3)", 3, 2, 0, 0, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
