// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Statistic dialog's widgets: texts, ids, the slider count, the bars' scaling, and the
// commands of its buttons; and a picture of it after a run.
#include "stats_fixture.h"

#include "stats/worker/run_progress.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTest>

namespace stats_test {
namespace {

using testing_seam::Ctl;

// Checks the dialog through its child widgets, found by numeric id, and through SliderIterations
// and ShowProgress, which read the sliders and fill the bars. The first three tests start no
// worker; the last two press the real button and wait for the run, one stopping it early and one
// letting it finish. The fixture builds a new dialog for each test, with its slider ranges already
// set, so no widget state carries over.
class StatisticDlgTest : public StatisticFixture {};

TEST_F(StatisticDlgTest, ShowsItsControlsWithZeroesBeforeTheFirstStart) {
    CStatisticDlg& dlg = *m_pDlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Statistic"));
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(dlg.isVisible());
    QStringList labels;
    for (const QLabel* label : dlg.findChildren<QLabel*>())
        labels << label->text();
    for (const char* text :
         {"Pointers", "Cursors", "Inserts", "Extracts", "Hit Searches", "Missed Searches", "Splits",
          "Merges", "Left Borrows", "Right Borrows", "Insert usage", "Extract usage",
          "Search usage", "Iterations", "  Big     *    Small"})
        EXPECT_TRUE(labels.contains(QString::fromLatin1(text))) << text;

    std::vector<int> boxes = {CStatisticDlg::IDC_ITERATIONS};
    for (int row = 0; row < 8; ++row) {
        boxes.push_back(CStatisticDlg::IDC_POINTERS[row]);
        boxes.push_back(CStatisticDlg::IDC_CURSORS[row]);
    }
    for (int id : boxes) {
        QLineEdit* box = Ctl<QLineEdit>(dlg, id);
        // A missing box ends the test here, because the lines below dereference it.
        ASSERT_TRUE(box) << id;
        EXPECT_EQ(box->text(), QStringLiteral("0")) << id;
        EXPECT_TRUE(box->isReadOnly()) << id;
        // Masking with AlignHCenter leaves the vertical alignment bits out of the comparison.
        EXPECT_EQ(box->alignment() & Qt::AlignHCenter, Qt::AlignHCenter) << id;
    }
    for (int id : {1055, 1059, 1060, 1057, 1061, 1064}) {
        QProgressBar* bar = Ctl<QProgressBar>(dlg, id);
        ASSERT_TRUE(bar) << id;
        EXPECT_EQ(bar->orientation(), Qt::Horizontal);
        EXPECT_EQ(bar->value(), 0);
    }
    EXPECT_EQ(Ctl<QProgressBar>(dlg, 1056)->orientation(), Qt::Vertical);
    EXPECT_EQ(Ctl<QSlider>(dlg, 1066)->tickPosition(), QSlider::TicksRight);
    EXPECT_EQ(Ctl<QSlider>(dlg, 1063)->tickPosition(), QSlider::TicksLeft);
    EXPECT_EQ(StartText(), QStringLiteral("&Start"));
    EXPECT_EQ(Ctl<QPushButton>(dlg, 1070)->text(), QStringLiteral("&Close"));
    EXPECT_TRUE(CloseEnabled());
}

TEST_F(StatisticDlgTest, SlidersGiveSmallTimesTenToTheBigMinusOne) {
    // The count is small * 10^(big - 1): big 3 and small 7 give 7 * 100 = 700.
    const struct {
        int big, small;
        unsigned count;
    } rows[] = {{1, 1, 1}, {1, 9, 9}, {2, 1, 10}, {3, 7, 700}, {4, 5, 5000}, {5, 9, 90000}};
    for (const auto& row : rows) {
        SetSliders(row.big, row.small);
        EXPECT_EQ(m_pDlg->SliderIterations(), row.count) << row.big << " * " << row.small;
    }
    // The start-up ranges hold the thumbs to 1-5 and 1-9.
    SetSliders(9, 12);
    // QSlider clamps what it is given, so 9 and 12 become 5 and 9, and 9 * 10^4 = 90000.
    EXPECT_EQ(m_pDlg->SliderIterations(), 90000u);
    SetSliders(0, 0);
    EXPECT_EQ(m_pDlg->SliderIterations(), 1u);
}

TEST_F(StatisticDlgTest, UsageBarsLeaveATenthOfTheLongestEmpty) {
    // The range is the largest time plus a tenth of it in whole numbers: 1234 + 123 = 1357, while
    // 9 gains nothing because 9 / 10 is 0. For 2147483647 the sum would not fit in 32 bits, so the
    // range stays at the largest time.
    const struct {
        std::int32_t largest;
        std::int32_t range;
    } rows[] = {{0, 0}, {9, 9}, {10, 11}, {100, 110}, {1234, 1357}, {2147483647, 2147483647}};
    for (const auto& row : rows) {
        // The largest time sits in the second row and half of it in the first, so a search of the
        // first row alone would give too small a range.
        const std::int32_t usage[2][3] = {{row.largest / 2, 0, 0}, {0, row.largest, 0}};
        EXPECT_EQ(UsageRange(usage), row.range) << row.largest;
    }

    CRunProgress progress;
    progress.iterations = 40;
    progress.done = 25;
    progress.usageRange = 110;
    const std::int32_t usage[2][3] = {{10, 20, 30}, {100, 50, 5}};
    std::copy(&usage[0][0], &usage[0][0] + 6, &progress.usage[0][0]);
    m_pDlg->ShowProgress(progress);
    for (int k = 0; k < 2; ++k)
        for (int op = 0; op < 3; ++op) {
            // All six bars get the same maximum, so their lengths can be compared across both
            // implementations.
            QProgressBar* bar = Ctl<QProgressBar>(*m_pDlg, CStatisticDlg::IDC_USAGE[k][op]);
            EXPECT_EQ(bar->maximum(), 110);
            EXPECT_EQ(bar->value(), usage[k][op]);
        }
    QProgressBar* iterations = Ctl<QProgressBar>(*m_pDlg, CStatisticDlg::IDC_ITERATION_BAR);
    EXPECT_EQ(iterations->maximum(), 40);
    EXPECT_EQ(iterations->value(), 25);

    progress.usageRange = 0; // all six 0: empty bars, not Qt's busy indicator
    for (auto& row : progress.usage)
        for (std::int32_t& ms : row)
            ms = 0;
    m_pDlg->ShowProgress(progress);
    QProgressBar* bar = Ctl<QProgressBar>(*m_pDlg, 1055);
    EXPECT_GT(bar->maximum(), bar->minimum());
    EXPECT_EQ(bar->value(), 0);
}

// Close goes to the application object and hides the dialog; the Statistic command shows it;
// Esc hides it even in a run, which goes on.
TEST_F(StatisticDlgTest, CloseHidesStatisticShowsAndEscHidesDuringARun) {
    EXPECT_TRUE(m_pRun->OnCmdMsg(cmd::ID_BTREE_STATISTIC));
    EXPECT_TRUE(m_pDlg->isVisible());
    Ctl<QPushButton>(*m_pDlg, CStatisticDlg::IDC_CLOSE)->click();
    EXPECT_FALSE(m_pDlg->isVisible());

    AddDoc(kPointers, 2, Range(1, 200));
    m_pRun->OnCmdMsg(cmd::ID_BTREE_STATISTIC);
    // 9 * 10^4 = 90000 iterations keep the worker busy while Esc is sent and the checks below are
    // made.
    SetSliders(5, 9);
    PressStartStop();
    ASSERT_TRUE(WaitRunning());
    QTest::keyClick(m_pDlg.get(), Qt::Key_Escape);
    EXPECT_FALSE(m_pDlg->isVisible());
    EXPECT_TRUE(StatisticRun::IsRunning());
    EXPECT_EQ(StartText(), QStringLiteral("&Stop"));
    // The same button now means Stop. It only asks for the end, so the test still has to wait for
    // Idle.
    PressStartStop();
    ASSERT_TRUE(WaitIdle());
}

// A picture of the dialog after a run over a pointer and a cursor tree of 5 000 keys, saved where
// KORVEL_STATS_SHOT names.
TEST_F(StatisticDlgTest, PictureAfterARun) {
    // This must come before the cursor document: AddDoc prepares a heap of default size only when
    // there is no current one.
    ASSERT_TRUE(HeapPag::PrepareHeap(HeapPag::MaxCells)); // room for 5 000 keys of order 3
    AddDoc(kPointers, 3, Range(1, 5000));
    AddDoc(kCursors, 3, Range(1, 5000));
    SetSliders(1, 5);
    m_pRun->OnCmdMsg(cmd::ID_BTREE_STATISTIC);
    RunOnce();
    const QImage picture = m_pDlg->grab().toImage();
    EXPECT_FALSE(picture.isNull());
    const QString path = qEnvironmentVariable("KORVEL_STATS_SHOT");
    // Without the variable the picture is only rendered and checked, and no file is written.
    if (!path.isEmpty()) {
        EXPECT_TRUE(picture.save(path));
    }
}

} // namespace
} // namespace stats_test
