// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The statistics benchmark's worker: repetitions of an extract, an insert and a search pass over
// the keys of every tree handed to it, timed per implementation and operation. Engine and
// standard library only, so that it is also built and tested without Qt.
//
// Handing over. The GUI thread prepares the trees (shadow copies of their keys, saved counters)
// and gives the worker its targets before the thread starts; from then until the thread is
// joined the trees and their shadows are the worker's, and the GUI thread keeps away from them.
//
// Flags (platform/run_flags.h), each a single atomic store:
//   Start         g_bRunRequested = 1, g_bWorkerActive = 1, then the thread starts, so that the
//                 trees count as taken from the first moment.
//   Stop (GUI)    g_bRestorePending = 1, then g_bRunRequested = 0; the worker notices before its
//                 next engine operation.
//   worker's end  g_bRestorePending = 1, g_bRunRequested = 0, g_bWorkerActive = 0, then the sink's
//                 OnRunEnded. Clearing g_bWorkerActive is the worker's last touch of any tree.
// Hence g_bRunRequested clear while a run exists implies g_bRestorePending set.
//
// Shadow marks. Each shadow's mark is 1 exactly while the tree holds a key equal to it: cleared
// when its extraction succeeds, set when the insertion of its copy succeeds. A copy the tree
// refuses (a cursor heap without room) is freed and the mark stays 0, so the restore afterwards
// knows every key that has to go back.
#pragma once

#include "stats/worker/run_progress.h"

#include <zalt.h>

#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

// One shadow copy: the key, and its "in the tree" mark (CNod::m_bInTree in the application).
struct CRunShadow {
    NodZALT* pKey;
    int* pbInTree;
};

// A tree the run exercises, with the shadow copies of its keys in ascending key order. Tree and
// copies stay the caller's; the run extracts, inserts and searches, nothing else.
struct CRunTarget {
    ZALT* pTree;
    std::vector<CRunShadow> shadows;
};

// Milliseconds of the last run per implementation (0 cursors, 1 pointers) and operation
// (USAGE_INSERT, USAGE_EXTRACT, USAGE_SEARCH), summed over trees and repetitions. Written only by
// the worker while it runs; read by others only after it was joined.
extern std::int32_t g_usage[2][3];

// What the worker tells the GUI, from the worker thread. Implementations return at once and
// never wait for the GUI thread, which may itself be waiting for the worker.
class RunSink {
public:
    virtual ~RunSink() = default;
    // The mailbox holds progress that the reader has not been told about.
    virtual void OnProgress() = 0;
    // The worker's last act; the flags are final (g_bWorkerActive clear) and the thread ends.
    virtual void OnRunEnded() = 0;
};

// The worker's run: `iterations` repetitions over `targets` in order, stopping as soon as
// g_bRunRequested is found clear (it is tested before every engine operation). Progress goes to
// `progress`; `sink` is told of it and of the end. Ends with the flags of the worker's end
// (above). Returns 0.
int RunStatistic(const std::vector<CRunTarget>& targets, unsigned iterations,
                 ProgressMailbox& progress, RunSink& sink);

// The worker thread of one run at a time.
class BenchmarkWorker {
public:
    // How a thread is started; the empty hook starts a std::thread. Tests replace it (to delay a
    // start or to make it fail); it may throw std::system_error like std::thread.
    using ThreadStarter = std::function<std::thread(std::function<void()>)>;
    static ThreadStarter& StartHook();

    explicit BenchmarkWorker(RunSink& sink) : m_sink(sink) {}
    // Stops a run still going and waits for its thread.
    ~BenchmarkWorker();
    BenchmarkWorker(const BenchmarkWorker&) = delete;
    BenchmarkWorker& operator=(const BenchmarkWorker&) = delete;

    // Raises g_bRunRequested and g_bWorkerActive, then starts the thread running RunStatistic
    // over `targets`. When no thread can be started, both flags are cleared again, `error` gets
    // the reason and the result is false. The previous thread must have been joined.
    bool Start(std::vector<CRunTarget> targets, unsigned iterations, std::string& error);
    // Asks a run to end (the GUI's Stop); the worker ends within one engine operation.
    static void RequestStop();
    // Waits for the thread, if there is one; the trees are then the caller's again.
    void Join();
    bool Joinable() const { return m_thread.joinable(); }

    ProgressMailbox& Progress() { return m_progress; }

private:
    RunSink& m_sink;
    ProgressMailbox m_progress;
    std::vector<CRunTarget> m_targets; // the running thread's; not touched until it was joined
    unsigned m_nIterations = 0;
    std::thread m_thread;
};
