// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats_fixture.h"

#include "document/heap_dlg.h"
#include "document/heap_table.h"
#include "platform/run_flags.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

namespace stats_test {

namespace {

// Supplies what the run tests share: keys that can stop the worker at a chosen moment, helpers
// that read a tree back as plain numbers, and a fixture that ties document list, dialog and run
// together. A test adds documents, sets the sliders and presses Start, then has to pump the event
// queue through WaitRunning or WaitIdle for the worker's messages to arrive. The GUI thread's id,
// recorded before the first test, is how a key tells the worker from the test itself. The
// fixture's destructor takes everything down in order and checks that no key, run flag or heap is
// left.
bool onWorker() {
    return std::this_thread::get_id() != TripKey::guiThread;
}

// The test program stands in for the application object: it supplies the heap table, and at
// the end it drops the heaps no tree uses.
class HeapTableEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        m_storage = std::make_unique<HeapTableStorage>();
        TripKey::guiThread = std::this_thread::get_id();
    }
    void TearDown() override { m_storage.reset(); }

private:
    std::unique_ptr<HeapTableStorage> m_storage;
};

// The variable exists only so that its initializer registers the environment before main runs the
// tests. GoogleTest owns the object and deletes it.
[[maybe_unused]] const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new HeapTableEnvironment);

// Drops the prepared heaps that no tree uses, so that each test starts without a heap.
void dropUnusedHeaps() {
    while (HeapPag::CurrentHeap() != HeapPag::NoHeap) {
        // A failed ASSERT leaves the function, so a heap still in use cannot keep this loop
        // turning.
        ASSERT_EQ(HeapTable[HeapPag::CurrentHeap()]->Refs(), 0u) << "a cursor tree outlived a test";
        ZALT adopter; // settled in the unused heap, it releases the heap when it goes
        ASSERT_TRUE(adopter.SettleToBe(1, 0));
    }
}

class Collector : public UserZALT {
public:
    std::vector<std::uint32_t> values;

protected:
    void OnNodeZALT(const NodZALT* node) override {
        values.push_back(static_cast<const CNodInt*>(node)->m_dwValue);
    }
};

class StopAtOnce : public UserZALT {
protected:
    int OnWalkZALT() override { return 1; }
};

} // namespace

// Only a destruction on the worker counts, so keys freed by the GUI thread do not trip the stop. A
// trip value of 0 disarms it, as the tests insert no key 0.
TripKey::~TripKey() {
    --live;
    if (m_dwValue == tripOnDestroy && onWorker()) BenchmarkWorker::RequestStop();
}

TripKey* TripKey::Clone() const {
    if (m_dwValue == tripOnClone && onWorker()) BenchmarkWorker::RequestStop();
    return new TripKey(*this);
}

// Moves the tree's cursor to the root, so a test that checks the cursor must do so before calling
// this. The list is empty when the traversal cannot start.
std::vector<std::uint32_t> KeysOf(CKorvelTree& tree) {
    Collector collector;
    tree.RootLevel();
    if (tree.PreNodeTrav()) tree.OnEachNode(collector);
    return collector.values;
}

std::vector<std::uint32_t> CurrentPageKeys(CKorvelTree& tree) {
    tagPageInfo page{};
    tree.SetComBuff(page);
    // The walk is wanted only for filling the page buffer set above; stopping it at once keeps it
    // on the current page, whose keys are then read from index 1 to size.
    StopAtOnce stopper;
    std::vector<std::uint32_t> keys;
    if (!tree.WalkOnSnake(stopper)) return keys;
    for (unsigned i = 1; i <= page.size; ++i)
        keys.push_back(static_cast<const CNodInt*>(tree[i])->m_dwValue);
    return keys;
}

// Includes last when a step lands on it: 1, 40, 3 gives 1, 4, ... 40, which is 14 values. The step
// must not be 0, and last + step must fit in 32 bits, or the loop would not end.
std::vector<std::uint32_t> Range(std::uint32_t first, std::uint32_t last, std::uint32_t step) {
    std::vector<std::uint32_t> values;
    for (std::uint32_t v = first; v <= last; v += step)
        values.push_back(v);
    return values;
}

bool SameStatus(const tagStatus& a, const tagStatus& b) {
    return a.inserts == b.inserts && a.extracts == b.extracts && a.hit_searches == b.hit_searches &&
           a.missed_searches == b.missed_searches && a.splits == b.splits && a.merges == b.merges &&
           a.left_borrows == b.left_borrows && a.right_borrows == b.right_borrows;
}

tagStatus StatusOf(const ZALT& tree) {
    tagStatus status{};
    tree.GetStatus(&status);
    return status;
}

// Eight different values, such as 11 to 18 for 11, so that two counters swapped by mistake show up
// in a comparison.
tagStatus Counters(std::uint32_t first) {
    return {first, first + 1, first + 2, first + 3, first + 4, first + 5, first + 6, first + 7};
}

// ---------------------------------------------------------------------------------------------

StatisticFixture::StatisticFixture() {
    m_template.m_pDocClass = &CKorvelDoc::classCKorvelDoc;
    m_template.m_strBaseName = QStringLiteral("BTree");
    m_template.m_strFilterName = QStringLiteral("BTree Files (*.btr)");
    m_template.m_strExtension = QStringLiteral(".btr");
    m_pDocs = std::make_unique<CDocManager>(m_template);
    m_pDlg = std::make_unique<CStatisticDlg>(&m_app, nullptr);
    m_pDlg->SmallSlider()->setRange(1, 9);
    m_pDlg->BigSlider()->setRange(1, 5);
    // Built last because it is handed the document list and the dialog; the destructor releases it
    // before either of them.
    m_pRun = std::make_unique<StatisticRun>(*m_pDocs, *m_pDlg, m_statPointers, m_statCursors);
    m_app.m_pRun = m_pRun.get();
}

StatisticFixture::~StatisticFixture() {
    // Needs a run object, so a test that destroys the run has to make a new one before it ends.
    m_pRun->StopAndWait();
    m_app.m_pRun = nullptr;
    m_pRun.reset();
    m_pDlg.reset();
    m_pDocs.reset();
    QApplication::processEvents(); // nothing of the run may be left in the queue
    BenchmarkWorker::StartHook() = nullptr;
    TripKey::tripOnClone = 0;
    TripKey::tripOnDestroy = 0;
    EXPECT_EQ(TripKey::live.load(), 0) << "keys leaked or destroyed twice";
    // Reset after a failure too, so that one leak is not reported again by the tests that follow.
    TripKey::live = 0;
    EXPECT_FALSE(g_bRunRequested.load() || g_bWorkerActive.load() || g_bRestorePending.load());
    dropUnusedHeaps();
}

CKorvelDoc* StatisticFixture::AddDoc(int impl, unsigned order,
                                     const std::vector<std::uint32_t>& keys, int form) {
    if (impl == kCursors && HeapPag::CurrentHeap() == HeapPag::NoHeap) {
        EXPECT_TRUE(HeapPag::PrepareHeap());
    }
    CKorvelDoc* doc = nullptr;
    {
        CKorvelTree source;
        EXPECT_TRUE(source.SettleToBe(order, impl, form));
        source.m_nNodType = 0;
        // The new document takes its order, implementation and form from this empty tree. The
        // pointer is cleared again before the tree goes out of scope.
        g_pCopySource = &source;
        if (impl == kCursors) // "&Current": the copy goes into the current heap
            m_seam.ExpectModal([](QDialog& dlg) {
                testing_seam::Ctl<QPushButton>(dlg, CHeapDlg::IDCURRENT)->click();
            });
        doc = qobject_cast<CKorvelDoc*>(m_pDocs->OpenNewDocument());
        g_pCopySource = nullptr;
    }
    EXPECT_TRUE(doc);
    if (!doc) return nullptr;
    for (std::uint32_t value : keys) {
        auto* key = new TripKey(value);
        const int inserted = doc->m_pTree->Insert(key);
        EXPECT_TRUE(inserted) << value;
        // A refused key still belongs to this function; left alone it would also upset the count
        // of live keys.
        if (!inserted) delete key;
    }
    doc->m_pTree->RootLevel();
    return doc;
}

void StatisticFixture::SetSliders(int big, int small) {
    m_pDlg->BigSlider()->setValue(big);
    m_pDlg->SmallSlider()->setValue(small);
}

void StatisticFixture::PressStartStop() {
    testing_seam::Ctl<QPushButton>(*m_pDlg, CStatisticDlg::IDC_START)->click();
    // The button posts the toggle to the dialog; the worker's own messages go to the run and
    // stay queued.
    QCoreApplication::sendPostedEvents(m_pDlg.get(), QEvent::MetaCall);
}

bool StatisticFixture::WaitIdle(int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (StatisticRun::IsRunning() || StartText() != QStringLiteral("&Start")) {
        if (timer.elapsed() > timeoutMs) return false;
        // The worker's end toggle is delivered on this thread, so sleeping here instead would
        // never reach Idle.
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

bool StatisticFixture::WaitRunning(int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    // The bar keeps its value after a run, so true means that progress was shown, not that the
    // worker is still busy. Tests that need it busy ask for 90000 iterations.
    while (m_pRun && m_pDlg->findChild<QProgressBar*>(QStringLiteral("id1056"))->value() < 1) {
        if (timer.elapsed() > timeoutMs) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void StatisticFixture::RunOnce() {
    PressStartStop();
    // A failure here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(WaitIdle());
}

QString StatisticFixture::Text(int id) const {
    auto* box = testing_seam::Ctl<QLineEdit>(*m_pDlg, id);
    return box ? box->text() : QStringLiteral("<no box %1>").arg(id);
}

QString StatisticFixture::StartText() const {
    return testing_seam::Ctl<QPushButton>(*m_pDlg, CStatisticDlg::IDC_START)->text();
}

bool StatisticFixture::CloseEnabled() const {
    return testing_seam::Ctl<QPushButton>(*m_pDlg, CStatisticDlg::IDC_CLOSE)->isEnabled();
}

} // namespace stats_test
