// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/worker/benchmark_worker.h"

#include "platform/run_flags.h"

#include <cassert>
#include <chrono>
#include <new>
#include <system_error>

std::int32_t g_usage[2][3] = {};

namespace {

// The process clock in milliseconds. Passes are timed by its readings, so passes shorter than
// its resolution add up only in aggregate.
std::int64_t nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool runRequested() {
    return g_bRunRequested.load() != 0;
}

// Each pass visits the shadows in index order, ascending key order, and tests the flag before
// every single operation, so that a Stop takes effect within one of them.
void extractPass(ZALT& tree, const std::vector<CRunShadow>& shadows) {
    for (const CRunShadow& s : shadows) {
        if (!runRequested()) return;
        if (tree.Extract(*s.pKey)) *s.pbInTree = 0;
    }
}

void insertPass(ZALT& tree, const std::vector<CRunShadow>& shadows) {
    for (const CRunShadow& s : shadows) {
        if (!runRequested()) return;
        NodZALT* copy = nullptr;
        try {
            copy = s.pKey->Clone();
        } catch (const std::bad_alloc&) {
            copy = nullptr; // the key stays out; the restore puts the shadow itself back
        }
        if (copy && tree.Insert(copy))
            *s.pbInTree = 1; // the tree owns the copy from here on
        else
            delete copy; // refused: the mark stays 0, the restore inserts the shadow
    }
}

void searchPass(ZALT& tree, const std::vector<CRunShadow>& shadows) {
    for (const CRunShadow& s : shadows) {
        if (!runRequested()) return;
        tree.Search(*s.pKey);
    }
}

template <class Pass>
std::int32_t timed(Pass pass, ZALT& tree, const std::vector<CRunShadow>& shadows) {
    const std::int64_t start = nowMs();
    pass(tree, shadows);
    return static_cast<std::int32_t>(nowMs() - start);
}

void exercise(const CRunTarget& target) {
    ZALT& tree = *target.pTree;
    if (target.shadows.empty() || tree.IsLocked()) return;
    const int k = tree.Type() != 0 ? 1 : 0; // the usage row: the engine's type 0 is "Cursors"
    g_usage[k][USAGE_EXTRACT] += timed(extractPass, tree, target.shadows);
    g_usage[k][USAGE_INSERT] += timed(insertPass, tree, target.shadows);
    g_usage[k][USAGE_SEARCH] += timed(searchPass, tree, target.shadows);
}

void post(ProgressMailbox& mailbox, const CRunProgress& progress, RunSink& sink) {
    if (mailbox.Post(progress)) sink.OnProgress();
}

} // namespace

int RunStatistic(const std::vector<CRunTarget>& targets, unsigned iterations,
                 ProgressMailbox& mailbox, RunSink& sink) {
    g_bWorkerActive.store(1); // raised by Start already; kept for a direct call
    CRunProgress progress;
    progress.iterations = iterations;
    for (auto& row : g_usage)
        for (std::int32_t& ms : row)
            ms = 0;
    post(mailbox, progress, sink);

    for (unsigned i = 0; i < iterations && runRequested(); ++i) {
        progress.done = i + 1;
        post(mailbox, progress, sink);
        for (const CRunTarget& target : targets) {
            if (!runRequested()) break;
            exercise(target);
        }
        // Also after a repetition cut short by Stop.
        progress.usageRange = UsageRange(g_usage);
        for (int k = 0; k < 2; ++k)
            for (int op = 0; op < 3; ++op)
                progress.usage[k][op] = g_usage[k][op];
        post(mailbox, progress, sink);
    }

    g_bRestorePending.store(1);
    g_bRunRequested.store(0);
    g_bWorkerActive.store(0); // the trees are the GUI's again
    sink.OnRunEnded();
    return 0;
}

// ---------------------------------------------------------------------------------------------

BenchmarkWorker::ThreadStarter& BenchmarkWorker::StartHook() {
    static ThreadStarter hook;
    return hook;
}

BenchmarkWorker::~BenchmarkWorker() {
    if (!Joinable()) return;
    RequestStop();
    Join();
}

bool BenchmarkWorker::Start(std::vector<CRunTarget> targets, unsigned iterations,
                             std::string& error) {
    assert(!Joinable());
    m_targets = std::move(targets);
    m_nIterations = iterations;
    // Raised before the thread exists: from here on commands are refused and views frozen.
    g_bRunRequested.store(1);
    g_bWorkerActive.store(1);
    auto body = [this] { RunStatistic(m_targets, m_nIterations, m_progress, m_sink); };
    try {
        m_thread = StartHook() ? StartHook()(body) : std::thread(body);
    } catch (const std::system_error& e) {
        g_bWorkerActive.store(0);
        g_bRunRequested.store(0);
        m_targets.clear();
        error = e.what();
        return false;
    }
    return true;
}

void BenchmarkWorker::RequestStop() {
    if (!g_bRunRequested.load()) return;
    g_bRestorePending.store(1);
    g_bRunRequested.store(0);
}

void BenchmarkWorker::Join() {
    if (m_thread.joinable()) m_thread.join();
    m_targets.clear();
}
