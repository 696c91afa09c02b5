// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What recording costs: insertion, search and extraction of random integer keys with no step
// receiver (the default), with a receiver that only counts the steps, and with one that also
// reads every page each step names, as a receiver keeping a picture of the tree does.
//
// Names: <Op>/<Store>/<Receiver>, Store "Pointers" or "Cursors", Receiver "None", "Counting" or
// "Reading"; order 2, 10^4 keys, every key once per iteration. Recorded against unrecorded is
// "Counting" (or "Reading") over "None" of the same operation and store, taken in one run with
// interleaved repetitions. Compare "None" with engine_bench's figures of an engine without the
// receiver to see that an unwatched tree pays nothing measurable.
#include "int_key.h"
#include "zalt.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

class CountingSink : public StepSinkZALT {
public:
    void OnStepZALT(const ZALT&, const tagStepZALT& step) override { steps += step.kind >= 0; }
    long steps = 0;
};

// Counts the steps and reads the pages each one names (gone pages read as nothing).
class ReadingSink final : public CountingSink {
public:
    void OnStepZALT(const ZALT& tree, const tagStepZALT& step) override {
        CountingSink::OnStepZALT(tree, step);
        for (const std::uintptr_t id : {step.page, step.other, step.parent})
            if (id != 0) pages += tree.ReadStepPage(id, page);
    }
    long pages = 0;
    tagStepPageZALT page; // kept for its room, as a receiver keeping pages would
};

enum class Receiver { None, Counting, Reading };

constexpr unsigned Order = 2;
constexpr int Keys = 10000;

std::vector<int> RandomKeys(unsigned seed) {
    std::vector<int> v(Keys);
    std::iota(v.begin(), v.end(), 0);
    std::mt19937 rng(seed);
    std::shuffle(v.begin(), v.end(), rng);
    return v;
}

// Cursor trees need a current heap; it goes with the last tree that used it.
void PrepareHeap() {
    static HeapPag* table[HeapPag::MaxHeaps] = {};
    if (HeapTable == nullptr) HeapTable = table;
    if (HeapPag::CurrentHeap() == HeapPag::NoHeap) HeapPag::PrepareHeap(HeapPag::MaxCells);
}

enum class Op { Insert, Search, Extract };

void Run(benchmark::State& state, Op op, int type, Receiver receiver) {
    const std::vector<int> values = RandomKeys(13);
    const std::vector<int> order = RandomKeys(31);
    std::vector<IntKey> probes(order.begin(), order.end());
    CountingSink counting;
    ReadingSink reading;
    CountingSink* sink = receiver == Receiver::Reading    ? &reading
                         : receiver == Receiver::Counting ? &counting
                                                          : nullptr;
    for (auto _ : state) {
        state.PauseTiming();
        PrepareHeap();
        auto tree = std::make_unique<ZALT>(Order, type);
        if (sink != nullptr) tree->SetStepSink(sink);
        if (op != Op::Insert)
            for (int v : values)
                tree->Insert(new IntKey(v));
        std::vector<IntKey*> fresh;
        if (op == Op::Insert)
            for (int v : values)
                fresh.push_back(new IntKey(v));
        state.ResumeTiming();
        int done = 0;
        if (op == Op::Insert)
            for (IntKey* k : fresh)
                done += tree->Insert(k);
        else if (op == Op::Search)
            for (IntKey& k : probes)
                done += tree->Search(k);
        else
            for (IntKey& k : probes)
                done += tree->Extract(k);
        benchmark::DoNotOptimize(done);
        state.PauseTiming();
        tree.reset();
        state.ResumeTiming();
    }
    const double ops = double(Keys * state.iterations());
    state.counters["steps/op"] = double(sink != nullptr ? sink->steps : 0) / ops;
    state.counters["pages/op"] = double(reading.pages) / ops;
}

void Register() {
    for (const auto& [opName, op] :
         {std::pair{"Insert", Op::Insert}, std::pair{"Search", Op::Search},
          std::pair{"Extract", Op::Extract}})
        for (const auto& [storeName, type] : {std::pair{"Cursors", 0}, std::pair{"Pointers", 1}})
            for (const auto& [receiverName, receiver] :
                 {std::pair{"None", Receiver::None}, std::pair{"Counting", Receiver::Counting},
                  std::pair{"Reading", Receiver::Reading}}) {
                const std::string name = std::string(opName) + "/" + storeName + "/" + receiverName;
                benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
                    Run(state, op, type, receiver);
                })->Unit(benchmark::kMicrosecond);
            }
}

[[maybe_unused]] const int registered = (Register(), 0);

} // namespace

BENCHMARK_MAIN();
