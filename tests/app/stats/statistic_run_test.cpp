// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The run toggle on real documents: counter sums, the restore after a whole and after a stopped
// run, the flags and buttons through a run, and the failures of Start.
#include "stats_fixture.h"

#include "history/tree_history.h"
#include "platform/run_flags.h"

#include <QProgressBar>
#include <QSignalSpy>
#include <condition_variable>
#include <mutex>
#include <system_error>

namespace stats_test {
namespace {

class StatisticRunTest : public StatisticFixture {
protected:
    void expectBoxes(const int (&ids)[8], const tagStatus& sum, const char* column) const {
        const std::uint32_t values[8] = {sum.inserts,         sum.extracts,     sum.hit_searches,
                                         sum.missed_searches, sum.splits,       sum.merges,
                                         sum.left_borrows,    sum.right_borrows};
        for (int row = 0; row < 8; ++row)
            EXPECT_EQ(Text(ids[row]), QString::number(values[row])) << column << " row " << row;
    }
};

// The trees of every open document, summed per implementation; empty and locked trees count
// for nothing, and no tree keeps a trace of the run.
TEST_F(StatisticRunTest, SumsCountersPerImplementationSkippingEmptyAndLockedTrees) {
    struct Doc {
        int impl;
        std::vector<std::uint32_t> keys;
        std::uint32_t counters;
        bool lock;
    };
    const Doc docs[] = {
        {kPointers, Range(1, 40), 1, false},
        {kCursors, Range(1, 25), 100, false},
        {kPointers, Range(5, 300, 5), 10, false},
        {kPointers, {}, 5000, false},
        {kCursors, Range(2, 60, 2), 1000, false},
        {kPointers, Range(1, 9), 70000, true},
        {kCursors, {}, 90000, false},
    };
    std::vector<CKorvelDoc*> made;
    for (const Doc& d : docs) {
        CKorvelDoc* doc = AddDoc(d.impl, 2, d.keys);
        const tagStatus counters = Counters(d.counters);
        doc->m_pTree->SetStatus(&counters);
        if (d.lock) doc->m_pTree->Lock();
        made.push_back(doc);
    }
    const tagStatus pointers = {1 + 10, 2 + 11, 3 + 12, 4 + 13, 5 + 14, 6 + 15, 7 + 16, 8 + 17};
    const tagStatus cursors = {100 + 1000, 101 + 1001, 102 + 1002, 103 + 1003,
                               104 + 1004, 105 + 1005, 106 + 1006, 107 + 1007};
    SetSliders(1, 2);

    for (int start = 1; start <= 2; ++start) { // a second Start shows the same sums
        SCOPED_TRACE(start);
        RunOnce();
        EXPECT_TRUE(SameStatus(m_statPointers, pointers));
        EXPECT_TRUE(SameStatus(m_statCursors, cursors));
        expectBoxes(CStatisticDlg::IDC_POINTERS, pointers, "Pointers");
        expectBoxes(CStatisticDlg::IDC_CURSORS, cursors, "Cursors");
        EXPECT_EQ(Text(CStatisticDlg::IDC_ITERATIONS), QStringLiteral("2"));
        for (std::size_t i = 0; i < made.size(); ++i) {
            CKorvelTree& tree = *made[i]->m_pTree;
            EXPECT_TRUE(SameStatus(StatusOf(tree), Counters(docs[i].counters))) << "doc " << i;
            EXPECT_EQ(tree.m_nShadows, 0);
            EXPECT_EQ(tree.m_pSavedStatus, nullptr);
            EXPECT_EQ(made[i]->m_pSavedNode, nullptr);
            EXPECT_TRUE(tree.Verify().empty());
            if (docs[i].lock) tree.Unlock();
            EXPECT_EQ(KeysOf(tree), docs[i].keys) << "doc " << i;
            if (docs[i].lock) tree.Lock();
        }
    }
    EXPECT_TRUE(m_seam.Messages().empty());
}

// The sums compare the classic stores: a tree of another form stays out of them and of the
// run, its pages and counters untouched.
TEST_F(StatisticRunTest, TreesOfOtherFormsAreLeftOutOfTheRun) {
    CKorvelDoc* classic = AddDoc(kPointers, 2, Range(1, 30));
    CKorvelDoc* plus = AddDoc(kPointers, 2, Range(1, 50), formBPlus);
    CKorvelDoc* degree = AddDoc(kPointers, 2, Range(1, 50), formMinDegree);
    const tagStatus counters = Counters(1);
    classic->m_pTree->SetStatus(&counters);
    const tagStatus others = Counters(500);
    for (CKorvelDoc* doc : {plus, degree})
        doc->m_pTree->SetStatus(&others);
    tagPagesZALT before;
    std::vector<const NodZALT*> beforeKeys;
    ASSERT_TRUE(plus->m_pTree->GetPages(before, beforeKeys));
    SetSliders(1, 1);
    RunOnce();
    EXPECT_TRUE(SameStatus(m_statPointers, counters));
    for (CKorvelDoc* doc : {plus, degree}) {
        EXPECT_TRUE(SameStatus(StatusOf(*doc->m_pTree), others));
        EXPECT_EQ(doc->m_pTree->m_nShadows, 0);
    }
    tagPagesZALT after;
    std::vector<const NodZALT*> afterKeys;
    ASSERT_TRUE(plus->m_pTree->GetPages(after, afterKeys));
    EXPECT_EQ(after.shape.sizes, before.shape.sizes);
    EXPECT_EQ(afterKeys, beforeKeys) << "the very same key objects: the run never touched them";
}

// The worker is stopped right after it extracted key 50 of 1..90 in its first extract pass; the
// restore puts the extracted keys back (largest first) and frees the other shadows.
TEST_F(StatisticRunTest, StopInAnExtractPassGivesBackTheKeysCountersAndCursorPage) {
    for (int impl : {kPointers, kCursors}) {
        SCOPED_TRACE(impl == kPointers ? "Pointers" : "Cursors");
        CKorvelDoc* doc = AddDoc(impl, 2, Range(1, 90));
        CKorvelTree& tree = *doc->m_pTree;
        const tagStatus counters = Counters(7);
        tree.SetStatus(&counters);
        // The cursor on the second page of the level below the root.
        ASSERT_TRUE(tree.NextLevel());
        ASSERT_TRUE(tree.NextPage());
        const std::uint32_t saved = CurrentPageKeys(tree).at(0);
        QSignalSpy redraws(doc, &CDocument::updateRequested);

        TripKey::tripOnDestroy = 50;
        SetSliders(3, 1);
        RunOnce();

        EXPECT_EQ(
            testing_seam::Ctl<QProgressBar>(*m_pDlg, CStatisticDlg::IDC_ITERATION_BAR)->value(), 1);
        EXPECT_GE(redraws.count(), 1);
        const std::vector<std::uint32_t> page = CurrentPageKeys(tree);
        EXPECT_NE(std::find(page.begin(), page.end(), saved), page.end());
        EXPECT_GE(tree.CrtLevel(), 1u);
        EXPECT_TRUE(SameStatus(StatusOf(tree), counters));
        EXPECT_EQ(KeysOf(tree), Range(1, 90));
        EXPECT_TRUE(tree.Verify().empty());
        EXPECT_EQ(TripKey::live.load(), 90); // the tree's keys, no shadow left
        m_pDocs->CloseDocument(doc);
    }
}

// A run is no change: the history keeps its changes and its point, and undo after the run gives
// back the trees from before it exactly, although the run laid the pages out anew.
TEST_F(StatisticRunTest, ARunAddsNoChangeAndUndoAfterItGivesBackTheTreeBeforeIt) {
    for (int impl : {kPointers, kCursors}) {
        SCOPED_TRACE(impl == kPointers ? "Pointers" : "Cursors");
        CKorvelDoc* doc = AddDoc(impl, 1, Range(1, 40, 3));
        CKorvelTree& tree = *doc->m_pTree;
        std::vector<tagShape> shapes;
        for (std::uint32_t v : {2u, 5u, 8u}) {
            static_cast<CNodInt*>(doc->m_pNod)->m_dwValue = v;
            doc->m_bAsk = 0;
            doc->OnCmdMsg(cmd::ID_BTREE_INSERT);
            shapes.emplace_back();
            tree.GetShape(shapes.back());
        }
        const history::TreeHistory& h = doc->History();
        ASSERT_EQ(h.Changes(), 3u);
        SetSliders(1, 2);
        RunOnce();
        EXPECT_EQ(h.Changes(), 3u);
        EXPECT_EQ(h.Current(), 3u);
        doc->OnCmdMsg(cmd::ID_EDIT_UNDO);
        tagShape now;
        tree.GetShape(now);
        EXPECT_EQ(now.sizes, shapes[1].sizes);
        EXPECT_EQ(KeysOf(tree).size(), 16u);
        doc->OnCmdMsg(cmd::ID_EDIT_REDO);
        tree.GetShape(now);
        EXPECT_EQ(now.sizes, shapes[2].sizes);
        EXPECT_TRUE(tree.Verify().empty());
        m_pDocs->CloseDocument(doc);
    }
    EXPECT_TRUE(m_seam.Messages().empty());
}

// Pressing Stop asks the worker to end; the buttons keep their run state until the worker's own
// toggle has restored the trees.
TEST_F(StatisticRunTest, StopKeepsStopAndCloseDisabledUntilTheWorkerHasEnded) {
    CKorvelDoc* doc = AddDoc(kPointers, 3, Range(1, 400));
    SetSliders(5, 9);
    PressStartStop();
    EXPECT_EQ(StartText(), QStringLiteral("&Stop"));
    EXPECT_FALSE(CloseEnabled());
    ASSERT_TRUE(WaitRunning());

    PressStartStop(); // Stop
    EXPECT_EQ(g_bRunRequested.load(), 0);
    EXPECT_EQ(g_bRestorePending.load(), 1);
    EXPECT_EQ(StartText(), QStringLiteral("&Stop"));
    EXPECT_FALSE(CloseEnabled());
    EXPECT_TRUE(StatisticRun::IsRunning());

    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(CloseEnabled());
    EXPECT_EQ(KeysOf(*doc->m_pTree), Range(1, 400));
    EXPECT_EQ(Text(CStatisticDlg::IDC_ITERATIONS), QStringLiteral("90000"));
    auto* bar = testing_seam::Ctl<QProgressBar>(*m_pDlg, CStatisticDlg::IDC_ITERATION_BAR);
    EXPECT_EQ(bar->maximum(), 90000);
    EXPECT_LT(bar->value(), 90000);
}

// A run with nothing to exercise still makes its repetitions: the iteration bar covers the whole
// count; the usage bars stay empty.
TEST_F(StatisticRunTest, IterationBarCoversTheWholeCount) {
    AddDoc(kPointers, 2, {});
    const struct {
        int big, small;
        unsigned count;
    } rows[] = {{1, 1, 1}, {2, 3, 30}, {5, 9, 90000}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.count);
        SetSliders(row.big, row.small);
        RunOnce();
        EXPECT_EQ(Text(CStatisticDlg::IDC_ITERATIONS), QString::number(row.count));
        auto* bar = testing_seam::Ctl<QProgressBar>(*m_pDlg, CStatisticDlg::IDC_ITERATION_BAR);
        EXPECT_EQ(bar->maximum(), static_cast<int>(row.count));
        EXPECT_EQ(bar->value(), static_cast<int>(row.count));
        for (int k = 0; k < 2; ++k)
            for (int op = 0; op < 3; ++op)
                EXPECT_EQ(testing_seam::Ctl<QProgressBar>(*m_pDlg, CStatisticDlg::IDC_USAGE[k][op])
                              ->value(),
                          0);
    }
}

// A starter that holds the new thread back until the test lets it go.
class HeldStart {
public:
    HeldStart() {
        BenchmarkWorker::StartHook() = [this](std::function<void()> body) {
            return std::thread([this, body = std::move(body)] {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_cv.wait(lock, [this] { return m_bGo; });
                lock.unlock();
                body();
            });
        };
    }
    void Release() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bGo = true;
        m_cv.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_bGo = false;
};

// Between Start and the worker's first operation the trees are already the run's: commands are
// refused (the main frame asks IsRunning) and views frozen (g_bWorkerActive).
TEST_F(StatisticRunTest, TreesAreTakenFromStartBeforeTheWorkerRuns) {
    AddDoc(kCursors, 2, Range(1, 30));
    HeldStart held;
    PressStartStop();
    EXPECT_EQ(g_bRunRequested.load(), 1);
    EXPECT_EQ(g_bWorkerActive.load(), 1);
    EXPECT_TRUE(StatisticRun::IsRunning());
    held.Release();
    ASSERT_TRUE(WaitIdle());
    EXPECT_FALSE(StatisticRun::IsRunning());
}

// A thread that cannot be started is reported; the dialog is Idle and the trees as before.
TEST_F(StatisticRunTest, ThreadThatCannotStartIsReportedAndLeavesIdle) {
    CKorvelDoc* doc = AddDoc(kPointers, 2, Range(1, 30));
    const tagStatus counters = Counters(3);
    doc->m_pTree->SetStatus(&counters);
    BenchmarkWorker::StartHook() = [](std::function<void()>) -> std::thread {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    };
    PressStartStop();
    ASSERT_EQ(m_seam.Messages().size(), 1u);
    EXPECT_TRUE(m_seam.Messages()[0].text.startsWith(
        QStringLiteral("The benchmark could not start its thread: ")));
    EXPECT_FALSE(StatisticRun::IsRunning());
    EXPECT_EQ(StartText(), QStringLiteral("&Start"));
    EXPECT_TRUE(CloseEnabled());
    EXPECT_EQ(KeysOf(*doc->m_pTree), Range(1, 30));
    EXPECT_TRUE(SameStatus(StatusOf(*doc->m_pTree), counters));
    EXPECT_EQ(doc->m_pTree->m_nShadows, 0);
    EXPECT_EQ(doc->m_pSavedNode, nullptr);

    BenchmarkWorker::StartHook() = nullptr; // the next Start works
    RunOnce();
    EXPECT_EQ(KeysOf(*doc->m_pTree), Range(1, 30));
}

// The worker's end toggle arriving after the trees were restored already does not start a run.
TEST_F(StatisticRunTest, StaleEndToggleDoesNotStartAgain) {
    AddDoc(kPointers, 2, Range(1, 50));
    SetSliders(5, 9);
    PressStartStop();
    ASSERT_TRUE(WaitRunning());
    EXPECT_TRUE(m_pRun->StopAndWait()); // the worker's end toggle is still queued
    EXPECT_FALSE(StatisticRun::IsRunning());
    QApplication::processEvents();
    EXPECT_FALSE(StatisticRun::IsRunning());
    EXPECT_EQ(StartText(), QStringLiteral("&Start"));
    EXPECT_FALSE(m_pRun->StopAndWait());
}

} // namespace
} // namespace stats_test
