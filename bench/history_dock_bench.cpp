// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The History dock after one more change: one insertion into a document whose history holds few
// changes and one into a document whose history holds many, each followed by the shown dock's
// repaint, timed in the same iteration. The change is undone afterwards, outside the clock, so
// the next insertion replaces it and both histories keep their length. Runs on the offscreen
// platform.
//
// A new line moves the others (the view lays its rows out and paints what is in sight), so both
// docks show fewer lines than the short history holds: each repaint paints a full dock, and what
// is left between them is what the length of the history costs.
//
//   InsertAndRepaint/F/M   histories of F and M changes (integer keys, order 2). Counters:
//                          few_us and many_us, the insertion and repaint of each; many_per_few,
//                          their ratio, which stays near 1 when a change costs the dock one line.
#include "document/korvel_doc.h"
#include "nodes/nod_int.h"
#include "shell/history_dock.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// Counts the paints of the widget it watches.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// A document with `changes` single insertions in its history, shown in a dock of its own.
class DockedDocument {
public:
    explicit DockedDocument(unsigned changes) {
        doc.NewTree(2, 1, 0);
        for (unsigned i = 1; i <= changes; ++i)
            insert(i * 7u);
        dock.SetDocument(&doc);
        dock.resize(420, 260); // about 8 lines in sight: fewer than the short history's
        dock.show();
        while (!dock.windowHandle() || !dock.windowHandle()->isExposed())
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        lines = dock.findChild<QAbstractItemView*>(QStringLiteral("historyLines"));
        lines->viewport()->installEventFilter(&counter);
        repaint();
    }

    // Seconds an insertion of `value` and the dock's repaint after it take.
    double InsertAndRepaint(std::uint32_t value) {
        const Clock::time_point start = Clock::now();
        insert(value);
        repaint();
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

    void Undo() {
        doc.OnCmdMsg(cmd::ID_EDIT_UNDO);
        repaint();
    }

    CKorvelDoc doc;
    HistoryDock dock;

private:
    void insert(std::uint32_t value) {
        static_cast<CNodInt*>(doc.m_pNod)->m_dwValue = value;
        doc.m_bAsk = 0;
        doc.OnCmdMsg(cmd::ID_BTREE_INSERT);
    }

    // Until the viewport has painted once more: the posted layout and update handled.
    void repaint() {
        const int before = counter.paints;
        for (int round = 0; round < 100 && counter.paints == before; ++round)
            QApplication::processEvents();
    }

    QAbstractItemView* lines = nullptr;
    PaintCounter counter;
};

void BM_InsertAndRepaint(benchmark::State& state) {
    DockedDocument few(unsigned(state.range(0)));
    DockedDocument many(unsigned(state.range(1)));
    double fewSeconds = 0;
    double manySeconds = 0;
    std::uint32_t value = 1;
    for (auto _ : state) {
        const double a = few.InsertAndRepaint(value);
        const double b = many.InsertAndRepaint(value);
        fewSeconds += a;
        manySeconds += b;
        state.SetIterationTime(a + b);
        state.PauseTiming();
        few.Undo();
        many.Undo();
        value = value % 6 + 1; // 1 to 6: never a multiple of 7, never in either tree
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["few_us"] = fewSeconds / n * 1e6;
    state.counters["many_us"] = manySeconds / n * 1e6;
    state.counters["many_per_few"] = manySeconds / fewSeconds;
}
BENCHMARK(BM_InsertAndRepaint)->Args({10, 1000})->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
