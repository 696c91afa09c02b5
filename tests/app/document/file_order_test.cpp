// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading a tree section gives the tree its records' insertions in file order build: the same
// pages, keys, counters, finger and hit rate, so that searches and insertions after it count as
// they would. Checked for the replay on ranks (document/file_order.h) at every order and in both
// stores, and for the reader where it lays the tree out at once, with the files it leaves to
// insertion one by one (equal keys, a heap too small for the file order).
#include "doc_fixtures.h"
#include "document/file_order.h"
#include "nodes/nod_factory.h"
#include "nodes/nod_int.h"
#include "platform/archive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <random>

using namespace doc_test;

namespace {

enum class Pattern { random, fileOrder, ascending, descending };

std::uint32_t ValueOf(const NodZALT* key) {
    return static_cast<const CNodInt*>(key)->m_dwValue;
}

// Everything reading must give back.
struct Facts {
    tagShape shape;
    std::vector<std::uint32_t> keys;
    tagStatus status{};
    tagFingerZALT finger{};
    double hitRate = 0;
};

Facts FactsOf(const ZALT& tree) {
    Facts f;
    std::vector<const NodZALT*> keys;
    tree.GetShape(f.shape, &keys);
    for (const NodZALT* key : keys)
        f.keys.push_back(ValueOf(key));
    tree.GetStatus(&f.status);
    tree.GetFinger(f.finger);
    f.hitRate = tree.CacheHitRate();
    return f;
}

void ExpectSame(const Facts& a, const Facts& b, const std::string& what) {
    EXPECT_EQ(a.shape.levels, b.shape.levels) << what;
    EXPECT_EQ(a.shape.sizes, b.shape.sizes) << what << ": pages";
    EXPECT_EQ(a.keys, b.keys) << what << ": keys";
    EXPECT_EQ(std::memcmp(&a.status, &b.status, sizeof a.status), 0) << what << ": counters";
    EXPECT_EQ(std::memcmp(&a.finger, &b.finger, sizeof a.finger), 0) << what << ": finger";
    EXPECT_EQ(a.hitRate, b.hitRate) << what << ": hit rate";
}

void Insert(ZALT& tree, const std::vector<std::uint32_t>& values) {
    for (std::uint32_t v : values) {
        auto* key = new CNodInt(v);
        if (!tree.Insert(key)) delete key;
    }
}

// The same facts, then again after the same searches (the last key inserted, which the finger
// finds, every fifth key, keys not there) and insertions of new keys on both trees.
void ExpectSameInUse(ZALT& reference, ZALT& read, const std::string& what) {
    ExpectSame(FactsOf(reference), FactsOf(read), what);
    const std::vector<std::uint32_t> keys = FactsOf(reference).keys;
    std::vector<std::uint32_t> probes;
    for (std::size_t i = 0; i < keys.size(); i += 5)
        probes.push_back(keys[i]);
    probes.push_back(keys.empty() ? 0 : keys.back() + 1);
    for (ZALT* tree : {&reference, &read}) {
        for (std::uint32_t v : probes) {
            CNodInt probe(v);
            tree->Search(probe);
        }
        Insert(*tree, {1, 2, 5, 1000000007u});
    }
    ExpectSame(FactsOf(reference), FactsOf(read), what + ", after searches and insertions");
}

// Keys 3, 6, 9, ... in the order `pattern` gives: as drawn, as a tree's file lists them (the
// tree made of them in a random order, written out), or sorted either way.
std::vector<std::uint32_t> Sequence(Pattern pattern, unsigned order, unsigned n) {
    std::vector<std::uint32_t> values(n);
    for (unsigned i = 0; i < n; ++i)
        values[i] = 3 * (i + 1);
    std::mt19937 random(n + order);
    if (pattern == Pattern::descending) std::reverse(values.begin(), values.end());
    if (pattern == Pattern::random || pattern == Pattern::fileOrder)
        std::shuffle(values.begin(), values.end(), random);
    if (pattern != Pattern::fileOrder) return values;
    CKorvelTree tree;
    tree.SettleToBe(order, kPointers);
    tree.m_nNodType = NOD_INT;
    Insert(tree, values);
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        tree.Serialize(ar);
    }
    const auto* words = reinterpret_cast<const std::uint32_t*>(bytes.constData());
    return std::vector<std::uint32_t>(words + 3, words + 3 + n); // after order, type and N
}

// A cursor tree's heap: room for both trees of a case.
void PrepareRoom(int type) {
    if (type == kCursors) {
        ASSERT_TRUE(HeapPag::PrepareHeap(HeapPag::MaxCells));
    }
}

class FileOrder : public ::testing::Test {
protected:
    void SetUp() override { DropUnusedHeaps(); }
    void TearDown() override { DropUnusedHeaps(); }
};

struct ReplayCase {
    unsigned order;
    int type;
    Pattern pattern;
    unsigned keys;

    std::string Name() const {
        const char* patterns[] = {"random", "file order", "ascending", "descending"};
        return "order " + std::to_string(order) +
               (type == kCursors ? " cursors, " : " pointers, ") + std::to_string(keys) + " keys " +
               patterns[int(pattern)];
    }
};

TEST_F(FileOrder, TheReplayOnRanksGivesTheTreeTheInsertionsBuild) {
    const std::vector<ReplayCase> cases = {
        {1, kPointers, Pattern::random, 3000},
        {1, kCursors, Pattern::random, 3000},
        {1, kPointers, Pattern::fileOrder, 3000},
        {1, kCursors, Pattern::fileOrder, 3000},
        {1, kPointers, Pattern::ascending, 3000},
        {1, kCursors, Pattern::descending, 3000},
        {2, kPointers, Pattern::random, 3000},
        {2, kCursors, Pattern::random, 3000},
        {2, kCursors, Pattern::fileOrder, 3000},
        {2, kCursors, Pattern::ascending, 3000},
        {3, kCursors, Pattern::random, 3000},
        {16, kPointers, Pattern::random, 5000},
        {16, kCursors, Pattern::random, 5000},
        {16, kPointers, Pattern::fileOrder, 5000},
        {16, kCursors, Pattern::fileOrder, 5000},
        {16, kCursors, Pattern::descending, 5000},
        {99999, kPointers, Pattern::random, 3000},
        {99999, kCursors, Pattern::random, 3000},
        {99999, kPointers, Pattern::ascending, 250000},
        {1, kPointers, Pattern::random, 1},
        {1, kCursors, Pattern::random, 2},
        {1, kPointers, Pattern::random, 0},
    };
    for (const ReplayCase& c : cases) {
        const std::string what = c.Name();
        const std::vector<std::uint32_t> values = Sequence(c.pattern, c.order, c.keys);
        PrepareRoom(c.type);
        ZALT reference(c.order, c.type);
        Insert(reference, values);
        ASSERT_EQ(reference.Card(), c.keys) << what;

        std::vector<std::uint32_t> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        std::vector<std::uint32_t> ranks(values.size());
        std::vector<NodZALT*> ascending;
        for (std::size_t i = 0; i < values.size(); ++i)
            ranks[i] = std::uint32_t(std::lower_bound(sorted.begin(), sorted.end(), values[i]) -
                                     sorted.begin());
        for (std::uint32_t v : sorted)
            ascending.push_back(new CNodInt(v));
        const file_order::Built built = file_order::Replay(ranks, c.order, c.type);
        ZALT laid(c.order, c.type);
        ASSERT_TRUE(laid.Rebuild(built.shape, ascending.data(), unsigned(ascending.size())))
            << what;
        laid.SetStatus(&built.status);
        laid.SetFinger(built.finger);
        ExpectSameInUse(reference, laid, what);
        EXPECT_TRUE(laid.Verify().empty()) << what;
    }
}

// A tree section of order `order` and type `type` listing `records` (N: `count`).
QByteArray Section(unsigned order, int type, std::uint32_t count,
                   const std::vector<std::uint32_t>& records) {
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    ar << std::uint32_t(order) << std::uint32_t(type) << count;
    for (std::uint32_t v : records) {
        CNodInt key(v);
        key.Serialize(ar);
    }
    return bytes;
}

std::unique_ptr<CKorvelTree> ReadSection(QByteArray bytes) {
    auto tree = std::make_unique<CKorvelTree>();
    tree->m_nNodType = NOD_INT;
    CArchive ar(&bytes, CArchive::load);
    tree->Serialize(ar);
    return tree;
}

TEST_F(FileOrder, AReadTreeIsTheTreeOfItsRecordsInsertedInFileOrder) {
    const std::vector<ReplayCase> cases = {
        // Laid out at once.
        {512, kPointers, Pattern::fileOrder, 4000},
        {99999, kPointers, Pattern::random, 5000},
        {4, kCursors, Pattern::fileOrder, 3000},
        {16, kCursors, Pattern::random, 3000},
        {1000, kCursors, Pattern::fileOrder, 3000},
        // Inserted one by one.
        {1, kPointers, Pattern::fileOrder, 3000},
        {16, kPointers, Pattern::fileOrder, 3000},
        {2, kCursors, Pattern::fileOrder, 3000},
    };
    for (const ReplayCase& c : cases) {
        const std::string what = c.Name();
        // Equal keys too: the first of them counts, and N is reached past the records' end.
        std::vector<std::uint32_t> records = Sequence(c.pattern, c.order, c.keys);
        for (bool repeated : {false, true}) {
            if (repeated) records.insert(records.begin() + 7, records[3]);
            PrepareRoom(c.type);
            ZALT reference(c.order, c.type);
            Insert(reference, records);
            const std::unique_ptr<CKorvelTree> read =
                ReadSection(Section(c.order, c.type, c.keys, records));
            ASSERT_EQ(read->LastReadStatus(), CKorvelTree::readComplete) << what;
            ExpectSameInUse(reference, *read, what + (repeated ? ", a key repeated" : ""));
        }
    }
}

TEST_F(FileOrder, ACursorTreeWhoseFileOrderOverflowsItsHeapIsBuiltAscending) {
    // Order 4 in 5461 cells: 4 800 keys in a random order take about 5 600 cells, in ascending
    // order about 5 400.
    const std::vector<std::uint32_t> records = Sequence(Pattern::random, 4, 4800);
    ASSERT_TRUE(HeapPag::PrepareHeap(HeapPag::DefaultCells));
    std::unique_ptr<CKorvelTree> read = ReadSection(Section(4, kCursors, 4800, records));
    ASSERT_EQ(read->LastReadStatus(), CKorvelTree::readComplete);
    std::vector<std::uint32_t> sorted = records;
    std::sort(sorted.begin(), sorted.end());
    const Facts facts = FactsOf(*read);
    EXPECT_EQ(facts.keys, sorted);
    EXPECT_GT(facts.status.inserts, 4800u) << "file order first, until the heap was full";
    read.reset();
    ASSERT_TRUE(HeapPag::PrepareHeap(HeapPag::MaxCells));
    ZALT ascending(4, kCursors);
    Insert(ascending, sorted);
    EXPECT_EQ(facts.shape.sizes, FactsOf(ascending).shape.sizes);
}

} // namespace
