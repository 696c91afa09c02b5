// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// StatisticRun: the statistics benchmark on the GUI thread. It owns the worker thread, prepares
// the trees before a run, restores them after it, and drives the Statistic dialog's buttons and
// bars. The application object owns one and passes it the dialog's commands.
//
// Run toggle (cmd::ID_STATISTIC_RUN, posted by Start/Stop and by the worker's end):
//   run requested          Stop: the worker is asked to end; buttons stay "&Stop"/disabled
//   restore pending        once the worker has ended: join it, restore, then "&Start"/enabled
//   otherwise              Start: sums, preparation, worker start, then "&Stop"/disabled
//
// Preparation, for each open document in list order whose tree is neither empty nor locked: the
// counters saved (m_pSavedStatus) and summed per implementation, a copy of the first key of the
// current page kept (m_pSavedNode), and a shadow copy of every key collected through the tree's
// node traversal, in ascending order. Restore, for the same documents: the shadows put back
// (CKorvelTree::RestoreShadows), the counters set back, the level cursor on the page that holds
// the saved key; then, once the trees are the documents' again, every view lays its tree out
// anew, so that no picture keeps a key the run freed.
//
// From Start until the restore the trees are the run's (IsRunning, that is RunOwnsTrees): the
// main frame refuses every command but Statistic, and nothing may read or change a tree (views
// and status panes freeze). Closing a document or the program first calls StopAndWait, which
// ends the run, waits for the worker and restores the trees; the closing of a document through
// the document list does so by itself.
#pragma once

#include "command_ids.h"
#include "platform/cmd_target.h"
#include "stats/worker/benchmark_worker.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <vector>

class CDocManager;
class CKorvelDoc;
class CKorvelTree;
class CStatisticDlg;

class StatisticRun : public QObject, public CCmdTarget, private RunSink {
    Q_OBJECT

public:
    // `docs` and the two sums outlive this object; the dialog may go first.
    StatisticRun(CDocManager& docs, CStatisticDlg& dlg, tagStatus& statPointers,
                 tagStatus& statCursors, QObject* parent = nullptr);
    // StopAndWait.
    ~StatisticRun() override;

    // Statistic (32778) shows the dialog in its normal state, Close (1070) hides it, the run
    // toggle (106) runs OnStatisticRun. False for every other command.
    bool OnCmdMsg(int id) override;
    void OnStatisticRun();

    // Ends a run, waits for the worker thread and restores the trees; the dialog is then Idle.
    // False when there was no run. Safe at any time on the GUI thread.
    bool StopAndWait();
    // From Start until the restore: the trees are the run's and every command but Statistic is
    // refused.
    static bool IsRunning();

private:
    static const CommandEntry<StatisticRun> kCommands[]; // the commands it handles

    struct Prepared {
        QPointer<CKorvelDoc> doc;
        unsigned keys; // the tree's key count at Start
    };

    void start();
    void finish();
    std::vector<CRunTarget> prepareTrees();
    CRunTarget prepare(CKorvelDoc& doc);
    // The run's trees restored while the run still owns them, then given back to their
    // documents (g_bRestorePending down), then laid out by their views. Messages about keys
    // that could not be put back, one per document.
    QStringList giveTreesBack();
    unsigned restore(CKorvelDoc& doc, unsigned keys);
    static void report(const QStringList& problems);
    void showState();
    void showProgress();

    // Worker thread: both only post to the GUI thread.
    void OnProgress() override;
    void OnRunEnded() override;
    void onWorkerEnded();

    CDocManager& m_docs;
    QPointer<CStatisticDlg> m_dlg;
    tagStatus& m_sumPointers;
    tagStatus& m_sumCursors;
    std::vector<Prepared> m_prepared; // documents of the run, in list order
    BenchmarkWorker m_worker;
};
