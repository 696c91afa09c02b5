// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Opening and saving tree files of colour keys in "Pointers" trees, as the document does it: the
// whole file read through the archive and every key inserted, or every page written out.
//
// Names: Open/<order>/<keys>, Save/<order>/<keys>. Times are per file. The files live in a
// temporary folder, written once before the first benchmark that needs them. Order 512 is the
// least at which a pointer tree is laid out from its records' ranks (document/tree_reading.cpp).
//
// CursorRead/<order>/<keys>: a cursor tree's section of <keys> random colour keys read back from
// memory into a heap of its own; order 4 is the least laid out from the ranks.
//
// Two measure a ratio within each iteration:
//   OpenPerKey/<small>/<huge>/<keys>  the files of <keys> keys of both orders opened one after
//                       the other. Counters: small_ns_per_key, huge_ns_per_key, huge_per_small.
//   SaveAgainstBareWriter/<order>/<keys>  the tree saved, then the least a writer of the same
//                       file does: 24 bytes and one 4-byte record per key handed to a 64 KiB stdio
//                       buffer, flushed, synced and renamed over the file. Counters: save_ms,
//                       bare_ms, save_per_bare.
//
// Order 99 999 with 10^6 keys is the costly extreme: pages of up to 199 998 keys, each written
// from its last key to its first, so that loading puts every key of a page in front of all the
// others read so far and shifts them all. Its tree is built in ascending order (random order
// would take minutes); the file has the same form either way.
#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "nodes/nod_color.h"
#include "platform/archive.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Runs `first`, then `second`, adding the seconds each took to `a` and `b`; false, and nothing
// added, when either failed.
template <class First, class Second>
bool TimeBoth(First&& first, Second&& second, double& a, double& b) {
    const Clock::time_point start = Clock::now();
    if (!first()) return false;
    const Clock::time_point middle = Clock::now();
    if (!second()) return false;
    const Clock::time_point end = Clock::now();
    a += std::chrono::duration<double>(middle - start).count();
    b += std::chrono::duration<double>(end - middle).count();
    return true;
}

QTemporaryDir* g_pDir = nullptr;

constexpr unsigned kHugeOrder = 99999;

// A document of `keys` distinct colours in a pointer tree of order `order`, inserted in a random
// order (ascending for the huge order).
std::unique_ptr<CKorvelDoc> NewDocument(unsigned order, std::size_t keys) {
    auto doc = std::make_unique<CKorvelDoc>();
    doc->NewTree(order, 1, 1);
    std::vector<std::uint32_t> colours(keys);
    std::iota(colours.begin(), colours.end(), 0u);
    std::mt19937 rng(5);
    if (order != kHugeOrder) std::shuffle(colours.begin(), colours.end(), rng);
    for (std::uint32_t c : colours) {
        auto* node = new CNodColor(order == kHugeOrder ? c : c * 97u % 0x1000000u);
        if (!doc->m_pTree->Insert(node)) delete node;
    }
    return doc;
}

QString FilePath(unsigned order, std::size_t keys) {
    return g_pDir->filePath(QStringLiteral("colours-%1-%2.btr").arg(order).arg(keys));
}

QString TreeFile(unsigned order, std::size_t keys) {
    const QString path = FilePath(order, keys);
    if (!QFile::exists(path)) NewDocument(order, keys)->OnSaveDocument(path);
    return path;
}

void BM_Open(benchmark::State& state, unsigned order, std::size_t keys) {
    const QString path = TreeFile(order, keys);
    for (auto _ : state) {
        auto doc = std::make_unique<CKorvelDoc>();
        if (!doc->OnOpenDocument(path)) {
            state.SkipWithError("the file did not open");
            return;
        }
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
}

void BM_Save(benchmark::State& state, unsigned order, std::size_t keys) {
    const std::unique_ptr<CKorvelDoc> doc = NewDocument(order, keys);
    const QString path = g_pDir->filePath(QStringLiteral("saved.btr"));
    for (auto _ : state) {
        if (!doc->OnSaveDocument(path)) {
            state.SkipWithError("the file was not saved");
            return;
        }
    }
}

// The tree section of a cursor tree of `keys` colours inserted in a random order.
QByteArray CursorSection(unsigned order, unsigned keys) {
    HeapPag::PrepareHeap(HeapPag::MaxCells);
    CKorvelTree tree;
    tree.SettleToBe(order, kCursors);
    tree.m_nNodType = 1;
    std::vector<std::uint32_t> colours(keys);
    std::iota(colours.begin(), colours.end(), 0u);
    std::mt19937 rng(5);
    std::shuffle(colours.begin(), colours.end(), rng);
    for (std::uint32_t c : colours) {
        auto* node = new CNodColor(c * 97u % 0x1000000u);
        if (!tree.Insert(node)) delete node;
    }
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    tree.Serialize(ar);
    return bytes;
}

void BM_CursorRead(benchmark::State& state) {
    const auto keys = unsigned(state.range(1));
    QByteArray bytes = CursorSection(unsigned(state.range(0)), keys);
    for (auto _ : state) {
        state.PauseTiming();
        HeapPag::PrepareHeap(HeapPag::MaxCells); // the last tree took the heap with it
        state.ResumeTiming();
        CKorvelTree tree;
        tree.m_nNodType = 1;
        CArchive ar(&bytes, CArchive::load);
        tree.Serialize(ar);
        if (tree.Card() != keys) {
            state.SkipWithError("the tree was not read");
            break;
        }
        state.PauseTiming();
        tree.Void();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CursorRead)
    ->ArgsProduct({{1, 2, 4, 16, 1024}, {5000, 15000}})
    ->Unit(benchmark::kMicrosecond);

bool Opens(const QString& path) {
    return std::make_unique<CKorvelDoc>()->OnOpenDocument(path);
}

void BM_OpenPerKey(benchmark::State& state, unsigned small, unsigned huge, std::size_t keys) {
    const QString smallPath = TreeFile(small, keys);
    const QString hugePath = TreeFile(huge, keys);
    double smallSeconds = 0;
    double hugeSeconds = 0;
    for (auto _ : state) {
        const double before = smallSeconds + hugeSeconds;
        if (!TimeBoth([&] { return Opens(smallPath); }, [&] { return Opens(hugePath); },
                      smallSeconds, hugeSeconds)) {
            state.SkipWithError("a file did not open");
            return;
        }
        state.SetIterationTime(smallSeconds + hugeSeconds - before);
    }
    const double perKey = 1e9 / double(state.iterations()) / double(keys);
    state.counters["small_ns_per_key"] = smallSeconds * perKey;
    state.counters["huge_ns_per_key"] = hugeSeconds * perKey;
    state.counters["huge_per_small"] = hugeSeconds / smallSeconds;
}

// The bare writer: `records` 4-byte values through a 64 KiB stdio buffer after the 24 bytes of the
// leading values, then flushed, synced and renamed over `path`.
bool WriteBare(const std::string& path, const std::vector<std::uint32_t>& records) {
    const std::string scratch = path + ".bare";
    std::FILE* file = std::fopen(scratch.c_str(), "wb");
    if (!file) return false;
    static char buffer[64 * 1024];
    std::setvbuf(file, buffer, _IOFBF, sizeof buffer);
    const std::uint32_t header[6] = {1, 1, 1, 1, 1, std::uint32_t(records.size())};
    bool written = std::fwrite(header, sizeof header, 1, file) == 1;
    for (const std::uint32_t& record : records)
        written = std::fwrite(&record, 4, 1, file) == 1 && written;
    written = std::fflush(file) == 0 && ::fsync(fileno(file)) == 0 && written;
    written = std::fclose(file) == 0 && written;
    return written && std::rename(scratch.c_str(), path.c_str()) == 0;
}

void BM_SaveAgainstBareWriter(benchmark::State& state, unsigned order, std::size_t keys) {
    const std::unique_ptr<CKorvelDoc> doc = NewDocument(order, keys);
    const QString path = g_pDir->filePath(QStringLiteral("saved-against-bare.btr"));
    const std::string barePath = g_pDir->filePath(QStringLiteral("bare.btr")).toStdString();
    std::vector<std::uint32_t> records(doc->m_pTree->Card());
    std::iota(records.begin(), records.end(), 0u);
    double saveSeconds = 0;
    double bareSeconds = 0;
    for (auto _ : state) {
        const double before = saveSeconds + bareSeconds;
        if (!TimeBoth([&] { return doc->OnSaveDocument(path); },
                      [&] { return WriteBare(barePath, records); }, saveSeconds, bareSeconds)) {
            state.SkipWithError("a file was not written");
            return;
        }
        state.SetIterationTime(saveSeconds + bareSeconds - before);
    }
    const double n = double(state.iterations());
    state.counters["save_ms"] = saveSeconds / n * 1e3;
    state.counters["bare_ms"] = bareSeconds / n * 1e3;
    state.counters["save_per_bare"] = saveSeconds / bareSeconds;
}

void RegisterRatios() {
    constexpr std::size_t kMillion = 1000000;
    const std::string open =
        std::string("OpenPerKey/16/").append(std::to_string(kHugeOrder)).append("/1000000");
    benchmark::RegisterBenchmark(open.c_str(), BM_OpenPerKey, 16u, kHugeOrder, kMillion)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SaveAgainstBareWriter/1/1000000", BM_SaveAgainstBareWriter, 1u,
                                 kMillion)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

void RegisterBoth(unsigned order, std::size_t keys) {
    const std::string tail = std::string("/").append(std::to_string(order)).append("/").append(
        std::to_string(keys)); // appended: GCC 12 warns of "/" + std::string at -O2
    const int iterations = order == kHugeOrder ? 1 : 0; // 0: as many as the benchmark wants
    auto* open = benchmark::RegisterBenchmark(("Open" + tail).c_str(), BM_Open, order, keys);
    auto* save = benchmark::RegisterBenchmark(("Save" + tail).c_str(), BM_Save, order, keys);
    for (auto* b : {open, save}) {
        b->Unit(benchmark::kMillisecond);
        if (iterations != 0) b->Iterations(iterations);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApp(argc, argv);
    HeapTable = new HeapPag*[HeapPag::MaxHeaps]();
    QTemporaryDir dir;
    g_pDir = &dir;
    for (unsigned order : {1u, 2u, 16u, 512u})
        RegisterBoth(order, 100000);
    RegisterBoth(16, 1000000);
    RegisterBoth(512, 1000000);
    RegisterBoth(kHugeOrder, 1000000);
    RegisterRatios();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete[] HeapTable;
    return 0;
}
