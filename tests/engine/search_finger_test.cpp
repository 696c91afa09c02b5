// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Searching: the finger, the hit rate and the search counters; what insertion and extraction do
// to the finger.
#include "store_fixture.h"

namespace {

constexpr double Keep = 0.9900990099009901; // the hit rate's factor, 1 / 1.01

tagStatus StatusOf(const ZALT& t) {
    tagStatus s{};
    EXPECT_EQ(t.GetStatus(&s), 1);
    return s;
}

// A search of `value` and what kind of search it should be: by the finger, from the root, or a
// miss.
enum class Kind { Finger, Root, Miss };
struct Probe {
    int value;
    Kind kind;
};

// Runs the probes and checks each one's kind through the counters and the exact hit rate.
void ExpectProbes(ZALT& t, const std::vector<Probe>& probes) {
    double rate = t.CacheHitRate();
    for (const Probe& p : probes) {
        SCOPED_TRACE(::testing::Message() << "search " << p.value);
        const tagStatus before = StatusOf(t);
        EXPECT_EQ(SearchFor(t, p.value), p.kind == Kind::Miss ? 0 : 1);
        const tagStatus after = StatusOf(t);
        if (p.kind == Kind::Finger) rate = (rate + 0.01) * Keep;
        if (p.kind == Kind::Root) rate = rate * Keep;
        EXPECT_EQ(t.CacheHitRate(), rate);
        EXPECT_EQ(after.hit_searches - before.hit_searches, p.kind == Kind::Miss ? 0u : 1u);
        EXPECT_EQ(after.missed_searches - before.missed_searches, p.kind == Kind::Miss ? 1u : 0u);
    }
}

class Search : public EachStore {};
FOR_EACH_STORE(Search);

TEST_P(Search, EmptyTreeCountsNothing) {
    ZALT& t = Tree(2);
    const std::string before = ZaltAccess::StateOf(t);
    EXPECT_EQ(SearchFor(t, 1), 0);
    EXPECT_EQ(ExtractValue(t, 1), 0);
    EXPECT_EQ(ZaltAccess::StateOf(t), before);
}

TEST_P(Search, HitRateArithmetic) {
    ZALT& t = Tree(2, Ascending(1, 9));
    // The last key inserted is a finger hit, which keeps a rate of 1.0 at exactly 1.0.
    ExpectProbes(t, {{9, Kind::Finger}});
    EXPECT_EQ(t.CacheHitRate(), 1.0);
    ExpectProbes(t, {{8, Kind::Root}, {8, Kind::Finger}, {42, Kind::Miss}});
    EXPECT_EQ(t.CacheHitRate(), 0.9901970395059307);
}

TEST_P(Search, TheFingerFollowsTheLastSearchFromTheRoot) {
    ZALT& t = Tree(2, Ascending(1, 9));
    if (GetParam() == 1) {
        // (3 6) / (1 2) (4 5) (7 8 9): every key of the page found last is a finger hit.
        ExpectProbes(t, {{8, Kind::Root},
                         {7, Kind::Finger},
                         {9, Kind::Finger},
                         {3, Kind::Root},
                         {6, Kind::Finger},
                         {0, Kind::Miss},
                         {3, Kind::Finger}});
    } else {
        // (5) / (1 2 3 4) (6 7 8 9): a scan from the finger cell sees only the keys after it.
        ExpectProbes(t, {{8, Kind::Root},
                         {8, Kind::Finger},
                         {9, Kind::Finger},
                         {7, Kind::Root},
                         {8, Kind::Finger},
                         {6, Kind::Root},
                         {7, Kind::Finger},
                         {0, Kind::Miss}});
    }
}

// After a run of searches the finger did not serve, a store stops testing it first and judges
// after the descent whether it would have served: the hits, the finger and the hit rate are
// those of a finger tested every time.
TEST_P(Search, AFingerNoLongerTestedCountsAsATestedOne) {
    ZALT& t = Tree(2, Ascending(1, 9));
    std::vector<Probe> misses;
    for (int v = 100; v < 120; ++v)
        misses.push_back({v, Kind::Miss});
    const bool pointers = GetParam() == 1;
    // Pointers: (3 6) / (1 2) (4 5) (7 8 9); Cursors: (5) / (1 2 3 4) (6 7 8 9), whose finger
    // cell after a search is the one before the key found.
    ExpectProbes(t, {{pointers ? 8 : 7, Kind::Root}});
    ExpectProbes(t, misses);
    ExpectProbes(t, {{pointers ? 7 : 8, Kind::Finger}});
    ExpectProbes(t, misses);
    ExpectProbes(t, {{pointers ? 4 : 6, Kind::Root}});
    ExpectProbes(t, misses);
    ExpectProbes(t, {{pointers ? 5 : 7, Kind::Finger}, {pointers ? 1 : 2, Kind::Root}});
    // A duplicate moves the finger to its page, unless the finger would have caught it:
    // Pointers: 8 moves it to (7 8 9); Cursors: 3 leaves it on the cell of 1, so that 1 is not
    // a finger hit.
    ExpectProbes(t, misses);
    auto* again = new IntKey(pointers ? 8 : 3);
    EXPECT_EQ(t.Insert(again), 0);
    delete again;
    ExpectProbes(t, {{pointers ? 7 : 1, pointers ? Kind::Finger : Kind::Root}});
}

TEST_P(Search, DuplicateInsertionChangesNeitherCountersNorFinger) {
    ZALT& t = Tree(2, Ascending(1, 9));
    ExpectProbes(t, {{7, Kind::Root}});
    const std::string before = ZaltAccess::StateOf(t);
    auto* again = new IntKey(2);
    EXPECT_EQ(t.Insert(again), 0);
    delete again; // the caller keeps a refused key
    EXPECT_EQ(ZaltAccess::StateOf(t), before);
    ExpectProbes(t, {{9, Kind::Finger}}); // still the last key inserted
}

TEST_P(Search, ExtractingTheFingerKeyFromALeafMovesItToTheRootsFirstKey) {
    ZALT& t = Tree(2, Ascending(1, 9));
    ASSERT_EQ(ExtractValue(t, 9), 1);
    const int rootFirst = GetParam() == 1 ? 3 : 5;
    EXPECT_EQ(ValueOf(ZaltAccess::Store(t).finger), rootFirst);
    ExpectProbes(t, {{rootFirst, Kind::Finger}});
    EXPECT_SOUND(t);
}

// The key inserted last went up to the root; extracting it destroys it and moves its predecessor
// object (not a copy) into its place, and the finger with it.
TEST_P(Search, ExtractingAnInternalFingerKeyMovesItToThePredecessor) {
    ZALT& t = Tree(1, {1, 3, 2});
    ASSERT_EQ(ZaltAccess::Shape(t), "(2) / (1) (3)");
    const NodZALT* predecessor = t.Min();
    ASSERT_EQ(ExtractValue(t, 2), 1);
    EXPECT_EQ(ZaltAccess::Shape(t), "(1 3)");
    EXPECT_EQ(t.Min(), predecessor); // moved, not copied or destroyed
    EXPECT_EQ(IntKey::live, 2);
    EXPECT_EQ(ZaltAccess::Store(t).finger, predecessor);
    ExpectProbes(t, {{1, Kind::Finger}});
    EXPECT_SOUND(t);
}

TEST_P(Search, ExtractingAnAbsentKeyChangesNothing) {
    ZALT& t = Tree(1, Ascending(1, 7));
    const std::string before = ZaltAccess::StateOf(t);
    EXPECT_EQ(ExtractValue(t, 8), 0);
    EXPECT_EQ(ExtractValue(t, 0), 0);
    EXPECT_EQ(ZaltAccess::StateOf(t), before);
}

TEST_P(Search, ExtractingEveryKeyKeepsTheTotals) {
    std::vector<int> keys;
    for (int i = 0; i < 60; ++i)
        keys.push_back((i * 37) % 60);
    ZALT& t = Tree(2, keys);
    for (int i = 0; i < 60; ++i) {
        ASSERT_EQ(ExtractValue(t, (i * 11) % 60), 1);
        EXPECT_SOUND(t);
    }
    EXPECT_EQ(ZaltAccess::Store(t).root.cur, 0u);
    EXPECT_EQ(t.NoLevels() + t.NoPages() + t.Card(), 0u);
    const tagStatus st = StatusOf(t);
    EXPECT_EQ(st.inserts, 60u);
    EXPECT_EQ(st.extracts, 60u);
    EXPECT_EQ(t.Min(), nullptr);
    EXPECT_EQ(t.Max(), nullptr);
    EXPECT_EQ(IntKey::live, 0);
}

} // namespace
