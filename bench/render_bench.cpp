// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A picture as large as korvel-cli render writes by default: 10^5 colour keys in a "Pointers"
// tree of order 1, the levels it shows spreading over some 19 500 x 1 500 pixels, written as PNG.
//
//   RenderPng   the render command's work once the tree is read: layout, paint band by band,
//               compression, the file written (a temporary one)
//
// Counters: the picture's width and height in pixels, the file's size in KiB, and `peak MiB`, the
// process's largest resident size so far (tree, Qt and the picture's bands together), as the
// command's own process would reach it.
#include "cli/render.h"
#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "nodes/nod_color.h"
#include "nodes/nod_factory.h"

#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <random>
#include <set>

namespace {

constexpr unsigned kKeys = 100000;

// Distinct random colours inserted in ascending order: every split leaves a half page behind, so
// the levels are as wide as a tree of these keys makes them.
CKorvelDoc& colourTree() {
    static CKorvelDoc* doc = [] {
        std::mt19937 rng(1);
        std::set<std::uint32_t> colours;
        while (colours.size() < kKeys)
            colours.insert(rng() & 0xFFFFFFu);
        auto* d = new CKorvelDoc;
        d->NewTree(1, 1, NOD_COLOR);
        for (std::uint32_t c : colours)
            d->m_pTree->InsertKey(new CNodColor(c));
        return d;
    }();
    return *doc;
}

double peakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
}

void BM_RenderPng(benchmark::State& state) {
    CKorvelDoc& doc = colourTree();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("largest.png"));
    for (auto _ : state) {
        QString message;
        if (!cli::RenderTree(doc, path, &message)) {
            state.SkipWithError(message.toStdString().c_str());
            return;
        }
    }
    const QSize size = QImageReader(path).size();
    state.counters["width"] = size.width();
    state.counters["height"] = size.height();
    state.counters["KiB"] = double(QFileInfo(path).size()) / 1024.0;
    state.counters["peak MiB"] = peakMiB();
}
BENCHMARK(BM_RenderPng)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
