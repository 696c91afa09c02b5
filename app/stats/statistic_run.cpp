// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/statistic_run.h"

#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "history/tree_history.h"
#include "nodes/nod.h"
#include "platform/doc_manager.h"
#include "platform/run_flags.h"
#include "platform/seam.h"
#include "stats/statistic_dlg.h"

#include <QStringList>
#include <cassert>
#include <utility>

namespace {

void addInto(tagStatus& sum, const tagStatus& s) {
    sum.inserts += s.inserts;
    sum.extracts += s.extracts;
    sum.hit_searches += s.hit_searches;
    sum.missed_searches += s.missed_searches;
    sum.splits += s.splits;
    sum.merges += s.merges;
    sum.left_borrows += s.left_borrows;
    sum.right_borrows += s.right_borrows;
}

} // namespace

StatisticRun::StatisticRun(CDocManager& docs, CStatisticDlg& dlg, tagStatus& statPointers,
                           tagStatus& statCursors, QObject* parent)
    : QObject(parent), m_docs(docs), m_dlg(&dlg), m_sumPointers(statPointers),
      m_sumCursors(statCursors), m_worker(*this) {
    // No document may go while the worker uses its tree.
    connect(&m_docs, &CDocManager::documentAboutToClose, this, [this] { StopAndWait(); });
}

StatisticRun::~StatisticRun() {
    StopAndWait();
}

bool StatisticRun::IsRunning() {
    return RunOwnsTrees();
}

const CommandEntry<StatisticRun> StatisticRun::kCommands[] = {
    {cmd::ID_BTREE_STATISTIC,
     [](StatisticRun& r) {
         if (!r.m_dlg) return;
         r.m_dlg->showNormal();
         r.m_dlg->raise();
         r.m_dlg->activateWindow();
     }},
    {cmd::IDC_STATISTIC_CLOSE,
     [](StatisticRun& r) {
         if (r.m_dlg) r.m_dlg->hide();
     }},
    {cmd::ID_STATISTIC_RUN, [](StatisticRun& r) { r.OnStatisticRun(); }},
};

bool StatisticRun::OnCmdMsg(int id) {
    return RunCommand<StatisticRun>(*this, kCommands, id);
}

void StatisticRun::OnStatisticRun() {
    if (g_bRunRequested.load()) {
        BenchmarkWorker::RequestStop(); // the buttons change once the worker has ended
        return;
    }
    if (g_bRestorePending.load()) {
        if (g_bWorkerActive.load()) return; // the worker's own toggle follows
        finish();
    } else {
        start();
    }
    showState();
}

bool StatisticRun::StopAndWait() {
    if (!IsRunning() && !m_worker.Joinable()) return false;
    BenchmarkWorker::RequestStop();
    finish();
    showState();
    return true;
}

void StatisticRun::start() {
    m_sumPointers = tagStatus{};
    m_sumCursors = tagStatus{};
    std::vector<CRunTarget> targets = prepareTrees();
    const unsigned iterations = m_dlg ? m_dlg->SliderIterations() : 1;
    if (m_dlg) m_dlg->ShowSums(iterations, m_sumPointers, m_sumCursors);

    std::string error;
    if (m_worker.Start(std::move(targets), iterations, error)) return;
    giveTreesBack(); // nothing ran: the trees only get their own keys back
    report({tr("The benchmark could not start its thread: %1")
                .arg(QString::fromLocal8Bit(error.c_str()))});
}

// The worker has ended or been asked to: wait for it, then give the trees back their state.
void StatisticRun::finish() {
    m_worker.Join();
    showProgress(); // the final figures
    report(giveTreesBack());
}

// ---------------------------------------------------------------------------------------------
// Preparation

std::vector<CRunTarget> StatisticRun::prepareTrees() {
    assert(m_prepared.empty());
    std::vector<CRunTarget> targets;
    for (CDocument* document : m_docs.Documents()) {
        auto* doc = qobject_cast<CKorvelDoc*>(document);
        if (!doc) continue;
        const CKorvelTree& tree = *doc->m_pTree;
        // The sums and timings compare the two stores of the classic B-tree: a tree of another
        // form (pointers only, its own splits and repairs) is left out of them, and of the run.
        if (tree.IsVoid() || tree.IsLocked() || tree.Form() != formClassic) continue;
        m_prepared.push_back({doc, tree.Card()});
        targets.push_back(prepare(*doc));
    }
    return targets;
}

CRunTarget StatisticRun::prepare(CKorvelDoc& doc) {
    CKorvelTree& tree = *doc.m_pTree;
    delete tree.m_pSavedStatus;
    tree.m_pSavedStatus = new tagStatus{};
    tree.GetStatus(tree.m_pSavedStatus);
    addInto(tree.Type() != kCursors ? m_sumPointers : m_sumCursors, *tree.m_pSavedStatus);

    assert(tree.m_nShadows == 0);
    tree.m_shadows->assign(tree.Card(), nullptr);
    delete doc.m_pSavedNode;
    const CNod* first = tree.CurrentPageFirstKey();
    doc.m_pSavedNode = first ? first->Clone() : nullptr;

    // RootLevel also clears a grep's mark, so that the traversal covers every key.
    tree.RootLevel();
    if (tree.PreNodeTrav()) tree.OnEachNode(tree);

    CRunTarget target{&tree, {}};
    target.shadows.reserve(static_cast<std::size_t>(tree.m_nShadows));
    for (int i = 0; i < tree.m_nShadows; ++i) {
        CNod* shadow = (*tree.m_shadows)[static_cast<std::size_t>(i)];
        target.shadows.push_back({shadow, &shadow->m_bInTree});
    }
    return target;
}

// ---------------------------------------------------------------------------------------------
// Restore

// A view told of the restore while the flag is up would keep its picture of the run's start,
// whose keys the worker destroyed: the views hear of it only once the trees are given back.
QStringList StatisticRun::giveTreesBack() {
    QStringList problems;
    const std::vector<Prepared> prepared = std::exchange(m_prepared, {});
    for (const Prepared& p : prepared) {
        if (!p.doc) continue;
        const unsigned lost = restore(*p.doc, p.keys);
        if (lost != 0)
            problems << tr("The page heap has no room for all the keys of %1: %2 of them could "
                           "not be put back.")
                            .arg(p.doc->GetTitle())
                            .arg(lost);
    }
    g_bRestorePending.store(0);
    for (const Prepared& p : prepared)
        if (p.doc) p.doc->UpdateAllViews(nullptr);
    return problems;
}

// Shown once the restore is over and the flags are down, so that no message's own event loop
// meets a half-restored run.
void StatisticRun::report(const QStringList& problems) {
    for (const QString& text : problems)
        platform::MessageBox(text, platform::AppTitle(),
                             platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

// The keys of the tree's Start that it could not take back: only when the page heap cannot hold
// them in any order the restore tries.
unsigned StatisticRun::restore(CKorvelDoc& doc, unsigned keys) {
    CKorvelTree& tree = *doc.m_pTree;
    tree.RestoreShadows();
    doc.History().NoteReshaped(); // same keys, other pages: no change, the history stays
    if (tree.m_pSavedStatus) {
        tree.SetStatus(tree.m_pSavedStatus);
        delete tree.m_pSavedStatus;
        tree.m_pSavedStatus = nullptr;
    }
    tree.RootLevel();
    tree.Locate(doc.m_pSavedNode); // a null key finds nothing: the cursor stays on the root
    delete doc.m_pSavedNode;
    doc.m_pSavedNode = nullptr;
    return tree.Card() < keys ? keys - tree.Card() : 0;
}

// ---------------------------------------------------------------------------------------------
// The dialog

void StatisticRun::showState() {
    if (m_dlg) m_dlg->ShowRunState(g_bRunRequested.load() != 0);
}

void StatisticRun::showProgress() {
    const CRunProgress progress = m_worker.Progress().Take();
    if (m_dlg) m_dlg->ShowProgress(progress);
}

void StatisticRun::OnProgress() {
    QMetaObject::invokeMethod(
        this, [this] { showProgress(); }, Qt::QueuedConnection);
}

void StatisticRun::OnRunEnded() {
    QMetaObject::invokeMethod(
        this, [this] { onWorkerEnded(); }, Qt::QueuedConnection);
}

// The worker's run toggle. It restores only what is still pending: a Stop that waited for the
// worker (StopAndWait) or a press in between may have restored the trees already, and a stale
// toggle must not start a new run.
void StatisticRun::onWorkerEnded() {
    showProgress();
    if (g_bRestorePending.load() && !g_bWorkerActive.load()) OnStatisticRun();
}
