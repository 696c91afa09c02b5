// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The benchmark worker with real threads: the test's main thread plays the GUI thread (it
// starts, watches the flags and the progress mailbox, stops and joins) and keeps away from the
// trees while the worker has them. Run under ThreadSanitizer, any unsynchronised access between
// the two threads is reported.
#include "int_key.h"
#include "stats/worker/benchmark_worker.h"
#include "platform/run_flags.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>

namespace {

// The GUI side of the sink: counts wake-ups, and lets the main thread wait for the end.
class Sink : public RunSink {
public:
    void OnProgress() override { ++wakeups; }
    void OnRunEnded() override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bEnded = true;
        m_cv.notify_all();
    }
    bool WaitEnded(std::chrono::seconds limit) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cv.wait_for(lock, limit, [this] { return m_bEnded; });
    }
    std::atomic<int> wakeups{0};

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_bEnded = false;
};

// A tree with its keys and their shadows, the way the preparation hands them over.
struct Exercised {
    Exercised(unsigned order, int type, int keys) : tree(order, type) {
        for (int v = 1; v <= keys; ++v) {
            EXPECT_TRUE(tree.Insert(new IntKey(v * 3)));
            shadows.push_back(std::make_unique<IntKey>(v * 3));
        }
    }
    CRunTarget Target() {
        CRunTarget target{&tree, {}};
        for (auto& s : shadows)
            target.shadows.push_back({s.get(), &s->bInTree});
        return target;
    }
    // Every shadow's mark tells whether the tree holds its key.
    void ExpectMarksMatchTheTree() {
        for (auto& s : shadows)
            EXPECT_EQ(tree.Search(*s) != 0, s->bInTree != 0) << s->value;
        EXPECT_TRUE(tree.Verify().empty());
    }

    ZALT tree;
    std::vector<std::unique_ptr<IntKey>> shadows;
};

class WorkerThreadTest : public ::testing::Test {
protected:
    // One heap for every cursor tree of the suite, kept by a tree of its own: a heap goes with
    // the last tree that uses it.
    static void SetUpTestSuite() {
        HeapTable = new HeapPag*[HeapPag::MaxHeaps]();
        ASSERT_TRUE(HeapPag::PrepareHeap());
        s_pHeapKeeper = new ZALT(1, 0);
    }
    static void TearDownTestSuite() {
        delete s_pHeapKeeper;
        delete[] HeapTable;
        HeapTable = nullptr;
    }
    static inline ZALT* s_pHeapKeeper = nullptr;

    void TearDown() override {
        EXPECT_EQ(IntKey::live, 0);
        g_bRestorePending = 0;
        BenchmarkWorker::StartHook() = nullptr;
    }

    Sink m_sink;
};

TEST_F(WorkerThreadTest, WholeRunLeavesEveryKeyInAndTheFlagsEnded) {
    Exercised pointers(2, 1, 300);
    Exercised cursors(2, 0, 300);
    std::vector<CRunTarget> targets = {pointers.Target(), cursors.Target()};
    tagStatus before{};
    pointers.tree.GetStatus(&before);
    {
        BenchmarkWorker worker(m_sink);
        std::string error;
        ASSERT_TRUE(worker.Start(targets, 20, error));
        // The GUI thread meanwhile: flags and progress only.
        CRunProgress last;
        while (g_bWorkerActive.load())
            last = worker.Progress().Take();
        ASSERT_TRUE(m_sink.WaitEnded(std::chrono::seconds(60)));
        worker.Join();
        last = worker.Progress().Take();
        EXPECT_EQ(last.iterations, 20u);
        EXPECT_EQ(last.done, 20u);
        EXPECT_EQ(last.usageRange, UsageRange(g_usage));
        EXPECT_EQ(last.usage[1][USAGE_EXTRACT], g_usage[1][USAGE_EXTRACT]);
    }
    EXPECT_EQ(g_bRunRequested.load(), 0);
    EXPECT_EQ(g_bWorkerActive.load(), 0);
    EXPECT_EQ(g_bRestorePending.load(), 1);
    EXPECT_GE(m_sink.wakeups.load(), 1);
    tagStatus after{};
    pointers.tree.GetStatus(&after);
    EXPECT_EQ(after.inserts - before.inserts, 20u * 300u);
    EXPECT_EQ(after.extracts - before.extracts, 20u * 300u);
    EXPECT_EQ(after.hit_searches - before.hit_searches, 20u * 300u);
    pointers.ExpectMarksMatchTheTree();
    cursors.ExpectMarksMatchTheTree();
    EXPECT_EQ(pointers.tree.Card(), 300u);
    EXPECT_EQ(cursors.tree.Card(), 300u);
}

// A Stop at an arbitrary moment ends the run within one operation; every mark still tells the
// truth, so the restore knows which keys to put back.
TEST_F(WorkerThreadTest, StopAtAnyMomentKeepsTheMarksTrue) {
    for (int delayUs : {0, 50, 400, 3000}) {
        SCOPED_TRACE(delayUs);
        Exercised pointers(1, 1, 2000);
        Exercised cursors(3, 0, 1500);
        Sink sink;
        BenchmarkWorker worker(sink);
        std::string error;
        ASSERT_TRUE(worker.Start({pointers.Target(), cursors.Target()}, 90000, error));
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
        BenchmarkWorker::RequestStop();
        EXPECT_EQ(g_bRestorePending.load(), 1);
        worker.Join();
        EXPECT_EQ(g_bWorkerActive.load(), 0);
        EXPECT_EQ(g_bRunRequested.load(), 0);
        EXPECT_TRUE(sink.WaitEnded(std::chrono::seconds(1)));
        EXPECT_LT(worker.Progress().Take().done, 90000u);
        pointers.ExpectMarksMatchTheTree();
        cursors.ExpectMarksMatchTheTree();
        g_bRestorePending = 0;
    }
}

TEST_F(WorkerThreadTest, DestroyingTheWorkerStopsAndJoinsIt) {
    Exercised pointers(2, 1, 1000);
    {
        BenchmarkWorker worker(m_sink);
        std::string error;
        ASSERT_TRUE(worker.Start({pointers.Target()}, 90000, error));
        while (worker.Progress().Take().done < 2)
            std::this_thread::yield();
    }
    EXPECT_EQ(g_bWorkerActive.load(), 0);
    pointers.ExpectMarksMatchTheTree();
}

// Between Start and the thread's first step the flags are up already; a thread that cannot be
// started leaves them down.
TEST_F(WorkerThreadTest, FlagsRiseBeforeTheThreadAndFallWhenItCannotStart) {
    BenchmarkWorker::StartHook() = [](std::function<void()> body) {
        EXPECT_EQ(g_bWorkerActive.load(), 1);
        EXPECT_EQ(g_bRunRequested.load(), 1);
        return std::thread(std::move(body));
    };
    {
        BenchmarkWorker worker(m_sink);
        std::string error;
        ASSERT_TRUE(worker.Start({}, 3, error));
        worker.Join();
        EXPECT_EQ(worker.Progress().Take().done, 3u);
        EXPECT_EQ(UsageRange(g_usage), 0);
    }
    g_bRestorePending = 0;

    BenchmarkWorker::StartHook() = [](std::function<void()>) -> std::thread {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    };
    BenchmarkWorker worker(m_sink);
    std::string error;
    EXPECT_FALSE(worker.Start({}, 3, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(worker.Joinable());
    EXPECT_EQ(g_bWorkerActive.load(), 0);
    EXPECT_EQ(g_bRunRequested.load(), 0);
    EXPECT_EQ(g_bRestorePending.load(), 0);
}

// The mailbox: one wake-up per take, however many posts came in between.
TEST(ProgressMailbox, AsksForOneWakeUpPerTake) {
    ProgressMailbox mailbox;
    CRunProgress progress;
    progress.iterations = 5;
    EXPECT_TRUE(mailbox.Post(progress));
    progress.done = 3;
    EXPECT_FALSE(mailbox.Post(progress));
    EXPECT_EQ(mailbox.Take().done, 3u);
    progress.done = 4;
    EXPECT_TRUE(mailbox.Post(progress));

    // Posts and takes from two threads at once.
    std::atomic<bool> over{false};
    std::thread reader([&] {
        unsigned seen = 0;
        while (!over.load()) {
            const CRunProgress p = mailbox.Take();
            EXPECT_GE(p.done, seen);
            seen = p.done;
        }
    });
    for (unsigned i = 5; i < 20000; ++i) {
        progress.done = i;
        mailbox.Post(progress);
    }
    over = true;
    reader.join();
    EXPECT_EQ(mailbox.Take().done, 19999u);
}

} // namespace
