// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The render command's SVG of a large tree: 10^5 integer keys in a "Pointers" tree of order 2,
// the whole tree at scale 0.1, some 160 MB of drawing.
//
//   RenderSvg   layout, drawing and the file written (a temporary one)
//
// Counters: the file's size in MiB; `tree MiB`, the process's resident size with the tree built,
// before the first picture (the reference); `peak MiB`, its largest resident size after the
// pictures; and `peak / tree`, their ratio. A drawing held whole until its end would make the
// peak grow with the file (about five times its size); written piece by piece it stays near the
// tree's own.
#include "cli/render.h"
#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "nodes/nod_factory.h"
#include "nodes/nod_int.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

constexpr unsigned kKeys = 100000;

double peakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
}

CKorvelDoc& intTree() {
    static CKorvelDoc* doc = [] {
        auto* d = new CKorvelDoc;
        d->NewTree(2, 1, NOD_INT);
        for (unsigned key = 1; key <= kKeys; ++key)
            d->m_pTree->InsertKey(new CNodInt(key));
        return d;
    }();
    return *doc;
}

void BM_RenderSvg(benchmark::State& state) {
    CKorvelDoc& doc = intTree();
    const double tree = peakMiB();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("largest.svg"));
    for (auto _ : state) {
        QString message;
        if (!cli::RenderTree(doc, path, &message, {true, 0.1})) {
            state.SkipWithError(message.toStdString().c_str());
            return;
        }
    }
    state.counters["MiB"] = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
    state.counters["tree MiB"] = tree;
    state.counters["peak MiB"] = peakMiB();
    state.counters["peak / tree"] = peakMiB() / tree;
}
BENCHMARK(BM_RenderSvg)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
