// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Shared fixture of the statistics tests: a document list, the Statistic dialog with the slider
// ranges the start-up gives it, and the run, wired the way the application object wires them.
// Documents are made without their dialogs, as copies of an empty tree of the wanted kind, and
// filled with TripKey keys.
#pragma once

#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "nodes/nod_int.h"
#include "platform/doc_manager.h"
#include "scripted_seam.h"
#include "stats/statistic_dlg.h"
#include "stats/statistic_run.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace stats_test {

// An integer key that counts its live objects and can stop a run at a chosen moment: when the
// worker thread clones the key `tripOnClone` (its insert pass) or destroys a stored key equal
// to `tripOnDestroy` (its extract pass), the key asks the run to stop, as the Stop button does.
// The stop then takes effect before the worker's next operation, so the test knows exactly
// which keys were in the tree at that moment.
class TripKey : public CNodInt {
public:
    explicit TripKey(std::uint32_t value) : CNodInt(value) { ++live; }
    TripKey(const TripKey& other) : CNodInt(other.m_dwValue) { ++live; }
    ~TripKey() override;
    TripKey* Clone() const override;

    static inline std::atomic<int> live{0};
    static inline std::atomic<std::uint32_t> tripOnClone{0};   // 0: never
    static inline std::atomic<std::uint32_t> tripOnDestroy{0}; // 0: never
    static inline std::thread::id guiThread;
};

// The values of a tree's keys in ascending order (moves the level cursor to the root).
std::vector<std::uint32_t> KeysOf(CKorvelTree& tree);
// The keys of the level cursor's page.
std::vector<std::uint32_t> CurrentPageKeys(CKorvelTree& tree);
std::vector<std::uint32_t> Range(std::uint32_t first, std::uint32_t last, std::uint32_t step = 1);
bool SameStatus(const tagStatus& a, const tagStatus& b);
tagStatus StatusOf(const ZALT& tree);
tagStatus Counters(std::uint32_t first); // first, first + 1, ..., first + 7

// Forwards the dialog's commands to the run, as CKorvelApp does.
class AppStandIn : public CCmdTarget {
public:
    bool OnCmdMsg(int id) override { return m_pRun && m_pRun->OnCmdMsg(id); }
    StatisticRun* m_pRun = nullptr;
};

class StatisticFixture : public ::testing::Test {
protected:
    StatisticFixture();
    ~StatisticFixture() override;

    // A new document of the list whose tree (order `order`, `impl`) holds `keys`, inserted in
    // that order, with the level cursor on the root. A cursor tree goes into the current heap
    // (a first one is prepared when there is none).
    CKorvelDoc* AddDoc(int impl, unsigned order, const std::vector<std::uint32_t>& keys,
                       int form = formClassic);

    void SetSliders(int big, int small);
    // Presses Start/Stop and lets the posted toggle (only it) run.
    void PressStartStop();
    // Processes events until the run is over and the dialog is Idle again; false on timeout.
    bool WaitIdle(int timeoutMs = 30000);
    // Processes events until the worker has begun a repetition; false on timeout.
    bool WaitRunning(int timeoutMs = 10000);
    // One whole run with the sliders as they are.
    void RunOnce();

    QString Text(int id) const;
    QString StartText() const;
    bool CloseEnabled() const;

    testing_seam::ScriptedSeam m_seam;
    CDocTemplate m_template;
    std::unique_ptr<CDocManager> m_pDocs;
    AppStandIn m_app;
    std::unique_ptr<CStatisticDlg> m_pDlg;
    tagStatus m_statPointers{};
    tagStatus m_statCursors{};
    std::unique_ptr<StatisticRun> m_pRun;
};

} // namespace stats_test
