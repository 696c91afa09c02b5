// Opening and saving tree files of colour keys in "Pointers" trees, as the document does it: the
// whole file read through the archive and every key inserted, or every page written out.
//
// Names: Open/<order>/<keys>, Save/<order>/<keys>. Times are per file. The files live in a
// temporary folder, written once before the first benchmark that needs them.
//
// Order 99 999 with 10^6 keys is the costly extreme: pages of up to 199 998 keys, each written
// from its last key to its first, so that loading puts every key of a page in front of all the
// others read so far and shifts them all. Its tree is built in ascending order (random order
// would take minutes); the file has the same form either way.
#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "nodes/nod_color.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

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

void RegisterBoth(unsigned order, std::size_t keys) {
    const std::string tail = "/" + std::to_string(order) + "/" + std::to_string(keys);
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
    for (unsigned order : {2u, 16u})
        RegisterBoth(order, 100000);
    RegisterBoth(kHugeOrder, 1000000);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete[] HeapTable;
    return 0;
}
