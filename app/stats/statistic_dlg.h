// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// CStatisticDlg: the modeless "Statistic" dialog (resource 160), created hidden at start-up and
// owned by the main frame. It shows, per implementation, the counter sums of the last Start and
// the time the benchmark run spent inserting, extracting and searching, and it starts and stops
// the run.
//
// Its commands go first to the application object and then to the dialog itself: the
// application handles Close (1070) and the run toggle (106); the dialog handles Start/Stop
// (1062), which posts the run toggle to itself. Esc hides the dialog even while Close is
// disabled; hiding never stops a run.
//
// The seventeen numbers (the iteration count and the sixteen counter sums) reach their boxes
// only through ShowSums; the sliders and the bars are driven directly.
#pragma once

#include "command_ids.h"
#include "platform/cmd_target.h"
#include "platform/dialog.h"

#include <zalt.h>

#include <cstdint>

class QLineEdit;
class QProgressBar;
class QPushButton;
class QSlider;
struct CRunProgress;

class CStatisticDlg : public platform::CDialog, public CCmdTarget {
    Q_OBJECT

public:
    static constexpr int IDC_START = 1062;
    static constexpr int IDC_SMALL = 1063;
    static constexpr int IDC_BIG = 1066;
    static constexpr int IDC_ITERATIONS = 1067;
    static constexpr int IDC_CLOSE = cmd::IDC_STATISTIC_CLOSE;
    static constexpr int IDC_ITERATION_BAR = 1056;

    // Counter boxes in the order of tagStatus's fields.
    static constexpr int IDC_POINTERS[8] = {1071, 1072, 1073, 1074, 1075, 1076, 1077, 1078};
    static constexpr int IDC_CURSORS[8] = {1079, 1024, 1025, 1026, 1027, 1028, 1029, 1030};
    // Usage bars by implementation (0 cursors, 1 pointers) and operation (insert, extract,
    // search), the order of the usage table.
    static constexpr int IDC_USAGE[2][3] = {{1057, 1061, 1064}, {1055, 1059, 1060}};

    // `app` receives the dialog's commands before the dialog itself; it outlives the dialog.
    CStatisticDlg(CCmdTarget* app, QWidget* parent);

    QSlider* SmallSlider() const { return m_pSmall; }
    QSlider* BigSlider() const { return m_pBig; }

    // Offers `id` to the application object, whatever its answer, then to the dialog.
    void SendCommand(int id);
    // Start/Stop posts the run toggle to the dialog's own queue.
    bool OnCmdMsg(int id) override;

    // The iteration count the sliders give: Small x 10^(Big - 1), 1 to 90 000.
    unsigned SliderIterations() const;
    static unsigned IterationsFor(int big, int small);

    // Shows the count and the sums of a Start in their boxes.
    void ShowSums(unsigned iterations, const tagStatus& pointers, const tagStatus& cursors);
    // "&Stop" and Close disabled while a run is requested; "&Start" and Close enabled otherwise.
    void ShowRunState(bool bRunRequested);
    // The iteration bar and the six usage bars.
    void ShowProgress(const CRunProgress& progress);

protected:
    void DoDataExchange(platform::CDataExchange& dx) override;

private:
    static const CommandEntry<CStatisticDlg> kCommands[]; // the commands it handles

    void createControls();
    void layOut();
    QLineEdit* numberBox(int id);
    QProgressBar* bar(int id, Qt::Orientation orientation);

    CCmdTarget* m_pApp;
    QSlider* m_pSmall;
    QSlider* m_pBig;
    QPushButton* m_pStart;
    QPushButton* m_pClose;
    QLineEdit* m_pIterations;
    QLineEdit* m_pPointers[8];
    QLineEdit* m_pCursors[8];
    QProgressBar* m_pUsage[2][3];
    QProgressBar* m_pIterationBar;

    // Exchanged with the boxes as unsigned decimal text; all 0 until the first Start.
    std::uint32_t m_nIterations = 0;
    tagStatus m_statPointers{};
    tagStatus m_statCursors{};
};
