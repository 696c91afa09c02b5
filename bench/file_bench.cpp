// Opening and saving tree files of colour keys in "Pointers" trees, as the document does it: the
// whole file read through the archive and every key inserted, or every page written out.
//
// Names: Open/<order>/<keys>, Save/<order>/<keys>. Times are per file. The files live in a
// temporary folder, written once before the first benchmark that needs them.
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

// A document of `keys` distinct random colours in a pointer tree of order `order`.
std::unique_ptr<CKorvelDoc> NewDocument(unsigned order, std::size_t keys) {
    auto doc = std::make_unique<CKorvelDoc>();
    doc->NewTree(order, 1, 1);
    std::vector<std::uint32_t> colours(keys);
    std::iota(colours.begin(), colours.end(), 0u);
    std::mt19937 rng(5);
    std::shuffle(colours.begin(), colours.end(), rng);
    for (std::uint32_t c : colours) {
        auto* node = new CNodColor(c * 97u % 0x1000000u);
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
    benchmark::RegisterBenchmark(("Open" + tail).c_str(), BM_Open, order, keys)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Save" + tail).c_str(), BM_Save, order, keys)
        ->Unit(benchmark::kMillisecond);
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete[] HeapTable;
    return 0;
}
