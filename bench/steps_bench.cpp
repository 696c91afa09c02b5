// What recording costs: insertion, search and extraction of random integer keys with no step
// receiver (the default), and with a receiver that only counts the steps.
//
// Names: <Op>/<Store>/<Receiver>, Store "Pointers" or "Cursors", Receiver "None" or "Counting";
// order 2, 10^4 keys, every key once per iteration. Compare "None" with engine_bench's figures of
// an engine without the receiver to see that an unwatched tree pays nothing measurable.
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

class CountingSink final : public StepSinkZALT {
public:
    void OnStepZALT(const ZALT&, const tagStepZALT& step) override { steps += step.kind >= 0; }
    long steps = 0;
};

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

void Run(benchmark::State& state, Op op, int type, bool counting) {
    const std::vector<int> values = RandomKeys(13);
    const std::vector<int> order = RandomKeys(31);
    std::vector<IntKey> probes(order.begin(), order.end());
    CountingSink sink;
    for (auto _ : state) {
        state.PauseTiming();
        PrepareHeap();
        auto tree = std::make_unique<ZALT>(Order, type);
        if (counting) tree->SetStepSink(&sink);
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
    state.counters["steps/op"] =
        benchmark::Counter(double(sink.steps) / double(Keys * state.iterations()));
}

void Register() {
    for (const auto& [opName, op] :
         {std::pair{"Insert", Op::Insert}, std::pair{"Search", Op::Search},
          std::pair{"Extract", Op::Extract}})
        for (const auto& [storeName, type] : {std::pair{"Cursors", 0}, std::pair{"Pointers", 1}})
            for (const bool counting : {false, true}) {
                const std::string name =
                    std::string(opName) + "/" + storeName + "/" + (counting ? "Counting" : "None");
                benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
                    Run(state, op, type, counting);
                })->Unit(benchmark::kMicrosecond);
            }
}

[[maybe_unused]] const int registered = (Register(), 0);

} // namespace

BENCHMARK_MAIN();
