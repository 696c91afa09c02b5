// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The steps a tree reports while a receiver is set: hand-worked operations in both stores, the
// identities of the pages the steps name, and recording as observation only.
#include "step_recorder.h"
#include "store_fixture.h"

#include <algorithm>
#include <cstring>
#include <random>
#include <set>

namespace {

// ---------------------------------------------------------------------------------------------
// Hand-worked operations

struct StepCase {
    // Also becomes the test's name in the instantiation below, so it must be unique among the
    // cases and made only of letters, digits and underscores, which is what googletest accepts.
    const char* name;
    int type; // 0 cursors, 1 pointers, -1 both
    unsigned ord;
    std::vector<int> setup;
    char op; // '+' insert, '-' extract, '?' search
    std::vector<int> keys;
    std::vector<std::string> lines;  // the steps of all the operations on `keys`
    std::vector<std::string> shapes; // the tree after each step; empty: not checked
    // LevelsText of the tree once all of `keys` are done. It is compared in every case, also where
    // `shapes` is empty, and "" stands for an empty tree.
    const char* final;

    // googletest finds this overload by argument-dependent lookup and prints the case's name in
    // failure messages instead of a dump of the struct's bytes.
    friend void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }
};

// The parameter is a whole case, not a store type as in the EachStore tests, so the store is
// chosen by the case's `type` and passed to Run.
class HandWorkedSteps : public StoreTest, public ::testing::WithParamInterface<StepCase> {
protected:
    void Run(int type) {
        const StepCase& c = GetParam();
        // The setup keys go in before the receiver is set, so their steps are not in the log. They
        // still decide where the finger starts: after 1 to 4 the finger key is 4, and inserting 5
        // begins with "finger 5 4 miss".
        ZALT& t = Tree(type, c.ord, c.setup);
        StepLog log;
        t.SetStepSink(&log);
        for (int v : c.keys) {
            if (c.op == '+')
                InsertAll(t, {v});
            else if (c.op == '-')
                ExtractValue(t, v);
            else
                SearchFor(t, v);
        }
        // The log is a local of Run while the fixture keeps the tree, so the receiver is taken
        // away before the log goes out of scope. The checks below then read a tree that reports to
        // nobody.
        t.SetStepSink(nullptr);
        EXPECT_EQ(log.lines, c.lines) << StoreLabel(type);
        // StepLog adds one shape for each line, so a case that fills `shapes` needs exactly as
        // many entries as `lines`, repeating the text for steps that leave the tree as it was.
        if (!c.shapes.empty()) {
            EXPECT_EQ(log.shapes, c.shapes) << StoreLabel(type);
        }
        EXPECT_EQ(LevelsText(t), c.final) << StoreLabel(type);
        EXPECT_SOUND(t);
    }
};

TEST_P(HandWorkedSteps, AreReportedInOrder) {
    const int type = GetParam().type;
    // With -1 both conditions hold and the case runs in both stores, each on a fresh tree; 0 skips
    // the second run and 1 skips the first.
    if (type != 1) Run(0);
    if (type != 0) Run(1);
}

// The three states of a root leaf of order 2, which holds at most four keys. Placing 5 leaves five
// keys in the page until the split sends the middle key 3 up. The split step already shows the new
// root, so the shape is the same after "split 3" and after "root-grow".
const std::string Full = "(1 2 3 4)";
const std::string Over = "(1 2 3 4 5)";
const std::string Split = "(3) / (1 2) (4 5)";

// Inserting 1 to 7 at order 1 is listed per store because overflows are handled differently. With
// (2) / (1) (3 4), key 5 makes (3 4 5). The pointer store splits it and sends 4 up. The cursor
// store reports "borrow-right 3 2": 3 goes up, 2 goes down into the left leaf, giving (3) / (1 2)
// (4 5). Key 6 then finds that left leaf full, so "split 5" follows. Extractions report no finger
// step, nor does a search in an empty tree.
INSTANTIATE_TEST_SUITE_P(
    , HandWorkedSteps,
    ::testing::Values(
        StepCase{"Order2FifthKeySplitsTheRootLeaf",
                 -1,
                 2,
                 Ascending(1, 4),
                 '+',
                 {5},
                 {"finger 5 4 miss", "visit 5 4", "missing 5", "place 5", "overflow", "split 3",
                  "root-grow"},
                 {Full, Full, Full, Over, Over, Split, Split},
                 "(3) / (1 2) (4 5)"},
        StepCase{"Order2SixthKeyGoesDownTwoLevels",
                 -1,
                 2,
                 Ascending(1, 5),
                 '+',
                 {6},
                 {"finger 6 5 miss", "visit 6 3", "visit 6 5", "missing 6", "place 6"},
                 {},
                 "(3) / (1 2) (4 5 6)"},
        StepCase{"Order1OneToSevenPointersSplitEveryOverflow",
                 1,
                 1,
                 {},
                 '+',
                 Ascending(1, 7),
                 {"missing 1", "place 1",   "root-grow",       "finger 2 1 miss",
                  "visit 2 1", "missing 2", "place 2",         "finger 3 2 miss",
                  "visit 3 2", "missing 3", "place 3",         "overflow",
                  "split 2",   "root-grow", "finger 4 3 miss", "visit 4 2",
                  "visit 4 3", "missing 4", "place 4",         "finger 5 4 miss",
                  "visit 5 2", "visit 5 4", "missing 5",       "place 5",
                  "overflow",  "split 4",   "finger 6 5 miss", "visit 6 4",
                  "visit 6 5", "missing 6", "place 6",         "finger 7 6 miss",
                  "visit 7 4", "visit 7 6", "missing 7",       "place 7",
                  "overflow",  "split 6",   "overflow",        "split 4",
                  "root-grow"},
                 {},
                 "(4) / (2) (6) / (1) (3) (5) (7)"},
        StepCase{"Order1OneToSevenCursorsRedistributeFirst",
                 0,
                 1,
                 {},
                 '+',
                 Ascending(1, 7),
                 {"missing 1", "place 1",          "root-grow",       "finger 2 1 miss",
                  "visit 2 1", "missing 2",        "place 2",         "finger 3 2 miss",
                  "visit 3 2", "missing 3",        "place 3",         "overflow",
                  "split 2",   "root-grow",        "finger 4 3 miss", "visit 4 2",
                  "visit 4 3", "missing 4",        "place 4",         "finger 5 4 miss",
                  "visit 5 2", "visit 5 4",        "missing 5",       "place 5",
                  "overflow",  "borrow-right 3 2", "finger 6 5 miss", "visit 6 3",
                  "visit 6 5", "missing 6",        "place 6",         "overflow",
                  "split 5",   "finger 7 6 miss",  "visit 7 5",       "visit 7 6",
                  "missing 7", "place 7"},
                 {},
                 "(3 5) / (1 2) (4) (6 7)"},
        StepCase{"LeafKeyWithRightBorrow",
                 -1,
                 1,
                 Ascending(1, 4),
                 '-',
                 {1},
                 {"visit 1 2", "found 1", "remove 1", "borrow-right 3 2"},
                 {"(2) / (1) (3 4)", "(2) / (1) (3 4)", "(2) / () (3 4)", "(3) / (2) (4)"},
                 "(3) / (2) (4)"},
        StepCase{"LeafKeyWithLeftBorrow",
                 -1,
                 1,
                 {1, 3, 4, 2},
                 '-',
                 {4},
                 {"visit 4 3", "found 4", "remove 4", "borrow-left 2 3"},
                 {"(3) / (1 2) (4)", "(3) / (1 2) (4)", "(3) / (1 2) ()", "(2) / (1) (3)"},
                 "(2) / (1) (3)"},
        StepCase{"MergeShrinksTheRoot",
                 -1,
                 1,
                 Ascending(1, 3),
                 '-',
                 {3},
                 {"visit 3 2", "found 3", "remove 3", "merge 2", "root-shrink"},
                 {"(2) / (1) (3)", "(2) / (1) (3)", "(2) / (1) ()", "() / (1 2)", "(1 2)"},
                 "(1 2)"},
        StepCase{"InternalKeyGivesWayToItsPredecessor",
                 -1,
                 1,
                 Ascending(1, 4),
                 '-',
                 {2},
                 {"found 2", "replace 2 1", "remove 1", "borrow-right 3 1"},
                 {"(2) / (1) (3 4)", "(1) / (1) (3 4)", "(1) / () (3 4)", "(3) / (1) (4)"},
                 "(3) / (1) (4)"},
        StepCase{"SearchHitByTheFingerKey",
                 -1,
                 2,
                 Ascending(1, 5),
                 '?',
                 {5},
                 {"finger 5 5 hit", "found 5"},
                 {},
                 "(3) / (1 2) (4 5)"},
        StepCase{"SearchHitInTheFingerPage",
                 -1,
                 2,
                 Ascending(1, 5),
                 '?',
                 {1},
                 {"finger 1 5 hit", "found 1"},
                 {},
                 "(3) / (1 2) (4 5)"},
        StepCase{"SearchFoundOnTheWayDown",
                 -1,
                 2,
                 Ascending(1, 5),
                 '?',
                 {4},
                 {"finger 4 5 miss", "visit 4 3", "found 4"},
                 {},
                 "(3) / (1 2) (4 5)"},
        StepCase{"SearchMissing",
                 -1,
                 2,
                 Ascending(1, 5),
                 '?',
                 {6},
                 {"finger 6 5 miss", "visit 6 3", "visit 6 5", "missing 6"},
                 {},
                 "(3) / (1 2) (4 5)"},
        StepCase{"DuplicateInsertEndsFound",
                 -1,
                 2,
                 Ascending(1, 5),
                 '+',
                 {3},
                 {"finger 3 5 miss", "found 3"},
                 {},
                 "(3) / (1 2) (4 5)"},
        StepCase{"AbsentExtractEndsMissing",
                 -1,
                 2,
                 Ascending(1, 5),
                 '-',
                 {6},
                 {"visit 6 3", "visit 6 5", "missing 6"},
                 {},
                 "(3) / (1 2) (4 5)"},
        StepCase{
            "EmptyTreeSearchAndExtractAreMissing", -1, 2, {}, '?', {7}, {"missing 7"}, {""}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The table compares steps and shapes but not what the operations return; here the result 0 for an
// absent key is checked together with the single step. The loop names both stores itself because
// TEST_F has no parameter.
TEST_F(StoreTest, EmptyTreeExtractIsMissingToo) {
    for (int type : {0, 1}) {
        ZALT& t = Tree(type, 2);
        StepLog log;
        t.SetStepSink(&log);
        EXPECT_EQ(ExtractValue(t, 7), 0);
        EXPECT_EQ(log.lines, std::vector<std::string>{"missing 7"}) << StoreLabel(type);
    }
}

// ---------------------------------------------------------------------------------------------
// The finger step

// The finger a step names is the one the store keeps: its key, and the page it looks at, which
// in the cursor store is the page whose chain holds the finger cell, its scan passing over the
// keys up to that cell's. The finger key is not the finger page's after a search, nor the last
// key inserted after an extraction took it.
class FingerStep : public EachStore {};

// The comparison has to happen inside the report: the store's own finger is read there, and the
// same operation may move it before it returns. The random operations run on one tree, so each
// finger is the one left behind by the operations before it.
TEST_P(FingerStep, NamesTheFingerTheStoreKeeps) {
    struct Checker : StepSinkZALT {
        void OnStepZALT(const ZALT& tree, const tagStepZALT& step) override {
            if (step.kind != stepFinger) return;
            ++fingers;
            const PagImpl& store = ZaltAccess::Store(tree);
            // In a finger step keys[0] is the key looked for and keys[1] the finger key. The
            // pointers are compared, not the values, so the step must name the very object the
            // store holds.
            EXPECT_EQ(step.keys[1], store.finger);
            std::uintptr_t page = 0;
            unsigned passed = 0;
            if (tree.Type() != 0) {
                page = store.PageId(store.fingerpage);
            } else {
                // The finger cell is a page's header, or a key cell: the page holding its key.
                const unsigned cell = unsigned(store.fingerpage.cur);
                // This pointer is only compared with the keys of the pages and never followed, so
                // a header cell needs no separate treatment before the loop.
                const auto* key = reinterpret_cast<const NodZALT*>(
                    HeapAccess::Cells(ZaltAccess::Heap(tree))[cell].node);
                for (const auto& level : tree.PageLevels())
                    for (const auto& p : level) {
                        // In the cursor store a page's identity is the index of its header cell. A
                        // finger on the header therefore names the page directly, and `passed`
                        // stays 0 because no key has been scanned.
                        if (p.id == cell) page = p.id;
                        for (std::size_t i = 0; i < p.keys.size(); ++i)
                            if (p.keys[i] == key) {
                                // A finger on a key cell belongs to the page that holds this key,
                                // and the position counts from 1: in page (4 5) a finger on the
                                // cell of 5 gives `passed` 2.
                                page = p.id;
                                passed = unsigned(i + 1);
                            }
                    }
            }
            EXPECT_EQ(step.page, page);
            EXPECT_EQ(step.pos, passed);
            // The bools add 0 or 1. This counts the steps whose finger page does not hold the
            // finger key; such a step would expose a report that derives the page from the key
            // rather than from the store's finger page.
            awayFromFingerKey += page != 0 && !Holds(tree, page, store.finger);
            inside += passed > 0;
        }
        // Looks the key up by address in the page with this identity; an identity that no page has
        // gives false.
        static bool Holds(const ZALT& tree, std::uintptr_t id, const NodZALT* key) {
            for (const auto& level : tree.PageLevels())
                for (const auto& p : level)
                    if (p.id == id)
                        return std::find(p.keys.begin(), p.keys.end(), key) != p.keys.end();
            return false;
        }
        // The counters show that the random run reached the situations the checks are for. Without
        // them the test would pass even if no finger step were ever reported.
        int fingers = 0;
        int awayFromFingerKey = 0;
        int inside = 0;
    } checker;
    ZALT& t = Tree(2);
    t.SetStepSink(&checker);
    // A fixed seed makes the sequence the same in every run, which the minimum counts below rely
    // on.
    std::mt19937 random(29);
    for (int round = 0; round < 600; ++round) {
        const int v = int(random() % 80);
        const unsigned what = random() % 3;
        if (what == 0)
            InsertAll(t, {v});
        else if (what == 1)
            ExtractValue(t, v);
        else
            SearchFor(t, v);
    }
    t.SetStepSink(nullptr);
    // Only insertions and searches report a finger, about two thirds of the 600 rounds or some 400
    // steps, so 300 leaves room for chance. Changing the seed, the number of rounds or the mix
    // means looking at these limits again.
    EXPECT_GT(checker.fingers, 300);
    EXPECT_GT(checker.awayFromFingerKey, 50) << "the finger page is often not the finger key's";
    // In the pointer store the checker never sets `passed`, so `inside` stays 0 there and only the
    // cursor store can be held to a minimum.
    if (GetParam() == 0) {
        EXPECT_GT(checker.inside, 20) << "cursor fingers inside their pages";
    }
}

FOR_EACH_STORE(FingerStep);

// ---------------------------------------------------------------------------------------------
// Page identities

// Every page a step names existed before the step, except the new pages: a split's right half
// and a new root (which the root's split already names as its parent). A new page's identity was
// never seen before in the operation. In an empty tree the first key is placed in the new root.
void ExpectStableIdentities(const std::vector<std::set<std::uintptr_t>>& seen,
                            const std::vector<tagStepZALT>& steps, std::set<std::uintptr_t> ids) {
    // `ids` arrives by value holding the pages from before the operation and grows below, so
    // emptiness has to be noted before the first step adds anything.
    const bool wasEmpty = ids.empty();
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const tagStepZALT& s = steps[k];
        const bool newOther = s.kind == stepSplit;
        const bool newRoot = s.kind == stepRootGrow || (wasEmpty && s.kind == stepPlace);
        // A split of the root is recognised by the step after it. For "split 3", "root-grow" the
        // split's parent is the root that has just been made, so it must be unknown; in any other
        // split the parent must be known already.
        const bool rootSplit =
            s.kind == stepSplit && k + 1 < steps.size() && steps[k + 1].kind == stepRootGrow;
        // An identity of 0 means that the step names no page in this role, so there is nothing to
        // look up.
        if (s.page != 0 && !newRoot) {
            EXPECT_TRUE(ids.count(s.page)) << "step " << k;
        }
        if (s.other != 0 && !newOther) {
            EXPECT_TRUE(ids.count(s.other)) << "step " << k;
        }
        if (s.parent != 0 && !rootSplit) {
            EXPECT_TRUE(ids.count(s.parent)) << "step " << k;
        }
        if (newOther) {
            EXPECT_FALSE(ids.count(s.other)) << "step " << k;
        }
        // A new root is often known by the time a step names it. After a root split, `seen` of the
        // split already contains it. In an empty tree "place" and "root-grow" name the same page,
        // so neither is checked here unless it is the first step.
        if (newRoot && (k == 0 || (steps[k - 1].kind != stepSplit && !wasEmpty))) {
            EXPECT_FALSE(ids.count(s.page)) << "step " << k;
        }
        if (rootSplit) {
            EXPECT_FALSE(ids.count(s.parent)) << "step " << k;
        }
        // Added only after the checks, so a page is new to the step that makes it and known to the
        // next. Nothing is removed: if a split gave its right page the identity of one merged away
        // earlier in the same operation, the check above would fail.
        for (std::uintptr_t id : seen[k])
            ids.insert(id);
    }
}

// From the first step to the last no page leaves the tree but the one a step reports gone: the
// right page of a merge, the old root of a root-shrink.
void ExpectNoPageVanishes(const std::vector<std::set<std::uintptr_t>>& seen,
                          const std::vector<tagStepZALT>& steps) {
    // Each step is compared with the one before it, so the loop starts at 1. A change between the
    // start of the operation and its first step is not judged here.
    for (std::size_t k = 1; k < steps.size(); ++k) {
        const tagStepZALT& s = steps[k];
        for (std::uintptr_t id : seen[k - 1]) {
            if (seen[k].count(id) != 0) continue;
            // Extracting 3 from (2) / (1) (3) shows both cases: "merge 2" takes away the right
            // leaf and "root-shrink" the old root, which leaves (1 2).
            const bool gone = (s.kind == stepMerge && s.other == id) ||
                              (s.kind == stepRootShrink && s.page == id);
            EXPECT_TRUE(gone) << "page " << id << " vanished at step " << k;
        }
    }
}

// Random insertions and extractions of keys below `range`, each recorded, its identities checked.
void RecordAndCheckIdentities(ZALT& t, unsigned seed, int rounds, int range) {
    std::mt19937 random(seed);
    struct Recorder : StepSinkZALT {
        void OnStepZALT(const ZALT& tree, const tagStepZALT& step) override {
            // The copied step outlives the report, and its key pointers may not. The checks after
            // the operation use only its kind and page identities.
            steps.push_back(step);
            std::set<std::uintptr_t> ids;
            for (const auto& level : tree.PageLevels())
                for (const auto& page : level)
                    ids.insert(page.id);
            after.push_back(ids);
        }
        std::vector<tagStepZALT> steps;
        std::vector<std::set<std::uintptr_t>> after;
    };
    for (int round = 0; round < rounds; ++round) {
        // Taken before the operation, since the first recorded set already shows the tree after
        // the first step. A fresh Recorder each round keeps the steps of one operation apart from
        // the next.
        std::set<std::uintptr_t> start;
        for (const auto& level : t.PageLevels())
            for (const auto& page : level)
                start.insert(page.id);
        Recorder r;
        t.SetStepSink(&r);
        const int v = int(random() % unsigned(range));
        // Two insertions to one extraction. Equal keys are refused, so the tree settles where a
        // fraction p of the range is present and 2/3 * (1 - p) = p/3, that is p = 2/3: about 27
        // keys for a range of 40.
        if (random() % 3 == 0)
            ExtractValue(t, v);
        else
            InsertAll(t, {v});
        t.SetStepSink(nullptr);
        ExpectStableIdentities(r.after, r.steps, start);
        ExpectNoPageVanishes(r.after, r.steps);
    }
}

class Identities : public EachStore {};

// Pages of order 1 hold at most two keys, so a small range is enough to make splits, borrows and
// merges frequent.
TEST_P(Identities, StayTheSameForTheWholeOperation) {
    RecordAndCheckIdentities(Tree(1), 13, 400, 40);
}

// From order 8 a pointer leaf moves to a block of another size after an insertion's last step and
// before an extraction's first one (ptrstore.h).
TEST_P(Identities, StayTheSameWhileLeavesChangeSize) {
    // Following the same pattern, a page of order 8 holds up to 16 keys. The wide range lets the
    // tree grow to hundreds of keys, and so to many leaves that fill and empty.
    ZALT& t = Tree(8);
    RecordAndCheckIdentities(t, 17, 1500, 600);
    EXPECT_SOUND(t);
}

FOR_EACH_STORE(Identities);

// ---------------------------------------------------------------------------------------------
// Observation only

// Reads the tree at every step and tries to change it, which the tree refuses meanwhile.
class Meddler : public StepSinkZALT {
public:
    void OnStepZALT(const ZALT& tree, const tagStepZALT&) override {
        ++count;
        levels += tree.PageLevels().size();
        auto& t = const_cast<ZALT&>(tree);
        // The && chain stops at the first call that is not refused and makes no further attempts
        // after that. Extract also gives 0 for an absent key, so the zeros alone do not show that
        // nothing changed; Invariance adds that by comparing with an unwatched tree.
        IntKey probe(1);
        refusedAll = refusedAll && t.Search(probe) == 0 && t.Extract(probe) == 0 && t.Void() == 0 &&
                     t.Insert(probe) == 0;
    }
    long count = 0;
    std::size_t levels = 0;
    bool refusedAll = true;
};

class Invariance : public StoreTest, public ::testing::WithParamInterface<std::tuple<int, int>> {};

// Two trees get the same random operations, one of them recorded: results, counters, hit rates,
// shapes and heap cells stay equal throughout.
TEST_P(Invariance, RecordingChangesNothing) {
    // The parameter is the store type and the order, so every order listed below runs in both
    // stores.
    const auto [type, ord] = GetParam();
    ZALT& plain = Tree(type, unsigned(ord));
    ZALT& watched = Tree(type, unsigned(ord));
    Meddler meddler;
    watched.SetStepSink(&meddler);
    // The seed follows from the parameters, for example 103 for pointers at order 3, so each
    // combination gets its own sequence and repeats it in every run.
    std::mt19937 random(unsigned(type * 100 + ord));
    for (int round = 0; round < 1500; ++round) {
        const int v = int(random() % 120);
        // Two fifths insertions, two fifths extractions and one fifth searches. With as many
        // insertions as extractions the tree hovers around half of the 120 values, so refused
        // insertions and absent keys come up all the time.
        const unsigned what = random() % 5;
        int a = 0;
        int b = 0;
        if (what < 2) {
            a = InsertAll(plain, {v});
            b = InsertAll(watched, {v});
        } else if (what < 4) {
            a = ExtractValue(plain, v);
            b = ExtractValue(watched, v);
        } else {
            a = SearchFor(plain, v);
            b = SearchFor(watched, v);
        }
        // Stops at the first difference, because every later round would only repeat its
        // consequences; the round number tells where the two trees parted.
        ASSERT_EQ(a, b) << "round " << round;
        ASSERT_EQ(ZaltAccess::Shape(plain), ZaltAccess::Shape(watched)) << "round " << round;
    }
    // Both start zeroed so that a member GetStatus leaves alone compares equal in the bytewise
    // comparison below.
    tagStatus s1{};
    tagStatus s2{};
    plain.GetStatus(&s1);
    watched.GetStatus(&s2);
    EXPECT_EQ(std::memcmp(&s1, &s2, sizeof s1), 0);
    // Compared without a tolerance: both trees went through the same operations, so the same
    // arithmetic must give the same bits.
    EXPECT_EQ(plain.CacheHitRate(), watched.CacheHitRate());
    EXPECT_EQ(plain.NoPages(), watched.NoPages());
    EXPECT_EQ(plain.NoLevels(), watched.NoLevels());
    if (type == 0) {
        EXPECT_EQ(ZaltAccess::Heap(plain).NoFreeCells(), ZaltAccess::Heap(watched).NoFreeCells());
    }
    // `refusedAll` starts out true and would stay so if no step were reported. More than one step
    // per round on average shows that the attempts were really made.
    EXPECT_GT(meddler.count, 1500);
    EXPECT_TRUE(meddler.refusedAll);
    EXPECT_SOUND(watched);
}

INSTANTIATE_TEST_SUITE_P(, Invariance,
                         ::testing::Combine(::testing::Values(0, 1), ::testing::Values(1, 2, 3, 5, 8)),
                         [](const auto& info) {
                             return std::string(StoreLabel(std::get<0>(info.param))) + "Order" +
                                    std::to_string(std::get<1>(info.param));
                         });

// A receiver that clears itself, or hands over to another, in the middle of an operation: the
// operation goes on as without one, and only the receiver set at each step hears of it.
class Handover : public EachStore {};

// `reference` gets the same operations without a change of receiver, so the shapes at the end show
// whether switching in the middle disturbed the tree.
TEST_P(Handover, SetOrClearedDuringAnOperation) {
    ZALT& t = Tree(1, Ascending(1, 6));
    ZALT& reference = Tree(1, Ascending(1, 6));
    struct Quitter : StepSinkZALT {
        void OnStepZALT(const ZALT& tree, const tagStepZALT&) override {
            // True only at the third step. From then on reports go to `next`, or to nobody if it
            // is null, so `count` stays at 3. For key 7 the third step is "visit 7 6" in either
            // store, and `second` hears from "missing 7" onwards.
            if (++count == 3) const_cast<ZALT&>(tree).SetStepSink(next);
        }
        StepSinkZALT* next = nullptr;
        int count = 0;
    };
    StepLog second;
    Quitter first;
    first.next = &second;
    t.SetStepSink(&first);
    EXPECT_EQ(InsertAll(t, {7}), 1);
    EXPECT_EQ(InsertAll(reference, {7}), 1);
    EXPECT_EQ(first.count, 3);
    EXPECT_FALSE(second.lines.empty());
    Quitter alone; // clears the sink
    t.SetStepSink(&alone);
    // The extraction must report at least three steps for `alone` to clear itself. Key 4 gives
    // enough in both stores: it is an inner key in the pointer tree and the only key of its leaf
    // in the cursor tree.
    EXPECT_EQ(ExtractValue(t, 4), 1);
    EXPECT_EQ(ExtractValue(reference, 4), 1);
    EXPECT_EQ(t.GetStepSink(), nullptr);
    EXPECT_EQ(ZaltAccess::Shape(t), ZaltAccess::Shape(reference));
    EXPECT_SOUND(t);
    reference.SetStepSink(&second); // destroyed with a receiver set
}

FOR_EACH_STORE(Handover);

} // namespace
