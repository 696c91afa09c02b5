// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history of a tree of 32 000 integer keys, made of 1 000 changes: 64 random runs of 500 keys
// and 936 single inserts and extracts, its keys kept as words or as copies. Counters: the memory
// the history holds (allocator bytes freed when it goes, so every key copy, checkpoint and point
// counts), the key copies and checkpoints it keeps, and the tree's own memory to compare. Timed:
// one Undo followed by one Redo of a single change at the end of the history, each a rebuild from
// a checkpoint; and, to set against it, the finger's part of a move: reading it (as a move does
// for the point it leaves) and setting it (for the point it arrives at).
//
// UndoRedoAgainstFloor sets the same undo and redo against the least any move costs: the tree's
// shape and keys read, every key copied and the copies laid into that shape (the tree's keys
// handed back and destroyed), once per move. Counters: move_us (undo and redo, per move),
// floor_us, move_per_floor.
#include "document/history_keys.h"
#include "history/tree_history.h"
#include "nodes/nod_int.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <malloc.h>
#include <memory>

namespace {

constexpr std::uint32_t kKeys = 32000;
constexpr unsigned kRuns = 64;  // random runs of kKeys / kRuns keys each
constexpr unsigned kChanges = 1000;

std::size_t Allocated() {
    return mallinfo2().uordblks;
}

// A key that is not in the tree yet: the values are spread by a multiplier prime to the range.
std::uint32_t Value(std::uint32_t i) {
    return (i * 7919u) % 1000003u + 1;
}

struct Recorded {
    Recorded(unsigned order, bool words) : tree(order, 1), words(words) {
        const std::size_t empty = Allocated();
        record();
        const std::size_t withHistory = Allocated();
        history.reset(); // the history goes: what it held was its memory
        historyBytes = withHistory - Allocated();
        treeBytes = Allocated() - empty;
        // The same changes again, for the undo and redo timed.
        tree.Void();
        record();
        keysHeld = history->KeyCount();
        checkpoints = history->Checkpoints();
    }

    void record() {
        history = std::make_unique<history::TreeHistory>(tree);
        history->SetKeyWords(words ? HistoryWordsFor(0) : nullptr);
        history->Restart();
        std::uint32_t next = 0;
        for (unsigned run = 0; run < kRuns; ++run) {
            history->Begin({TreeOp::insert, history::Origin::random});
            for (std::uint32_t k = 0; k < kKeys / kRuns; ++k)
                insert(Value(next++));
            history->Commit();
        }
        for (unsigned change = kRuns; change < kChanges; ++change) {
            history->Begin({change % 2 ? TreeOp::extract : TreeOp::insert, history::Origin::typed});
            if (change % 2) {
                CNodInt key(Value(change));
                if (tree.Extract(key)) history->Note(key);
            } else {
                insert(Value(next++));
            }
            history->Commit();
        }
    }

    void insert(std::uint32_t v) {
        history->NoteDrawn();
        auto* key = new CNodInt(v);
        if (tree.Insert(key)) history->Note(*key);
        else delete key;
    }

    ZALT tree;
    bool words;
    std::unique_ptr<history::TreeHistory> history;
    std::size_t historyBytes = 0;
    std::size_t treeBytes = 0;
    std::size_t keysHeld = 0;
    unsigned checkpoints = 0;
};

void BM_UndoRedoAt32000Keys(benchmark::State& state) {
    Recorded r(unsigned(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        if (r.history->Undo() != history::MoveResult::moved) state.SkipWithError("undo refused");
        if (r.history->Redo() != history::MoveResult::moved) state.SkipWithError("redo refused");
    }
    state.counters["keys"] = r.tree.Card();
    state.counters["changes"] = r.history->Changes();
    state.counters["history_KiB"] = double(r.historyBytes) / 1024.0;
    state.counters["history_B_per_key"] = double(r.historyBytes) / r.tree.Card();
    state.counters["tree_KiB"] = double(r.treeBytes) / 1024.0;
    state.counters["key_copies"] = double(r.keysHeld);
    state.counters["checkpoints"] = r.checkpoints;
}
// Arguments: the order; 1 when the keys are kept as words (as documents of integers keep them),
// 0 as copies (as documents of images keep them).
BENCHMARK(BM_UndoRedoAt32000Keys)
    ->ArgsProduct({{1, 2, 5}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The floor of a move: the shape and keys read, copied and laid out again.
bool LayOutCopies(ZALT& tree) {
    tagShape shape;
    std::vector<const NodZALT*> keys;
    if (!tree.GetShape(shape, &keys)) return false;
    std::vector<NodZALT*> copies;
    copies.reserve(keys.size());
    for (const NodZALT* key : keys)
        copies.push_back(key->Clone());
    std::vector<NodZALT*> old;
    const bool laid = tree.Rebuild(shape, copies.data(), unsigned(copies.size()), &old) != 0;
    for (NodZALT* key : laid ? old : copies)
        delete key;
    return laid;
}

void BM_UndoRedoAgainstFloor(benchmark::State& state) {
    Recorded r(unsigned(state.range(0)), state.range(1) != 0);
    double moves = 0;
    double floors = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        if (r.history->Undo() != history::MoveResult::moved) state.SkipWithError("undo refused");
        if (r.history->Redo() != history::MoveResult::moved) state.SkipWithError("redo refused");
        const double move = SecondsSince(start);
        start = Clock::now();
        const tagFingerZALT finger = r.history->PointAt(r.history->Current()).finger;
        if (!LayOutCopies(r.tree) || !LayOutCopies(r.tree)) state.SkipWithError("no layout");
        const double floor = SecondsSince(start);
        r.tree.SetFinger(finger); // as the move left it
        moves += move;
        floors += floor;
        state.SetIterationTime(move + floor);
    }
    const double n = double(state.iterations());
    state.counters["move_us"] = moves / n / 2 * 1e6;
    state.counters["floor_us"] = floors / n / 2 * 1e6;
    state.counters["move_per_floor"] = moves / floors;
}
// Arguments as for UndoRedoAt32000Keys.
BENCHMARK(BM_UndoRedoAgainstFloor)
    ->ArgsProduct({{1, 2, 5}, {1, 0}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_FingerReadAndSetAt32000Keys(benchmark::State& state) {
    Recorded r(unsigned(state.range(0)), true);
    tagFingerZALT finger;
    for (auto _ : state) {
        if (!r.tree.GetFinger(finger) || !r.tree.SetFinger(finger))
            state.SkipWithError("no finger");
    }
    state.counters["finger_page"] = finger.keyPage;
}
BENCHMARK(BM_FingerReadAndSetAt32000Keys)->Arg(1)->Arg(2)->Arg(5)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
