// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Insertion, search and extraction of random integer keys in "Pointers" and "Cursors" trees, and
// in pointer trees of the min-degree ("MinDegree", order = degree t) and B+ ("BPlus") forms, side
// by side with two anchors holding key pointers ordered by the same virtual operator<: std::set
// ("StdSet") and absl::btree_set ("Absl").
//
// Names: <Op>/<Structure>/<order>/<keys>; the anchors have order 0. Each iteration handles every
// key once; times are per iteration. Cursor trees are as large as one heap of 32768 cells allows,
// besides 10^3 and 10^4 keys, and the anchors are measured at the same sizes.
//
// Counters: `cmp/op` is the number of key comparisons (operator< and operator==, virtual calls
// all) per operation, the same counting key serving every structure; the Search benchmarks also
// give `bytes/key`, the heap bytes the structure takes per key beyond the key objects themselves,
// as malloc chunks (usable size plus the 8-byte chunk header).
//
// After the runs a table gives each tree's time as a ratio to both anchors at the same size (the
// fastest repetitions when run with --benchmark_repetitions).
#include "int_key.h"
#include "zalt.h"

#include <absl/container/btree_set.h>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

// --- heap accounting: every operator new of the process, the engine's included -----------------

namespace {

std::int64_t g_liveBytes = 0; // malloc chunk bytes held through operator new; one thread only

// Both out of line: inlined into the replaced operators, malloc and free would meet the callers'
// new and delete expressions, which the compiler then takes for mismatched pairs.
[[gnu::noinline]] void* Allocate(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p != nullptr) g_liveBytes += static_cast<std::int64_t>(malloc_usable_size(p) + 8);
    return p;
}

[[gnu::noinline]] void Release(void* p) {
    if (p == nullptr) return;
    g_liveBytes -= static_cast<std::int64_t>(malloc_usable_size(p) + 8);
    std::free(p);
}

} // namespace

void* operator new(std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    Release(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    Release(p);
}

namespace {

// --- the counting key (tests/common/int_key.h) ---------------------------------------------------

// Key comparisons so far.
std::uint64_t Compares() {
    return static_cast<std::uint64_t>(IntKey::equals + IntKey::lesses);
}

struct ViaVirtualLess {
    bool operator()(const NodZALT* a, const NodZALT* b) const { return *a < *b; }
};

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
        keys.push_back(new IntKey(v));
    return keys;
}

std::vector<IntKey> Probes(const std::vector<int>& values) {
    return std::vector<IntKey>(values.begin(), values.end());
}

// --- the structures under test -------------------------------------------------------------------

template <int Form> struct TreeUnderTest {
    TreeUnderTest(int type, unsigned ord) : tree(ord, type, Form) {}
    bool Insert(NodZALT* k) { return tree.Insert(k) != 0; }
    bool Search(IntKey& k) { return tree.Search(k) != 0; }
    bool Extract(IntKey& k) { return tree.Extract(k) != 0; }
    ZALT tree;
};

// A set of owned key pointers: std::set or absl::btree_set.
template <class Set> struct AnchorUnderTest {
    AnchorUnderTest(int, unsigned) {}
    ~AnchorUnderTest() {
        for (NodZALT* k : keys)
            delete k;
    }
    bool Insert(NodZALT* k) { return keys.insert(k).second; }
    bool Search(IntKey& k) { return keys.find(&k) != keys.end(); }
    bool Extract(IntKey& k) {
        const auto it = keys.find(&k);
        if (it == keys.end()) return false;
        delete *it;
        keys.erase(it);
        return true;
    }
    Set keys;
};
using StdSetUnderTest = AnchorUnderTest<std::set<NodZALT*, ViaVirtualLess>>;
using AbslUnderTest = AnchorUnderTest<absl::btree_set<NodZALT*, ViaVirtualLess>>;

// Inserts the keys; those refused are destroyed.
template <class S> void Fill(S& s, const std::vector<NodZALT*>& keys) {
    for (NodZALT* k : keys) {
        if (!s.Insert(k)) delete k;
    }
}

void CountCompares(benchmark::State& state, std::uint64_t compares, std::size_t perIteration) {
    state.counters["cmp/op"] = static_cast<double>(compares) /
                               (static_cast<double>(state.iterations()) * perIteration);
}

template <class S>
void BM_Insert(benchmark::State& state, int type, unsigned ord, std::vector<int> values) {
    std::uint64_t compares = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<S>(type, ord);
        std::vector<NodZALT*> keys = NewKeys(values);
        const std::uint64_t before = Compares();
        state.ResumeTiming();
        for (NodZALT* k : keys)
            benchmark::DoNotOptimize(s->Insert(k));
        state.PauseTiming();
        compares += Compares() - before;
        s.reset();
        // Freed while the clock stands: freeing a block this large makes malloc consolidate
        // every small chunk freed just before (the structure's keys and nodes), no insertion's work.
        keys = {};
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(values.size()));
    CountCompares(state, compares, values.size());
}

template <class S>
void BM_Search(benchmark::State& state, int type, unsigned ord, std::vector<int> values) {
    std::vector<NodZALT*> keys = NewKeys(values);
    const std::int64_t bytesBefore = g_liveBytes;
    S s(type, ord);
    Fill(s, keys);
    const std::int64_t structureBytes = g_liveBytes - bytesBefore;
    std::vector<IntKey> probes = Probes(RandomKeys(values.size(), 7));
    const std::uint64_t before = Compares();
    for (auto _ : state) {
        for (IntKey& k : probes)
            benchmark::DoNotOptimize(s.Search(k));
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(values.size()));
    CountCompares(state, Compares() - before, values.size());
    state.counters["bytes/key"] = static_cast<double>(structureBytes) / values.size();
}

template <class S>
void BM_Extract(benchmark::State& state, int type, unsigned ord, std::vector<int> values) {
    std::vector<IntKey> probes = Probes(RandomKeys(values.size(), 11));
    std::uint64_t compares = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<S>(type, ord);
        Fill(*s, NewKeys(values));
        const std::uint64_t before = Compares();
        state.ResumeTiming();
        for (IntKey& k : probes)
            benchmark::DoNotOptimize(s->Extract(k));
        state.PauseTiming();
        compares += Compares() - before;
        s.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(values.size()));
    CountCompares(state, compares, values.size());
}

// --- registration --------------------------------------------------------------------------------

template <class S> void RegisterAll(const char* structure, int type, unsigned ord, std::size_t n) {
    const std::vector<int> values = RandomKeys(n, 3);
    const std::string tail =
        std::string("/") + structure + "/" + std::to_string(ord) + "/" + std::to_string(n);
    const auto fastest = [](const std::vector<double>& v) {
        return *std::min_element(v.begin(), v.end());
    };
    benchmark::RegisterBenchmark(("Insert" + tail).c_str(), BM_Insert<S>, type, ord, values)
        ->Unit(benchmark::kMicrosecond)
        ->ComputeStatistics("min", fastest);
    benchmark::RegisterBenchmark(("Search" + tail).c_str(), BM_Search<S>, type, ord, values)
        ->Unit(benchmark::kMicrosecond)
        ->ComputeStatistics("min", fastest);
    benchmark::RegisterBenchmark(("Extract" + tail).c_str(), BM_Extract<S>, type, ord, values)
        ->Unit(benchmark::kMicrosecond)
        ->ComputeStatistics("min", fastest);
}

void RegisterAnchors(std::size_t n) {
    RegisterAll<StdSetUnderTest>("StdSet", 1, 0, n);
    RegisterAll<AbslUnderTest>("Absl", 1, 0, n);
}

// Keys of the random sequence a cursor tree of this order takes before one heap is full.
std::size_t CursorCapacity(unsigned ord) {
    ZALT t(ord, 0);
    const std::vector<int> values = RandomKeys(HeapPag::MaxCells, 3);
    std::size_t n = 0;
    for (int v : values) {
        auto* k = new IntKey(v);
        if (!t.Insert(k)) {
            delete k;
            break;
        }
        ++n;
    }
    return n;
}

// --- the ratio table -----------------------------------------------------------------------------

// Console output as usual, and each benchmark's real time kept by name: when repeated, its fastest
// repetition, since on a shared machine whatever else runs can only slow a repetition down.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool fastest = run.run_type == Run::RT_Aggregate && run.aggregate_name == "min";
            if (run.run_type == Run::RT_Aggregate && !fastest) continue;
            Entry& e = entries[run.run_name.str()];
            if (fastest || !e.fastest) {
                e = Entry{run.GetAdjustedRealTime(), fastest, 0.0};
                const auto c = run.counters.find("cmp/op");
                if (c != run.counters.end()) e.compares = c->second;
            }
        }
    }

    // One line per tree benchmark: its time over each anchor's at the same operation and size.
    void PrintRatios() const {
        std::printf("\n%-28s %8s %8s %8s\n", "tree benchmark", "/StdSet", "/Absl", "cmp/op");
        for (const auto& [name, e] : entries) {
            // name = Op/Structure/order/keys
            const std::size_t a = name.find('/');
            const std::size_t b = name.find('/', a + 1);
            const std::size_t c = name.find('/', b + 1);
            const std::string structure = name.substr(a + 1, b - a - 1);
            if (structure == "StdSet" || structure == "Absl") continue;
            const std::string op = name.substr(0, a);
            const std::string keys = name.substr(c + 1);
            std::printf("%-28s %8s %8s %8.1f\n", name.c_str(),
                        Ratio(e, op + "/StdSet/0/" + keys).c_str(),
                        Ratio(e, op + "/Absl/0/" + keys).c_str(), e.compares);
        }
    }

private:
    struct Entry {
        double time = 0.0;
        bool fastest = false;
        double compares = 0.0;
    };

    std::string Ratio(const Entry& e, const std::string& anchor) const {
        const auto it = entries.find(anchor);
        if (it == entries.end() || it->second.time <= 0.0) return "-";
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", e.time / it->second.time);
        return text;
    }

    std::map<std::string, Entry> entries;
};

} // namespace

int main(int argc, char** argv) {
    HeapTable = new HeapPag*[HeapPag::MaxHeaps]();
    HeapPag::PrepareHeap(HeapPag::MaxCells);
    auto keeper = std::make_unique<ZALT>(1, 0); // holds the heap between cursor trees

    const std::size_t sizes[] = {100000, 1000000};
    const unsigned orders[] = {1, 2, 16, 64};
    for (std::size_t n : sizes)
        RegisterAnchors(n);
    for (unsigned ord : orders)
        for (std::size_t n : sizes) {
            RegisterAll<TreeUnderTest<formClassic>>("Pointers", 1, ord, n);
            if (ord > 1) RegisterAll<TreeUnderTest<formMinDegree>>("MinDegree", 1, ord, n);
            RegisterAll<TreeUnderTest<formBPlus>>("BPlus", 1, ord, n);
        }
    std::set<std::size_t> anchored;
    for (unsigned ord : orders) {
        const std::size_t most = CursorCapacity(ord);
        for (std::size_t n : {std::size_t{1000}, std::size_t{10000}, most}) {
            RegisterAll<TreeUnderTest<formClassic>>("Cursors", 0, ord, n);
            if (anchored.insert(n).second) RegisterAnchors(n);
        }
    }

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    keeper.reset();
    delete[] HeapTable;
    return 0;
}
