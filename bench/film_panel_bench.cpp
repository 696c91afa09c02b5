// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the Steps panel's films cost a command, against the same command with "Play operations"
// off, in the same run: one insertion into a tree of 10^5 integer keys (order 2, Pointers) and
// the repaint that follows it, as the event loop does them. Runs on the offscreen platform.
//
//   InsertAndRepaint   each iteration inserts a new key into document A with films on (its film
//                      recorded, the take delivered to the panel, which shows its first frame)
//                      and into document B, a copy of A, with films off; after each insertion
//                      the event loop runs until the windows have painted what changed: the
//                      document's view (1000 x 700), and with films on the panel (1100 x 520)
//                      with its film view. The order of the two alternates. Counters: on_ms,
//                      off_ms, on_per_off. A's films are the second and later on its tree: the
//                      recorder's mirror of the tree is warm (the first film's whole read is
//                      made before the timing starts). Between iterations the film is shown to
//                      its end, as it is once it has played (a command given while it plays
//                      shows its end first): the next film's first frame is that tree.
#include "command_ids.h"
#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "nodes/nod_int.h"
#include "platform/seam.h"
#include "playback/filming.h"
#include "playback/steps_panel.h"
#include "view/korvel_view.h"

#include <QApplication>
#include <QDialog>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint32_t kKeys = 100000;

// Distinct keys spread over the range: a multiplier prime to the modulus.
std::uint32_t Value(std::uint32_t i) {
    return std::uint32_t((std::uint64_t(i) * 2654435761u) % 4000000007u) + 1;
}

// Lets the event loop deliver takes and paint what was asked to be painted.
void Settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// A document of kKeys keys with its view in a window of its own, shown.
struct Window {
    Window() {
        doc.NewTree(2, 1, 0);
        for (std::uint32_t i = 1; i <= kKeys; ++i) {
            auto* key = new CNodInt(Value(i));
            if (doc.m_pTree->InsertKey(key) != CKorvelTree::inserted) delete key;
        }
        doc.m_pTree->RootLevel();
        view = std::make_unique<CKorvelView>(&doc);
        view->resize(1000, 700);
        view->show();
        view->OnInitialUpdate();
    }
    // Inserts `value` as the Insert command does when it asks nothing.
    void Insert(std::uint32_t value) {
        static_cast<CNodInt*>(doc.m_pNod)->m_dwValue = value;
        doc.m_bAsk = 0;
        doc.OnBtreeInsert();
    }

    CKorvelDoc doc;
    std::unique_ptr<CKorvelView> view;
};

// Milliseconds of one insertion of `value` into `window` and the paint after it.
double InsertAndSettle(Window& window, std::uint32_t value, bool films) {
    playback::FilmHub::Instance().SetEnabled(films);
    const Clock::time_point start = Clock::now();
    window.Insert(value);
    Settle();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_InsertAndRepaint(benchmark::State& state) {
    platform::Hooks().runModal = [](QDialog&) { return platform::IDCANCEL; };
    Window filmed;
    Window plain;
    playback::StepsPanel panel;
    panel.resize(1100, 520);
    panel.show();
    panel.Follow(&filmed.doc);
    std::uint32_t next = kKeys + 1;
    // The first film on the tree reads it whole; the ones timed find its mirror ready.
    InsertAndSettle(filmed, Value(next++), true);
    panel.FinishPlaying();
    Settle();
    double on = 0;
    double off = 0;
    bool onFirst = true;
    for (auto _ : state) {
        const std::uint32_t value = Value(next++);
        if (onFirst) on += InsertAndSettle(filmed, value, true);
        off += InsertAndSettle(plain, value, false);
        if (!onFirst) on += InsertAndSettle(filmed, value, true);
        onFirst = !onFirst;
        panel.FinishPlaying(); // the film would play on: its next frames are not the command's
        Settle();
    }
    playback::FilmHub::Instance().SetEnabled(true);
    const double n = double(state.iterations());
    state.counters["on_ms"] = on / n;
    state.counters["off_ms"] = off / n;
    state.counters["on_per_off"] = on / off;
}
BENCHMARK(BM_InsertAndRepaint)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
