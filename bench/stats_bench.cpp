// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One statistics run (one repetition of the extract, insert and search passes) over trees of
// 5 000 keys, on the worker thread as the Statistic dialog starts it: thread start, the passes,
// and the join, in wall-clock time. The counters give the run's own per-pass times (g_usage, ms).
#include "int_key.h"
#include "stats/worker/benchmark_worker.h"
#include "platform/run_flags.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kKeys = 5000;

struct Exercised {
    Exercised(unsigned order, int type) : tree(order, type) {
        // Keys in a scattered order, as a user's random runs leave them.
        for (int i = 0; i < kKeys; ++i) {
            const int v = (i * 7919) % kKeys + 1;
            tree.Insert(new IntKey(v));
        }
        for (int v = 1; v <= kKeys; ++v)
            shadows.push_back(std::make_unique<IntKey>(v));
    }
    CRunTarget Target() {
        CRunTarget target{&tree, {}};
        for (auto& s : shadows)
            target.shadows.push_back({s.get(), &s->bInTree});
        return target;
    }
    ZALT tree;
    std::vector<std::unique_ptr<IntKey>> shadows;
};

class NoSink : public RunSink {
public:
    void OnProgress() override {}
    void OnRunEnded() override {}
};

// Arguments: which trees (0 cursors, 1 pointers, 2 both), and their order.
void BM_StatisticRun(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    const unsigned order = static_cast<unsigned>(state.range(1));
    HeapPag::PrepareHeap(HeapPag::MaxCells); // room for 5 000 keys of any order
    std::vector<std::unique_ptr<Exercised>> trees;
    if (which != 1) trees.push_back(std::make_unique<Exercised>(order, 0));
    if (which != 0) trees.push_back(std::make_unique<Exercised>(order, 1));
    std::vector<CRunTarget> targets;
    for (auto& t : trees)
        targets.push_back(t->Target());

    NoSink sink;
    BenchmarkWorker worker(sink);
    std::int64_t usage[2][3] = {};
    for (auto _ : state) {
        std::string error;
        if (!worker.Start(targets, 1, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        worker.Join();
        g_bRestorePending = 0; // every key is back in: nothing to restore
        for (int k = 0; k < 2; ++k)
            for (int op = 0; op < 3; ++op)
                usage[k][op] += g_usage[k][op];
    }
    const double runs = static_cast<double>(state.iterations());
    const char* names[2] = {"cursors", "pointers"};
    const char* ops[3] = {"_insert_ms", "_extract_ms", "_search_ms"};
    for (int k = 0; k < 2; ++k) {
        const bool present = k == 0 ? which != 1 : which != 0;
        for (int op = 0; present && op < 3; ++op)
            state.counters[std::string(names[k]) + ops[op]] =
                static_cast<double>(usage[k][op]) / runs;
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(trees.size()) * kKeys *
                            3);
}

BENCHMARK(BM_StatisticRun)
    ->ArgNames({"trees", "order"})
    ->ArgsProduct({{0, 1, 2}, {2, 16}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

struct HeapTableSetUp {
    HeapTableSetUp() { HeapTable = new HeapPag*[HeapPag::MaxHeaps](); }
} heapTableSetUp;

} // namespace

BENCHMARK_MAIN();
