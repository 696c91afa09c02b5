// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The three flags through which the GUI thread and the statistics worker coordinate a benchmark
// run, without locks. Each is written with single stores and read afresh at every test.
//
//   g_bRunRequested   a run is wanted: set by Start, cleared by Stop or by the worker at its end
//   g_bWorkerActive   the worker is inside its run and owns every tree: while it is set the GUI
//                     thread neither reads nor changes a tree (commands refused, panes and views
//                     frozen)
//   g_bRestorePending a run has ended or been stopped; the trees still wait for their restore
//
// All three are 0 at program start.
#pragma once

#include <atomic>

extern std::atomic<int> g_bWorkerActive;
extern std::atomic<int> g_bRunRequested;
extern std::atomic<int> g_bRestorePending;

// Whether the trees are a benchmark run's: from Start until the GUI thread has restored them
// after the run's end. Meanwhile the GUI thread neither reads nor changes a tree: the main frame
// refuses every command but Statistic, the panes and views keep their last picture, the mouse
// does nothing. The one test of this rule; GUI thread only.
inline bool RunOwnsTrees() {
    return g_bRunRequested.load() || g_bWorkerActive.load() || g_bRestorePending.load();
}
