// Hand-worked operations of the min-degree and B+ forms, each rule on a small tree: the steps
// reported in order, the pages after them and the counters the operation moved. Every case of
// extraction appears at degrees 2 and 3 and at B+ orders 1 and 2.
#include "form_fixture.h"
#include "step_recorder.h"

namespace {

// Each row is a whole test by itself: how to build the tree, one operation on it, and what that
// operation must return, report and leave behind. The rows are filled by position, so adding or
// moving a field means editing both tables below.
struct WorkedCase {
    const char* name;
    int form;
    // In the min-degree form a page below the root holds ord - 1 to 2 * ord - 1 keys, in the B+
    // form ord to 2 * ord. So with ord 2 a min-degree leaf (1) is at its least and (1 2 3) is
    // full, while a B+ leaf is at its least with two keys and full with four.
    unsigned ord;
    // The order decides the pages. At B+ order 1, {3, 4, 5, 6, 7, 2, 1} puts (2 4) (6) under the
    // root (5), and (2 4) can lend a key; the same keys in ascending order give (2) (4) (6) under
    // (3 5), where no page can.
    std::vector<int> inserted; // the setup: inserted in order,
    // These bring a page down to its least fill beforehand. Taking 6 from (2 4) / (1) (3) (5 6) at
    // degree 2 leaves (5), so extracting 5 then has to merge.
    std::vector<int> taken;    // then extracted in order
    char op;                   // '+' insert, '-' extract, '?' search
    int key;
    // 1 when the operation did its work, 0 when it was refused: inserting a key already there, or
    // extracting an absent one.
    int result;
    // A visit line gives the sought key, then its neighbours in the page, leaving out a side that
    // has none: 5 in (3 6) reads "visit 5 3 6", 1 in (2) reads "visit 1 2". A B+ separator equal
    // to the key stands on its left, so 3 in (3 5) reads "visit 3 3 5".
    std::vector<std::string> lines;
    const char* final;
    const char* counted; // what the operation added to "splits merges left right"

    // GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
    // failure would show the struct as raw bytes.
    friend void PrintTo(const WorkedCase& c, std::ostream* os) { *os << c.name; }
};

class Worked : public FormTest, public ::testing::WithParamInterface<WorkedCase> {};

// Subtracts two counter texts position by position. Inserting 6 after 1 to 5 at degree 2 takes the
// counters from "1 0 0 0" to "2 0 0 0", which gives "1 0 0 0".
std::string Minus(const std::string& after, const std::string& before) {
    std::istringstream a(after), b(before);
    std::string out;
    // Unsigned, so a counter that went down would wrap to a huge number and fail the comparison.
    unsigned x = 0, y = 0;
    // Ends as soon as either text runs out, so texts of unequal length give a short result that
    // matches no row.
    while (a >> x && b >> y)
        out += (out.empty() ? "" : " ") + std::to_string(x - y);
    return out;
}

// Only the row's own operation is measured: the setup runs before the counters are read and before
// the sink is attached, and the sink comes off again before the checks.
TEST_P(Worked, StepsPagesAndCounters) {
    const WorkedCase& c = GetParam();
    ZALT& t = FormTree(c.form, c.ord, c.inserted);
    // A key that could not be extracted would leave a tree other than the one the row was worked
    // on, so the test stops here.
    for (int v : c.taken)
        ASSERT_EQ(ExtractValue(t, v), 1);
    // The setup moves the counters too: inserting 1 to 5 at B+ order 1 already makes four splits,
    // which must not count against the operation.
    const std::string before = Restructures(t);
    StepLog log;
    t.SetStepSink(&log);
    int result = 0;
    if (c.op == '+')
        result = InsertAll(t, {c.key});
    else if (c.op == '-')
        result = ExtractValue(t, c.key);
    else
        result = SearchFor(t, c.key);
    // The log is local to this body and the tree is not, so the tree must let go of the pointer
    // before the body ends.
    t.SetStepSink(nullptr);
    // These checks do not stop the test, so one run shows whether the steps, the pages and the
    // counters went wrong together.
    EXPECT_EQ(result, c.result);
    // The whole sequence has to match, so an extra, missing or swapped step fails even when the
    // final pages are right.
    EXPECT_EQ(log.lines, c.lines);
    EXPECT_EQ(LevelsText(t), c.final);
    EXPECT_EQ(Minus(Restructures(t), before), c.counted);
    // The validator sees what the page text does not show, such as a B+ leaf chained to the wrong
    // successor.
    EXPECT_SOUND(t);
}

// Holds 1 to 6. At degree 2 only (5 6) has a key to spare, so extracting 3 moves 5 up and 4 down
// from the right. Rows that need a lender on the left insert 0 last, which makes the first leaf (0
// 1).
const std::vector<int> One234{1, 2, 3, 4, 5, 6};    // t = 2: (2 4) / (1) (3) (5 6)
// The same layout one degree up: (1 2) and (4 5) are at their least of two keys and (7 8 9) can
// spare one.
const std::vector<int> OneTo9{1, 2, 3, 4, 5, 6, 7, 8, 9}; // t = 3: (3 6) / (1 2) (4 5) (7 8 9)

// The key is looked up first, so a refusal changes nothing; then pages are split or topped up on
// the way down, before they are entered. An inner key gives way to its predecessor if its left
// child has a key to spare, else to its successor if the right one has, else both children merge
// around it. A top-up tries the left sibling first: in (2 4) / (0 1) (3) (5 6) both could lend,
// and 1 goes up. A merge that empties the root is followed by root-shrink, after the key is
// removed.
INSTANTIATE_TEST_SUITE_P(
    MinDegree, Worked,
    ::testing::Values(
        // --- insertion
        WorkedCase{"FullRootIsSplitUnderANewRoot", formMinDegree, 2, {1, 2, 3}, {}, '+', 4, 1,
                   {"visit 4 3", "missing 4", "split-down 2", "root-grow", "place 4"},
                   "(2) / (1) (3 4)", "1 0 0 0"},
        WorkedCase{"FullChildIsSplitBeforeTheDescentEntersIt", formMinDegree, 2, {1, 2, 3, 4, 5},
                   {}, '+', 6, 1,
                   {"visit 6 2", "visit 6 5", "missing 6", "split-down 4", "place 6"},
                   "(2 4) / (1) (3) (5 6)", "1 0 0 0"},
        WorkedCase{"Degree3RootSplitsAtItsThirdKey", formMinDegree, 3, {1, 2, 3, 4, 5}, {}, '+', 6,
                   1, {"visit 6 5", "missing 6", "split-down 3", "root-grow", "place 6"},
                   "(3) / (1 2) (4 5 6)", "1 0 0 0"},
        WorkedCase{"Degree3ChildSplitsAtItsThirdKey", formMinDegree, 3, {1, 2, 3, 4, 5, 6, 7, 8},
                   {}, '+', 9, 1,
                   {"visit 9 3", "visit 9 8", "missing 9", "split-down 6", "place 9"},
                   "(3 6) / (1 2) (4 5) (7 8 9)", "1 0 0 0"},
        WorkedCase{"PresentKeyIsRefusedBeforeAnySplit", formMinDegree, 2, {1, 2, 3}, {}, '+', 2, 0,
                   {"found 2"}, "(1 2 3)", "0 0 0 0"},
        WorkedCase{"SearchEndsWhereTheKeyIs", formMinDegree, 3, OneTo9, {}, '?', 5, 1,
                   {"visit 5 3 6", "found 5"}, "(3 6) / (1 2) (4 5) (7 8 9)", "0 0 0 0"},
        // --- extraction, degree 2
        WorkedCase{"Degree2LeafKeyIsRemoved", formMinDegree, 2, One234, {}, '-', 6, 1,
                   {"visit 6 4", "found 6", "remove 6"}, "(2 4) / (1) (3) (5)", "0 0 0 0"},
        WorkedCase{"Degree2KeyGivesWayToItsPredecessor", formMinDegree, 2, {1, 2, 3, 4, 5, 6, 0},
                   {}, '-', 2, 1, {"found 2", "remove 1", "replace 2 1"},
                   "(1 4) / (0) (3) (5 6)", "0 0 0 0"},
        WorkedCase{"Degree2KeyGivesWayToItsSuccessor", formMinDegree, 2, One234, {}, '-', 4, 1,
                   {"found 4", "remove 5", "successor 4 5"}, "(2 5) / (1) (3) (6)", "0 0 0 0"},
        WorkedCase{"Degree2KeyAndItsChildrenMerge", formMinDegree, 2, One234, {6}, '-', 2, 1,
                   {"found 2", "merge 2", "remove 2"}, "(4) / (1 3) (5)", "0 1 0 0"},
        WorkedCase{"Degree2ChildIsToppedUpFromTheLeft", formMinDegree, 2, {1, 2, 3, 4, 5, 6, 0},
                   {}, '-', 3, 1,
                   {"visit 3 2 4", "found 3", "top-up", "borrow-left 1 2", "remove 3"},
                   "(1 4) / (0) (2) (5 6)", "0 0 1 0"},
        WorkedCase{"Degree2ChildIsToppedUpFromTheRight", formMinDegree, 2, One234, {}, '-', 3, 1,
                   {"visit 3 2 4", "found 3", "top-up", "borrow-right 5 4", "remove 3"},
                   "(2 5) / (1) (4) (6)", "0 0 0 1"},
        WorkedCase{"Degree2ChildMergesWithItsLeftSibling", formMinDegree, 2, One234, {6}, '-', 5,
                   1, {"visit 5 4", "found 5", "top-up", "merge 4", "remove 5"},
                   "(2) / (1) (3 4)", "0 1 0 0"},
        WorkedCase{"Degree2FirstChildMergesRightAndTheRootGoes", formMinDegree, 2, {1, 2, 3, 4},
                   {4}, '-', 1, 1,
                   {"visit 1 2", "found 1", "top-up", "merge 2", "remove 1", "root-shrink"},
                   "(2 3)", "0 1 0 0"},
        WorkedCase{"AbsentKeyIsRefusedBeforeAnyTopUp", formMinDegree, 2, {1, 2, 3, 4}, {4}, '-',
                   7, 0, {"visit 7 2", "visit 7 3", "missing 7"}, "(2) / (1) (3)", "0 0 0 0"},
        // --- extraction, degree 3
        WorkedCase{"Degree3LeafKeyIsRemoved", formMinDegree, 3, OneTo9, {}, '-', 9, 1,
                   {"visit 9 6", "found 9", "remove 9"}, "(3 6) / (1 2) (4 5) (7 8)", "0 0 0 0"},
        WorkedCase{"Degree3KeyGivesWayToItsPredecessor", formMinDegree, 3,
                   {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}, {}, '-', 3, 1,
                   {"found 3", "remove 2", "replace 3 2"}, "(2 6) / (0 1) (4 5) (7 8 9)",
                   "0 0 0 0"},
        WorkedCase{"Degree3KeyGivesWayToItsSuccessor", formMinDegree, 3, OneTo9, {}, '-', 6, 1,
                   {"found 6", "remove 7", "successor 6 7"}, "(3 7) / (1 2) (4 5) (8 9)",
                   "0 0 0 0"},
        WorkedCase{"Degree3KeyAndItsChildrenMerge", formMinDegree, 3, OneTo9, {9}, '-', 3, 1,
                   {"found 3", "merge 3", "remove 3"}, "(6) / (1 2 4 5) (7 8)", "0 1 0 0"},
        WorkedCase{"Degree3ChildIsToppedUpFromTheLeft", formMinDegree, 3,
                   {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}, {}, '-', 4, 1,
                   {"visit 4 3 6", "found 4", "top-up", "borrow-left 2 3", "remove 4"},
                   "(2 6) / (0 1) (3 5) (7 8 9)", "0 0 1 0"},
        WorkedCase{"Degree3ChildIsToppedUpFromTheRight", formMinDegree, 3, OneTo9, {}, '-', 4, 1,
                   {"visit 4 3 6", "found 4", "top-up", "borrow-right 7 6", "remove 4"},
                   "(3 7) / (1 2) (5 6) (8 9)", "0 0 0 1"},
        WorkedCase{"Degree3ChildMergesWithItsLeftSibling", formMinDegree, 3, OneTo9, {9}, '-', 8,
                   1, {"visit 8 6", "found 8", "top-up", "merge 6", "remove 8"},
                   "(3) / (1 2) (4 5 6 7)", "0 1 0 0"},
        WorkedCase{"Degree3FirstChildMergesRightAndTheRootGoes", formMinDegree, 3,
                   {1, 2, 3, 4, 5, 6}, {6}, '-', 1, 1,
                   {"visit 1 3", "found 1", "top-up", "merge 3", "remove 1", "root-shrink"},
                   "(2 3 4 5)", "0 1 0 0"}),
    [](const auto& info) { return std::string(info.param.name); });

// Order 1: (3) / (2) (4) / (1) (2) (3) (4 5)
const std::vector<int> Plus5{1, 2, 3, 4, 5};
// Order 2, three levels: (7) / (3 5) (9 11) / (1 2) (3 4) (5 6) (7 8) (9 10) (11 12 13)
const std::vector<int> Plus13{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// Here the leaf changes first and repairs climb from it. Inserting 5 into (2 3) / (1) (2) (3 4)
// makes the leaf (3 4 5), which copies 4 up and keeps it; the parent (2 3 4) then overflows and
// moves 3 up without keeping it. A leaf-borrow line gives the key lent, the new separator and the
// old one: "leaf-borrow-right 5 6 5" lends 5 and turns separator 5 into 6. Only the separator
// between the two leaves changes, so the 3 in (3 6) stays although key 3 is gone.
INSTANTIATE_TEST_SUITE_P(
    BPlus, Worked,
    ::testing::Values(
        // --- insertion and search
        WorkedCase{"LeafSplitCopiesItsRightHalfsFirstKeyUp", formBPlus, 1, {1, 2}, {}, '+', 3, 1,
                   {"visit 3 2", "missing 3", "place 3", "overflow", "copy-up 2", "root-grow"},
                   "(2) / (1) (2 3)", "1 0 0 0"},
        WorkedCase{"CopyGoesIntoTheParent", formBPlus, 1, {1, 2, 3}, {}, '+', 4, 1,
                   {"visit 4 2", "visit 4 3", "missing 4", "place 4", "overflow", "copy-up 3"},
                   "(2 3) / (1) (2) (3 4)", "1 0 0 0"},
        WorkedCase{"SeparatorPageSplitMovesItsMiddleUp", formBPlus, 1, {1, 2, 3, 4}, {}, '+', 5, 1,
                   {"visit 5 3", "visit 5 4", "missing 5", "place 5", "overflow", "copy-up 4",
                    "overflow", "split 3", "root-grow"},
                   "(3) / (2) (4) / (1) (2) (3) (4 5)", "2 0 0 0"},
        WorkedCase{"Order2LeafKeepsTwoAndSendsThreeRight", formBPlus, 2, {1, 2, 3, 4}, {}, '+', 5,
                   1, {"visit 5 4", "missing 5", "place 5", "overflow", "copy-up 3", "root-grow"},
                   "(3) / (1 2) (3 4 5)", "1 0 0 0"},
        WorkedCase{"KeyEqualToASeparatorLiesRightOfIt", formBPlus, 1, Plus5, {}, '?', 3, 1,
                   {"visit 3 3", "visit 3 4", "found 3"}, "(3) / (2) (4) / (1) (2) (3) (4 5)",
                   "0 0 0 0"},
        WorkedCase{"PresentKeyIsRefused", formBPlus, 1, Plus5, {}, '+', 4, 0,
                   {"visit 4 3", "visit 4 4", "found 4"}, "(3) / (2) (4) / (1) (2) (3) (4 5)",
                   "0 0 0 0"},
        // --- extraction, order 1
        WorkedCase{"SeparatorsStayWhenTheLeafKeepsEnough", formBPlus, 1, Plus5, {}, '-', 4, 1,
                   {"visit 4 3", "visit 4 4", "found 4", "remove 4"},
                   "(3) / (2) (4) / (1) (2) (3) (5)", "0 0 0 0"},
        WorkedCase{"Order1LeafBorrowsFromTheLeft", formBPlus, 1, {1, 2, 3, 4, 5, 0}, {}, '-', 2,
                   1, {"visit 2 3", "visit 2 2", "found 2", "remove 2", "leaf-borrow-left 1 1 2"},
                   "(3) / (1) (4) / (0) (1) (3) (4 5)", "0 0 1 0"},
        WorkedCase{"Order1LeafBorrowsFromTheRight", formBPlus, 1, Plus5, {}, '-', 3, 1,
                   {"visit 3 3", "visit 3 4", "found 3", "remove 3", "leaf-borrow-right 4 5 4"},
                   "(3) / (2) (5) / (1) (2) (4) (5)", "0 0 0 1"},
        WorkedCase{"Order1FirstLeafMergesWithTheRightOne", formBPlus, 1, {1, 2, 3, 4}, {}, '-', 1,
                   1, {"visit 1 2", "found 1", "remove 1", "leaf-merge 2"},
                   "(3) / (2) (3 4)", "0 1 0 0"},
        WorkedCase{"Order1LeafAndThenItsParentMergeLeft", formBPlus, 1, Plus5, {4}, '-', 5, 1,
                   {"visit 5 3", "visit 5 4", "found 5", "remove 5", "leaf-merge 4", "merge 3",
                    "root-shrink"},
                   "(2 3) / (1) (2) (3)", "0 2 0 0"},
        WorkedCase{"Order1SeparatorPageBorrowsFromTheRight", formBPlus, 1, {1, 2, 3, 4, 5, 6}, {},
                   '-', 1, 1,
                   {"visit 1 3", "visit 1 2", "found 1", "remove 1", "leaf-merge 2",
                    "borrow-right 4 3"},
                   "(4) / (3) (5) / (2) (3) (4) (5 6)", "0 1 0 1"},
        WorkedCase{"Order1SeparatorPageBorrowsFromTheLeft", formBPlus, 1, {3, 4, 5, 6, 7, 2, 1},
                   {7}, '-', 6, 1,
                   {"visit 6 5", "visit 6 6", "found 6", "remove 6", "leaf-merge 6",
                    "borrow-left 4 5"},
                   "(4) / (2) (5) / (1) (2 3) (4) (5)", "0 1 1 0"},
        WorkedCase{"AbsentKeyIsRefused", formBPlus, 1, Plus5, {}, '-', 9, 0,
                   {"visit 9 3", "visit 9 4", "visit 9 5", "missing 9"},
                   "(3) / (2) (4) / (1) (2) (3) (4 5)", "0 0 0 0"},
        // --- extraction, order 2
        WorkedCase{"Order2LeafBorrowsFromTheLeft", formBPlus, 2, {1, 2, 3, 4, 5, 6, 7, 0}, {}, '-',
                   4, 1, {"visit 4 3 5", "found 4", "remove 4", "leaf-borrow-left 2 2 3"},
                   "(2 5) / (0 1) (2 3) (5 6 7)", "0 0 1 0"},
        WorkedCase{"Order2LeafBorrowsFromTheRightLeavingAStaleSeparator", formBPlus, 2,
                   {1, 2, 3, 4, 5, 6, 7}, {}, '-', 3, 1,
                   {"visit 3 3 5", "found 3", "remove 3", "leaf-borrow-right 5 6 5"},
                   "(3 6) / (1 2) (4 5) (6 7)", "0 0 0 1"},
        WorkedCase{"Order2LeafMergesWithTheLeftOne", formBPlus, 2, {1, 2, 3, 4, 5, 6, 7}, {7},
                   '-', 6, 1, {"visit 6 5", "found 6", "remove 6", "leaf-merge 5"},
                   "(3) / (1 2) (3 4 5)", "0 1 0 0"},
        WorkedCase{"Order2FirstLeafMergesRightAndTheRootGoes", formBPlus, 2, {1, 2, 3, 4, 5}, {5},
                   '-', 1, 1, {"visit 1 3", "found 1", "remove 1", "leaf-merge 3", "root-shrink"},
                   "(2 3 4)", "0 1 0 0"},
        WorkedCase{"Order2SeparatorPagesMergeAndTheRootGoes", formBPlus, 2, Plus13, {}, '-', 1, 1,
                   {"visit 1 7", "visit 1 3", "found 1", "remove 1", "leaf-merge 3", "merge 7",
                    "root-shrink"},
                   "(5 7 9 11) / (2 3 4) (5 6) (7 8) (9 10) (11 12 13)", "0 2 0 0"},
        WorkedCase{"Order2SeparatorPageBorrowsFromTheRight", formBPlus, 2,
                   {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, {}, '-', 1, 1,
                   {"visit 1 7", "visit 1 3", "found 1", "remove 1", "leaf-merge 3",
                    "borrow-right 9 7"},
                   "(9) / (5 7) (11 13) / (2 3 4) (5 6) (7 8) (9 10) (11 12) (13 14 15)",
                   "0 1 0 1"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
