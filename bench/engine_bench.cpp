// Insertion, search and extraction of random integer keys in "Pointers" and "Cursors" trees, side
// by side with std::set of key pointers ordered by the same virtual operator<.
//
// Names: <Op>/<Structure>/<order>/<keys>, Structure "Pointers", "Cursors" or "StdSet" (order 0).
// Each iteration handles every key once; times are per iteration. Cursor trees are as large as
// one heap of 32768 cells allows, besides 10^3 and 10^4 keys.
#include "zalt.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

class BenchKey final : public NodZALT {
public:
    explicit BenchKey(int v) : value(v) {}
    NodZALT* Clone() const override { return new BenchKey(value); }
    int operator==(const NodZALT& o) const override {
        return value == static_cast<const BenchKey&>(o).value;
    }
    int operator<(const NodZALT& o) const override {
        return value < static_cast<const BenchKey&>(o).value;
    }
    int value;
};

struct ViaVirtualLess {
    bool operator()(const NodZALT* a, const NodZALT* b) const { return *a < *b; }
};
using KeySet = std::set<NodZALT*, ViaVirtualLess>;

// n distinct keys in a random order fixed by `seed`.
std::vector<int> RandomKeys(std::size_t n, unsigned seed) {
    std::vector<int> v(n);
    std::iota(v.begin(), v.end(), 0);
    std::mt19937 rng(seed);
    std::shuffle(v.begin(), v.end(), rng);
    return v;
}

std::vector<NodZALT*> NewKeys(const std::vector<int>& values) {
    std::vector<NodZALT*> keys;
    keys.reserve(values.size());
    for (int v : values)
        keys.push_back(new BenchKey(v));
    return keys;
}

std::vector<BenchKey> Probes(const std::vector<int>& values) {
    return std::vector<BenchKey>(values.begin(), values.end());
}

// --- one structure under test ------------------------------------------------------------------

struct TreeUnderTest {
    TreeUnderTest(int type, unsigned ord) : tree(ord, type) {}
    bool Insert(NodZALT* k) { return tree.Insert(k) != 0; }
    bool Search(BenchKey& k) { return tree.Search(k) != 0; }
    bool Extract(BenchKey& k) { return tree.Extract(k) != 0; }
    ZALT tree;
};

struct SetUnderTest {
    SetUnderTest(int, unsigned) {}
    ~SetUnderTest() {
        for (NodZALT* k : keys)
            delete k;
    }
    bool Insert(NodZALT* k) { return keys.insert(k).second; }
    bool Search(BenchKey& k) { return keys.find(&k) != keys.end(); }
    bool Extract(BenchKey& k) {
        const auto it = keys.find(&k);
        if (it == keys.end()) return false;
        delete *it;
        keys.erase(it);
        return true;
    }
    KeySet keys;
};

template <class S> void Fill(S& s, const std::vector<int>& values) {
    for (NodZALT* k : NewKeys(values)) {
        if (!s.Insert(k)) delete k;
    }
}

template <class S>
void BM_Insert(benchmark::State& state, int type, unsigned ord, std::vector<int> values) {
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<S>(type, ord);
        std::vector<NodZALT*> keys = NewKeys(values);
        state.ResumeTiming();
        for (NodZALT* k : keys)
            benchmark::DoNotOptimize(s->Insert(k));
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(values.size()));
}

template <class S>
void BM_Search(benchmark::State& state, int type, unsigned ord, std::vector<int> values) {
    S s(type, ord);
    Fill(s, values);
    std::vector<BenchKey> probes = Probes(RandomKeys(values.size(), 7));
    for (auto _ : state) {
        for (BenchKey& k : probes)
            benchmark::DoNotOptimize(s.Search(k));
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(values.size()));
}

template <class S>
void BM_Extract(benchmark::State& state, int type, unsigned ord, std::vector<int> values) {
    std::vector<BenchKey> probes = Probes(RandomKeys(values.size(), 11));
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<S>(type, ord);
        Fill(*s, values);
        state.ResumeTiming();
        for (BenchKey& k : probes)
            benchmark::DoNotOptimize(s->Extract(k));
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(values.size()));
}

// --- registration ------------------------------------------------------------------------------

template <class S> void RegisterAll(const char* structure, int type, unsigned ord, std::size_t n) {
    const std::vector<int> values = RandomKeys(n, 3);
    const std::string tail =
        std::string("/") + structure + "/" + std::to_string(ord) + "/" + std::to_string(n);
    benchmark::RegisterBenchmark(("Insert" + tail).c_str(), BM_Insert<S>, type, ord, values)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("Search" + tail).c_str(), BM_Search<S>, type, ord, values)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("Extract" + tail).c_str(), BM_Extract<S>, type, ord, values)
        ->Unit(benchmark::kMicrosecond);
}

// Keys of the random sequence a cursor tree of this order takes before one heap is full.
std::size_t CursorCapacity(unsigned ord) {
    ZALT t(ord, 0);
    const std::vector<int> values = RandomKeys(HeapPag::MaxCells, 3);
    std::size_t n = 0;
    for (int v : values) {
        auto* k = new BenchKey(v);
        if (!t.Insert(k)) {
            delete k;
            break;
        }
        ++n;
    }
    return n;
}

} // namespace

int main(int argc, char** argv) {
    HeapTable = new HeapPag*[HeapPag::MaxHeaps]();
    HeapPag::PrepareHeap(HeapPag::MaxCells);
    auto keeper = std::make_unique<ZALT>(1, 0); // holds the heap between cursor trees

    const std::size_t sizes[] = {1000, 10000, 100000, 1000000};
    const unsigned orders[] = {1, 2, 16, 64};
    for (std::size_t n : sizes)
        RegisterAll<SetUnderTest>("StdSet", 1, 0, n);
    for (unsigned ord : orders)
        for (std::size_t n : sizes)
            RegisterAll<TreeUnderTest>("Pointers", 1, ord, n);
    for (unsigned ord : orders) {
        const std::size_t most = CursorCapacity(ord);
        for (std::size_t n : {std::size_t{1000}, std::size_t{10000}, most}) {
            RegisterAll<TreeUnderTest>("Cursors", 0, ord, n);
            if (n == most) RegisterAll<SetUnderTest>("StdSet", 1, 0, n);
        }
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    keeper.reset();
    delete[] HeapTable;
    return 0;
}
