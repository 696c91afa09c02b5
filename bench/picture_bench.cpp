// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tree picture of a 32 000-key tree: the layout and paint of its largest picture (the view's
// default settings, and keys at their smallest legible size), a window's repaint of it alone, and
// the minimap's read and paint of the whole tree. Runs on the offscreen platform.
//
//   LayoutAndPaint/S   PreDraw, Draw recorded, then the whole picture painted, every key
//                      (key side S)
//   Repaint/S          the paint of a window of 1280 x 800 from the recorded layout
//   MinimapRefresh     the page traversal behind the shown minimap
//   BreadcrumbPath     the breadcrumb's path from the root to a leaf, read along the level cursor
//   MinimapPaint       the minimap's paint at 240 x 140
#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "nodes/nod_int.h"
#include "view/minimap.h"
#include "view/page_map.h"
#include "view/tree_painter.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

constexpr unsigned kKeys = 32000;

CKorvelDoc& bigTree() {
    static CKorvelDoc* doc = [] {
        auto* d = new CKorvelDoc;
        d->NewTree(2, 1, 0);
        for (std::uint32_t i = 1; i <= kKeys; ++i) {
            auto* key = new CNodInt(i * 2654435761u % 4000000000u + 1);
            if (d->m_pTree->InsertKey(key) != CKorvelTree::inserted) delete key;
        }
        d->m_pTree->RootLevel();
        return d;
    }();
    return *doc;
}

void layOut(TreePainter& painter, unsigned side) {
    painter.m_settings.nNodeSize = side;
    painter.m_settings.nPageGap = std::max(2u, side * 3 / 7);
    painter.m_settings.nLevelGap = std::max(4u, side / 2);
    unsigned w = 0;
    unsigned h = 0;
    painter.Layout(*bigTree().m_pTree, w, h);
}

void BM_LayoutAndPaint(benchmark::State& state) {
    CKorvelDoc& doc = bigTree();
    const unsigned side = unsigned(state.range(0));
    TreePainter painter;
    layOut(painter, side);
    // The whole picture, every key drawn: an image as large as the picture.
    QImage whole(TreePainter::PictureSize(painter.LastLayout()), QImage::Format_RGB32);
    for (auto _ : state) {
        layOut(painter, side);
        QPainter p(&whole);
        TreePainter::SelectDefaults(p);
        painter.DrawTree(p, doc.m_pTree, doc.m_pNod, QPoint(0, 0));
    }
    state.counters["keys"] = double(painter.LastLayout().keys.size());
    state.counters["width"] = double(painter.LastLayout().size.width());
}
BENCHMARK(BM_LayoutAndPaint)->Arg(35)->Arg(16)->Unit(benchmark::kMillisecond);

void BM_Repaint(benchmark::State& state) {
    CKorvelDoc& doc = bigTree();
    TreePainter painter;
    layOut(painter, unsigned(state.range(0)));
    QImage window(1280, 800, QImage::Format_RGB32);
    for (auto _ : state) {
        window.fill(Qt::white);
        QPainter p(&window);
        TreePainter::SelectDefaults(p);
        painter.DrawTree(p, doc.m_pTree, doc.m_pNod, QPoint(0, 0));
    }
    state.counters["keys"] = double(painter.LastLayout().keys.size());
}
BENCHMARK(BM_Repaint)->Arg(35)->Arg(16)->Unit(benchmark::kMillisecond);

void BM_MinimapRefresh(benchmark::State& state) {
    Minimap map;
    map.resize(240, 140);
    map.show(); // a hidden minimap reads nothing
    map.SetDocument(&bigTree());
    for (auto _ : state)
        map.Refresh();
    state.counters["pages"] = double(map.Map().pages.size());
}
BENCHMARK(BM_MinimapRefresh)->Unit(benchmark::kMillisecond);

// The last leaf: the path that climbs from the page farthest from the root's first child.
void BM_BreadcrumbPath(benchmark::State& state) {
    CKorvelTree& tree = *bigTree().m_pTree;
    tree.RootLevel();
    while (tree.NextLevel()) {
        while (tree.NextPage()) {
        }
    }
    std::size_t crumbs = 0;
    for (auto _ : state)
        crumbs = PathToCurrentPage(tree).size();
    tree.RootLevel();
    state.counters["crumbs"] = double(crumbs);
}
BENCHMARK(BM_BreadcrumbPath)->Unit(benchmark::kMicrosecond);

void BM_MinimapPaint(benchmark::State& state) {
    Minimap map;
    map.resize(240, 140);
    map.show();
    map.SetDocument(&bigTree());
    QImage image(240, 140, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        map.PaintMap(p, QSizeF(240, 140));
    }
}
BENCHMARK(BM_MinimapPaint)->Unit(benchmark::kMillisecond);

} // namespace
