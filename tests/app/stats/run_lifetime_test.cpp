// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Closing a document and ending the program while a run is active: the run is stopped, the
// worker waited for and the trees restored before anything goes.
#include "stats_fixture.h"

#include "platform/run_flags.h"

namespace stats_test {
namespace {

class RunLifetimeTest : public StatisticFixture {
protected:
    // A long run over two documents, the worker inside it.
    void StartLongRun() {
        m_pFirst = AddDoc(kPointers, 2, Range(1, 500));
        m_pSecond = AddDoc(kCursors, 2, Range(3, 1500, 3));
        const tagStatus counters = Counters(11);
        m_pSecond->m_pTree->SetStatus(&counters);
        SetSliders(5, 9);
        PressStartStop();
        ASSERT_TRUE(WaitRunning());
        ASSERT_EQ(g_bWorkerActive.load(), 1);
    }

    CKorvelDoc* m_pFirst = nullptr;
    CKorvelDoc* m_pSecond = nullptr;
};

TEST_F(RunLifetimeTest, ClosingADocumentStopsWaitsAndRestoresFirst) {
    StartLongRun();
    m_pDocs->CloseDocument(m_pFirst);

    EXPECT_FALSE(StatisticRun::IsRunning());
    EXPECT_EQ(StartText(), QStringLiteral("&Start"));
    EXPECT_TRUE(CloseEnabled());
    ASSERT_EQ(m_pDocs->Documents().size(), 1);
    CKorvelTree& tree = *m_pSecond->m_pTree;
    EXPECT_EQ(KeysOf(tree), Range(3, 1500, 3));
    EXPECT_TRUE(SameStatus(StatusOf(tree), Counters(11)));
    EXPECT_EQ(TripKey::live.load(), 500); // the second tree's keys; nothing else left
    QApplication::processEvents();        // the worker's end toggle: nothing left to do
    EXPECT_FALSE(StatisticRun::IsRunning());
}

// The program's end closes every document through the document list.
TEST_F(RunLifetimeTest, ClosingAllDocumentsAtExitStopsTheRunFirst) {
    StartLongRun();
    m_pDocs.reset();
    EXPECT_FALSE(StatisticRun::IsRunning());
    EXPECT_EQ(TripKey::live.load(), 0);
}

// The run object itself going first (the application object's end) stops and restores too.
TEST_F(RunLifetimeTest, DestroyingTheRunStopsAndRestores) {
    StartLongRun();
    m_app.m_pRun = nullptr;
    m_pRun.reset();
    EXPECT_FALSE(StatisticRun::IsRunning());
    EXPECT_EQ(KeysOf(*m_pFirst->m_pTree), Range(1, 500));
    EXPECT_EQ(KeysOf(*m_pSecond->m_pTree), Range(3, 1500, 3));
    QApplication::processEvents(); // the worker's posted calls died with the run object
    m_pRun = std::make_unique<StatisticRun>(*m_pDocs, *m_pDlg, m_statPointers, m_statCursors);
}

} // namespace
} // namespace stats_test
