// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tree history on its own: random sequences of changes undone one by one give back every
// earlier tree exactly (pages, keys, counters, hit rate) and redone give the last one; a cursor
// tree that filled its heap goes back and forth; a rebuild without room changes nothing; the
// oldest changes go beyond the limit; a locked tree does not move; the saved point; a change
// replayed through a watch.
#include "doc_fixtures.h"
#include "document/history_keys.h"
#include "document/history_text.h"
#include "history/tree_history.h"
#include "nodes/nod_factory.h"
#include "nodes/nod_int.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <random>

namespace {

using history::ChangeKind;
using history::MoveResult;
using history::Origin;
using history::TreeHistory;

const ChangeKind kInsert{TreeOp::insert, Origin::typed};
const ChangeKind kExtract{TreeOp::extract, Origin::typed};
const ChangeKind kDelete{TreeOp::extract, Origin::doubleClick};
const ChangeKind kRandomInsert{TreeOp::insert, Origin::random};
const ChangeKind kRandomExtract{TreeOp::extract, Origin::random};

// Everything of a tree that undo gives back.
struct Picture {
    tagShape shape;
    std::vector<std::uint32_t> keys;
    tagStatus status{};
    double hitRate = 0;
    tagFingerZALT finger{};

    static Picture Of(const ZALT& t) {
        Picture p;
        std::vector<const NodZALT*> keys;
        t.GetShape(p.shape, &keys);
        for (const NodZALT* k : keys)
            p.keys.push_back(static_cast<const CNodInt*>(k)->m_dwValue);
        t.GetStatus(&p.status);
        p.hitRate = t.CacheHitRate();
        t.GetFinger(p.finger);
        return p;
    }
};

// `moved`: the tree has just moved in its history, so its level cursor is on the root.
void ExpectSame(const ZALT& t, const Picture& want, bool moved = true) {
    const Picture got = Picture::Of(t);
    EXPECT_EQ(got.shape.levels, want.shape.levels);
    EXPECT_EQ(got.shape.sizes, want.shape.sizes);
    EXPECT_EQ(got.keys, want.keys);
    EXPECT_EQ(std::memcmp(&got.status, &want.status, sizeof(tagStatus)), 0) << "counters";
    EXPECT_EQ(got.hitRate, want.hitRate);
    EXPECT_EQ(std::memcmp(&got.finger, &want.finger, sizeof(tagFingerZALT)), 0) << "finger";
    EXPECT_TRUE(t.Verify().empty());
    if (moved && t.Card() != 0) {
        EXPECT_EQ(t.CrtLevel(), 1u) << "the level cursor on the root";
    }
}

// Drives a tree and its history the way the document's commands do.
class Driver {
public:
    Driver(ZALT& tree, TreeHistory& history) : t(tree), h(history) {}

    bool Insert(std::uint32_t v) {
        h.Begin(kInsert);
        h.NoteDrawn();
        insertOne(v);
        return h.Commit() != 0;
    }
    bool Extract(std::uint32_t v, ChangeKind kind = kExtract) {
        h.Begin(kind);
        h.NoteDrawn();
        extractOne(v);
        return h.Commit() != 0;
    }
    bool RandomInsert(const std::vector<std::uint32_t>& values) {
        h.Begin(kRandomInsert);
        for (std::uint32_t v : values) {
            h.NoteDrawn();
            if (!insertOne(v) && heapRefused) h.NoteRefused();
        }
        return h.Commit() != 0;
    }
    bool RandomExtract(const std::vector<std::uint32_t>& values) {
        h.Begin(kRandomExtract);
        for (std::uint32_t v : values) {
            h.NoteDrawn();
            extractOne(v);
        }
        return h.Commit() != 0;
    }
    void Search(std::uint32_t v) {
        CNodInt k(v);
        t.Search(k);
    }

    bool heapRefused = false;

private:
    bool insertOne(std::uint32_t v) {
        auto* k = new CNodInt(v);
        heapRefused = false;
        if (t.Insert(k)) {
            h.Note(*k);
            return true;
        }
        CNodInt probe(v);
        tagStatus s{};
        t.GetStatus(&s);
        heapRefused = !t.Search(probe);
        t.SetStatus(&s);
        delete k;
        return false;
    }
    void extractOne(std::uint32_t v) {
        CNodInt k(v);
        if (t.Extract(k)) h.Note(k);
    }

    ZALT& t;
    TreeHistory& h;
};

class History : public ::testing::Test {
protected:
    void TearDown() override {
        trees.clear();
        doc_test::DropUnusedHeaps();
    }
    ZALT& Tree(int type, unsigned ord, unsigned cells = HeapPag::MaxCells) {
        if (type == 0) {
            EXPECT_EQ(HeapPag::PrepareHeap(cells), 1);
        }
        trees.push_back(std::make_unique<ZALT>(ord, type));
        return *trees.back();
    }
    std::vector<std::unique_ptr<ZALT>> trees;
};

struct SequenceCase {
    int type;
    unsigned ord;
    bool words; // keys kept as words, as integer documents keep them, else as copies
};

std::vector<SequenceCase> SequenceCases() {
    std::vector<SequenceCase> cases;
    for (int type : {0, 1})
        for (unsigned ord : {1u, 2u, 5u})
            for (bool words : {true, false})
                cases.push_back({type, ord, words});
    return cases;
}

// The case's tree, empty, with its history keeping keys as the case says.
class Sequences : public History, public ::testing::WithParamInterface<SequenceCase> {
protected:
    void SetUp() override {
        tree = &Tree(GetParam().type, GetParam().ord);
        history.emplace(*tree);
        history->SetKeyWords(GetParam().words ? HistoryWordsFor(NOD_INT) : nullptr);
    }
    void TearDown() override {
        history.reset();
        History::TearDown();
    }

    ZALT* tree = nullptr;
    std::optional<TreeHistory> history;
};

std::string CaseName(const ::testing::TestParamInfo<SequenceCase>& info) {
    return std::string(info.param.type == 0 ? "Cursors" : "Pointers") + "Order" +
           std::to_string(info.param.ord) + (info.param.words ? "Words" : "Copies");
}

class RandomSequences : public Sequences {};

// 200 commands of every kind over keys 1 to 150, so that many inserts meet duplicates and many
// extractions meet absent keys; searches between them move counters and hit rate.
TEST_P(RandomSequences, UndoingEveryChangeGivesBackEveryTreeAndRedoingGivesTheLast) {
    const SequenceCase c = GetParam();
    ZALT& t = *tree;
    TreeHistory& h = *history;
    Driver d(t, h);
    std::mt19937 rng(1000 * c.ord + c.type);
    const auto value = [&] { return std::uint32_t(rng() % 150 + 1); };
    const auto values = [&](unsigned n) {
        std::vector<std::uint32_t> v;
        while (n-- > 0)
            v.push_back(value());
        return v;
    };

    std::vector<Picture> points{Picture::Of(t)};
    for (int op = 0; op < 200; ++op) {
        bool changed = false;
        switch (rng() % 8) {
        case 0:
        case 1:
        case 2:
            changed = d.Insert(value());
            break;
        case 3:
        case 4:
            changed = d.Extract(value(), rng() % 2 ? kExtract : kDelete);
            break;
        case 5:
            changed = d.RandomInsert(values(rng() % 30 + 1));
            break;
        case 6:
            changed = d.RandomExtract(values(rng() % 30 + 1));
            break;
        case 7:
            d.Search(value());
            break;
        }
        if (changed) {
            points.push_back(Picture::Of(t));
        } else {
            points.back() = Picture::Of(t); // the point as the tree leaves it
        }
        ASSERT_EQ(h.Changes() + 1, points.size());
    }
    ASSERT_GT(h.Changes(), TreeHistory::kCheckpointChanges);
    EXPECT_GT(h.Checkpoints(), 1u) << "the rebuild starts from a later checkpoint too";

    for (unsigned p = h.Changes(); p-- > 0;) {
        SCOPED_TRACE(::testing::Message() << "undone to point " << p);
        ASSERT_EQ(h.Undo(), MoveResult::moved);
        ASSERT_EQ(h.Current(), p);
        ExpectSame(t, points[p]);
        if (HasFailure()) return;
    }
    EXPECT_EQ(h.Undo(), MoveResult::refused);
    for (unsigned p = 1; p <= h.Changes(); ++p) {
        SCOPED_TRACE(::testing::Message() << "redone to point " << p);
        ASSERT_EQ(h.Redo(), MoveResult::moved);
        ExpectSame(t, points[p]);
        if (HasFailure()) return;
    }
    // Any point straight from any other.
    for (unsigned p : {37u, h.Changes() - 3, 0u, h.Changes()}) {
        SCOPED_TRACE(::testing::Message() << "moved to point " << p);
        ASSERT_EQ(h.MoveTo(p), MoveResult::moved);
        ExpectSame(t, points[p]);
    }
}

INSTANTIATE_TEST_SUITE_P(, RandomSequences, ::testing::ValuesIn(SequenceCases()), CaseName);

// One command of a recorded sequence, kept so that a twin tree can make the same ones.
struct Command {
    enum What { insert, extract, randomInsert, randomExtract, search } what;
    std::vector<std::uint32_t> values;

    bool MadeBy(Driver& d) const {
        switch (what) {
        case insert:
            return d.Insert(values[0]);
        case extract:
            return d.Extract(values[0]);
        case randomInsert:
            return d.RandomInsert(values);
        case randomExtract:
            return d.RandomExtract(values);
        case search:
            d.Search(values[0]);
        }
        return false;
    }
};

std::vector<Command> RandomCommands(std::mt19937& rng, int count) {
    const auto values = [&](unsigned n) {
        std::vector<std::uint32_t> v;
        while (n-- > 0)
            v.push_back(std::uint32_t(rng() % 150 + 1));
        return v;
    };
    std::vector<Command> commands;
    for (int i = 0; i < count; ++i) {
        switch (rng() % 6) {
        case 0:
        case 1:
            commands.push_back({Command::insert, values(1)});
            break;
        case 2:
            commands.push_back({Command::extract, values(1)});
            break;
        case 3:
            commands.push_back({Command::randomInsert, values(rng() % 20 + 1)});
            break;
        case 4:
            commands.push_back({Command::randomExtract, values(rng() % 20 + 1)});
            break;
        default:
            commands.push_back({Command::search, values(1)});
        }
    }
    return commands;
}

// Searches for every value the commands use, absent ones too, and then for the last value
// inserted: after them the counters and the hit rate tell every finger hit from a root hit.
void SearchAround(Driver& d, std::uint32_t lastInserted) {
    for (std::uint32_t v = 0; v <= 151; ++v)
        d.Search(v);
    d.Search(lastInserted);
}

class FingerSequences : public Sequences {};

// Each point is held against a twin: a fresh tree that made the commands the tree had made when it
// was last at that point, and the searches made there since. Both then search alike, and must
// count alike: the finger came back with the pages.
TEST_P(FingerSequences, SearchesAfterAMoveCountAsTheyDidAtThatPoint) {
    const SequenceCase c = GetParam();
    Driver d(*tree, *history);
    std::mt19937 rng(77 * c.ord + c.type);
    const std::vector<Command> commands = RandomCommands(rng, 150);
    std::vector<std::size_t> madeAt{0}; // per point: the commands made when the tree left it
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (commands[i].MadeBy(d))
            madeAt.push_back(i + 1);
        else
            madeAt.back() = i + 1;
    }
    ASSERT_EQ(madeAt.size(), history->Changes() + 1);
    std::vector<unsigned> searchedAround(madeAt.size(), 0); // SearchAround calls made at a point

    const auto expectLikeTwin = [&](unsigned p) {
        SCOPED_TRACE(::testing::Message() << "point " << p);
        ZALT& twin = Tree(c.type, c.ord);
        TreeHistory twinHistory(twin);
        Driver twinDriver(twin, twinHistory);
        std::uint32_t last = 0;
        for (std::size_t i = 0; i < madeAt[p]; ++i) {
            commands[i].MadeBy(twinDriver);
            if (commands[i].what == Command::insert || commands[i].what == Command::randomInsert)
                last = commands[i].values.back();
        }
        for (unsigned n = 0; n < searchedAround[p]; ++n)
            SearchAround(twinDriver, last);
        ExpectSame(*tree, Picture::Of(twin));
        SearchAround(d, last);
        SearchAround(twinDriver, last);
        ++searchedAround[p];
        ExpectSame(*tree, Picture::Of(twin), false);
        trees.pop_back();
    };
    for (unsigned p = history->Changes(); p-- > 0;) {
        ASSERT_EQ(history->Undo(), MoveResult::moved);
        expectLikeTwin(p);
        if (HasFailure()) return;
    }
    const unsigned newest = history->Changes();
    for (unsigned p : {newest, 5u, newest / 2, 5u}) {
        ASSERT_EQ(history->MoveTo(p), MoveResult::moved);
        expectLikeTwin(p);
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(, FingerSequences, ::testing::ValuesIn(SequenceCases()), CaseName);

TEST_F(History, ACursorTreeThatFilledItsHeapUndoesAndRedoes) {
    ZALT& t = Tree(0, 1, 120);
    TreeHistory h(t);
    Driver d(t, h);
    std::vector<Picture> points{Picture::Of(t)};
    // Single keys until the heap refuses one, then a random run that finds no room at all.
    for (std::uint32_t v = 1; d.Insert(v * 7 % 101 + 1); ++v)
        points.push_back(Picture::Of(t));
    ASSERT_TRUE(d.heapRefused);
    ASSERT_LE(t.HeapRoom(), 2u);
    const Picture full = Picture::Of(t);
    for (unsigned p = h.Changes(); p-- > h.Changes() - 5;) {
        ASSERT_EQ(h.Undo(), MoveResult::moved);
        ExpectSame(t, points[p]);
    }
    ASSERT_EQ(h.MoveTo(h.Changes()), MoveResult::moved);
    ExpectSame(t, full);
    EXPECT_LE(t.HeapRoom(), 2u);
    ASSERT_EQ(h.MoveTo(0), MoveResult::moved);
    EXPECT_EQ(t.Card(), 0u);
    ASSERT_EQ(h.MoveTo(h.Changes()), MoveResult::moved);
    ExpectSame(t, full);
}

TEST_F(History, WithoutRoomForAStateOnTheWayNothingChanges) {
    ZALT& a = Tree(0, 1, 200);
    ZALT b(1, 0); // in the same heap
    TreeHistory h(a);
    Driver d(a, h);
    std::vector<std::uint32_t> many;
    for (std::uint32_t v = 1; v <= 60; ++v)
        many.push_back(v);
    ASSERT_TRUE(d.RandomInsert(many));
    ASSERT_TRUE(d.RandomExtract(std::vector<std::uint32_t>(many.begin(), many.begin() + 55)));
    // The cells a gave back go to b.
    for (std::uint32_t v = 1; a.HeapRoom() > 0; ++v) {
        auto* k = new CNodInt(v);
        if (!b.Insert(k)) {
            delete k;
            break;
        }
    }
    const Picture was = Picture::Of(a);
    EXPECT_EQ(h.Undo(), MoveResult::noRoom);
    EXPECT_EQ(h.Current(), 2u);
    ExpectSame(a, was, false);
    // Once b is gone the room is there again.
    b.Void();
    EXPECT_EQ(h.Undo(), MoveResult::moved);
    EXPECT_EQ(a.Card(), 60u);
}

// A key whose copies fail once `failing` is set, as when memory runs out.
class FailingKey : public CNodInt {
public:
    explicit FailingKey(std::uint32_t v) : CNodInt(v) {}
    FailingKey* Clone() const override { return failing ? nullptr : new FailingKey(m_dwValue); }
    static inline bool failing = false;
};

TEST_F(History, WithoutMemoryForTheRebuildNothingChangesAndTheRecordingStartsAnew) {
    for (int type : {0, 1}) {
        SCOPED_TRACE(type == 0 ? "Cursors" : "Pointers");
        ZALT& t = Tree(type, 2);
        TreeHistory h(t);
        for (std::uint32_t v = 1; v <= 12; ++v) {
            h.Begin(kInsert);
            auto* k = new FailingKey(v);
            ASSERT_TRUE(t.Insert(k));
            h.Note(*k);
            ASSERT_TRUE(h.Commit());
        }
        const Picture was = Picture::Of(t);
        FailingKey::failing = true;
        EXPECT_EQ(h.Undo(), MoveResult::noMemory);
        EXPECT_EQ(h.Current(), 12u);
        ExpectSame(t, was, false);
        // A change whose key cannot be kept cannot be replayed: the history starts from the tree.
        h.Begin(kExtract);
        FailingKey probe(4);
        ASSERT_TRUE(t.Extract(probe));
        h.Note(probe);
        EXPECT_EQ(h.Commit(), 0);
        EXPECT_EQ(h.Changes(), 0u);
        FailingKey::failing = false;
        ASSERT_TRUE(Driver(t, h).Insert(4));
        ASSERT_EQ(h.Undo(), MoveResult::moved);
        EXPECT_EQ(t.Card(), 11u);
    }
}

TEST_F(History, BeyondTheLimitTheOldestChangesGoAndThePointsLeftStayExact) {
    ZALT& t = Tree(1, 2);
    TreeHistory h(t);
    h.SetKeyWords(HistoryWordsFor(NOD_INT));
    Driver d(t, h);
    std::vector<Picture> points{Picture::Of(t)};
    for (std::uint32_t v = 1; v <= 1250; ++v) {
        if (v % 3 == 0)
            ASSERT_TRUE(d.Extract((v - 1) * 7919 % 5003));
        else
            ASSERT_TRUE(d.Insert(v * 7919 % 5003));
        points.push_back(Picture::Of(t));
    }
    EXPECT_GE(h.Changes(), TreeHistory::kDefaultLimit);
    EXPECT_LT(h.Changes(), TreeHistory::kDefaultLimit + TreeHistory::kCheckpointChanges);
    const unsigned first = unsigned(points.size()) - 1 - h.Changes();
    ASSERT_EQ(h.MoveTo(0), MoveResult::moved);
    ExpectSame(t, points[first]);
    ASSERT_EQ(h.MoveTo(h.Changes() / 2), MoveResult::moved);
    ExpectSame(t, points[first + h.Changes() / 2]);
    // The limit is never below its minimum.
    h.SetLimit(5);
    EXPECT_EQ(h.Limit(), TreeHistory::kMinLimit);
}

TEST_F(History, ALockedTreeDoesNotMoveAndANewChangeDropsTheRedoneOnes) {
    ZALT& t = Tree(1, 1);
    TreeHistory h(t);
    Driver d(t, h);
    for (std::uint32_t v : {5, 3, 8, 1})
        ASSERT_TRUE(d.Insert(v));
    h.MarkSaved();
    ASSERT_EQ(h.Undo(), MoveResult::moved);
    EXPECT_FALSE(h.AtSaved());
    t.Lock();
    const Picture was = Picture::Of(t);
    EXPECT_EQ(h.Undo(), MoveResult::refused);
    EXPECT_EQ(h.Redo(), MoveResult::refused);
    ExpectSame(t, was, false);
    t.Unlock();
    ASSERT_EQ(h.Redo(), MoveResult::moved);
    EXPECT_TRUE(h.AtSaved());
    ASSERT_EQ(h.MoveTo(2), MoveResult::moved);
    // Nothing changed is no change; a change drops the changes that could be redone, and the saved
    // point with them.
    EXPECT_FALSE(d.Insert(5));
    EXPECT_EQ(h.Changes(), 4u);
    ASSERT_TRUE(d.Insert(9));
    EXPECT_EQ(h.Changes(), 3u);
    EXPECT_FALSE(h.CanRedo());
    EXPECT_EQ(h.Saved(), -1);
}

// A run of more keys than a checkpoint waits for puts a checkpoint right after it, so a move to
// that point would lay it out without making the change; its replay still makes it, and only
// it, through the watch, and leaves the tree and the history as they were.
TEST_F(History, ReplayingAChangeWatchesOnlyItsOwnCallsAndGivesTheTreeBack) {
    ZALT& t = Tree(0, 2);
    TreeHistory h(t);
    h.SetKeyWords(HistoryWordsFor(NOD_INT));
    Driver d(t, h);
    ASSERT_TRUE(d.Insert(1));
    std::vector<std::uint32_t> run;
    for (std::uint32_t v = 0; v < 1100; ++v)
        run.push_back(2 + (v * 7919u) % 5000u);
    ASSERT_TRUE(d.RandomInsert(run));
    ASSERT_EQ(h.Checkpoints(), 2u) << "a checkpoint at the point after the run";
    ASSERT_TRUE(d.Extract(run[10]));
    d.Search(run[20]);
    ASSERT_TRUE(t.RootLevel() && t.NextLevel() && t.NextPage() && t.NextPage());
    const unsigned level = t.CrtLevel();
    const Picture was = Picture::Of(t);

    std::vector<std::uint32_t> watched;
    unsigned cardAtFirst = 0;
    const history::ChangeWatch watch = [&](ChangeKind kind, const NodZALT& key) {
        EXPECT_EQ(kind, kRandomInsert);
        if (watched.empty()) cardAtFirst = t.Card();
        watched.push_back(static_cast<const CNodInt&>(key).m_dwValue);
        return std::shared_ptr<void>();
    };
    ASSERT_EQ(h.ReplayChange(1, watch), MoveResult::moved);
    EXPECT_EQ(watched, run);
    EXPECT_EQ(cardAtFirst, 1u) << "the tree of the point before the change";
    ExpectSame(t, was, false);
    EXPECT_EQ(t.CrtLevel(), level);
    EXPECT_EQ(h.Current(), 3u);
    EXPECT_EQ(h.Changes(), 3u);

    // A locked tree refuses, and nothing is watched.
    watched.clear();
    t.Lock();
    EXPECT_EQ(h.ReplayChange(1, watch), MoveResult::refused);
    EXPECT_TRUE(watched.empty());
    t.Unlock();
    EXPECT_EQ(h.ReplayChange(3, watch), MoveResult::refused) << "no such change";
}

TEST_F(History, KeysChangedOutsideTheHistoryStartItAnew) {
    ZALT& t = Tree(1, 2);
    TreeHistory h(t);
    Driver d(t, h);
    for (std::uint32_t v : {5, 3, 8})
        ASSERT_TRUE(d.Insert(v));
    ASSERT_TRUE(t.Insert(new CNodInt(9))); // as when a run could not give back every key
    EXPECT_EQ(h.Undo(), MoveResult::refused);
    EXPECT_EQ(h.Changes(), 0u);
    EXPECT_EQ(t.Card(), 4u);
    ASSERT_TRUE(d.Insert(1));
    ASSERT_EQ(h.Undo(), MoveResult::moved);
    EXPECT_EQ(t.Card(), 4u);
}

TEST_F(History, LinesNameWhatEachChangeDid) {
    ZALT& t = Tree(1, 1);
    TreeHistory h(t);
    Driver d(t, h);
    ASSERT_TRUE(d.Insert(42));
    ASSERT_TRUE(d.Insert(17));
    ASSERT_TRUE(d.Insert(50)); // order 1: the root splits
    ASSERT_TRUE(d.RandomInsert({3, 17, 9, 42, 11}));
    ASSERT_TRUE(d.Extract(17, kDelete));
    const auto line = [&](unsigned i) {
        return history::ChangeLine(h.ChangeAt(i), h.PointAt(i), h.PointAt(i + 1));
    };
    EXPECT_EQ(line(0), "Insert 42");
    EXPECT_EQ(line(2), "Insert 50: split, root grew");
    EXPECT_TRUE(line(3).startsWith("Random Insert: 5 keys drawn, 3 inserted: 3, 9, 11, 2 duplicates"))
        << line(3).toStdString();
    EXPECT_TRUE(line(4).startsWith("Delete 17")) << line(4).toStdString();
    EXPECT_EQ(history::ChangeTitle(h.ChangeAt(3)), "Random Insert of 5 keys");
    EXPECT_EQ(history::ChangeTitle(h.ChangeAt(4)), "Delete 17");
    const history::Figures& last = h.PointAt(5);
    EXPECT_EQ(last.keys, 5u);
    EXPECT_EQ(history::FiguresText(last),
              QString("keys 5, pages %1, levels %2").arg(last.pages).arg(last.levels));
}

} // namespace
