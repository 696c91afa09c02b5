// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Heap map of a full page heap of 32 768 cells, shared by two cursor trees whose insertions
// came in turns (so their cells interleave), every key the heap could take inserted. Runs on the
// offscreen platform.
//
//   Snapshot          the dock's reading of the heap: the engine's look at every cell and the
//                     two trees' page chains
//   PaintChanged/P    the paint after a change: every cell composed again, then drawn, with the
//                     links shown and 64 cells ringed (pitch P pixels; at 2 the whole heap fits
//                     in 530 x 270)
//   PaintRepaint/P    a repaint (the mouse moved): the composed cells drawn, links and rings on top
#include "document/heap_table.h"
#include "document/korvel_tree.h"
#include "heapmap/heap_grid.h"
#include "heapmap/heap_snapshot.h"
#include "nodes/nod_int.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct FullHeap {
    HeapTableStorage table;
    CKorvelTree trees[2];
    std::vector<heapmap::NamedTree> named;

    FullHeap() {
        HeapPag::PrepareHeap(HeapPag::MaxCells);
        trees[0].SettleToBe(2, kCursors);
        trees[1].SettleToBe(3, kCursors);
        named = {{QStringLiteral("BTree1"), &trees[0]}, {QStringLiteral("BTree2"), &trees[1]}};
        bool room[2] = {true, true};
        for (std::uint32_t i = 1; room[0] || room[1]; ++i) {
            const int t = int(i % 2);
            if (!room[t]) continue;
            auto* key = new CNodInt(i * 2654435761u % 4000000000u + 1);
            const CKorvelTree::InsertResult result = trees[t].InsertKey(key);
            if (result != CKorvelTree::inserted) delete key;
            if (result == CKorvelTree::heapFull) room[t] = false;
        }
    }
};

FullHeap& fullHeap() {
    static FullHeap* heap = new FullHeap; // lives to the end: its trees hold the heap
    return *heap;
}

std::shared_ptr<const heapmap::HeapSnapshot> snapshot() {
    return std::make_shared<const heapmap::HeapSnapshot>(
        std::move(heapmap::SnapshotHeaps(fullHeap().named).front()));
}

void BM_Snapshot(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(heapmap::SnapshotHeaps(fullHeap().named));
    state.counters["cells"] = HeapPag::MaxCells;
}
BENCHMARK(BM_Snapshot)->Unit(benchmark::kMillisecond);

// A shown grid of `pitch`, some 260 cells a row, with the links and 64 rings.
std::unique_ptr<heapmap::HeapGrid> grid(int pitch) {
    auto view = std::make_unique<heapmap::HeapGrid>();
    view->SetSnapshot(snapshot());
    view->resize(256 * pitch + 2 * heapmap::GridGeometry::kMargin + 40, 600);
    view->show();
    view->SetPitch(pitch);
    view->SetLinksShown(true);
    std::vector<unsigned> ringed;
    for (unsigned c = 1; c <= 64; ++c)
        ringed.push_back(c * 511);
    view->SetHighlight(ringed);
    return view;
}

void paint(benchmark::State& state, bool changed) {
    const std::unique_ptr<heapmap::HeapGrid> view = grid(int(state.range(0)));
    const QSize size = view->Geometry().Size();
    QImage image(size, QImage::Format_RGB32);
    for (auto _ : state) {
        if (changed) view->Recompose();
        QPainter painter(&image);
        view->PaintMap(painter, QRect(QPoint(0, 0), size));
    }
    const tagHeapLookZALT& look = view->Snapshot()->look;
    state.counters["free"] = look.count[cellFree];
    state.counters["columns"] = view->Geometry().columns;
    state.counters["width"] = size.width();
    state.counters["height"] = size.height();
}

void BM_PaintChanged(benchmark::State& state) {
    paint(state, true);
}
BENCHMARK(BM_PaintChanged)->Arg(2)->Arg(5)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_PaintRepaint(benchmark::State& state) {
    paint(state, false);
}
BENCHMARK(BM_PaintRepaint)->Arg(2)->Arg(5)->Arg(8)->Unit(benchmark::kMillisecond);

} // namespace
