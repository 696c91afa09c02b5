// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/statistic_dlg.h"

#include "stats/worker/run_progress.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// tagStatus's counters in the order of its fields, the order of the rows.
constexpr std::uint32_t tagStatus::*kCounters[8] = {
    &tagStatus::inserts,         &tagStatus::extracts,     &tagStatus::hit_searches,
    &tagStatus::missed_searches, &tagStatus::splits,       &tagStatus::merges,
    &tagStatus::left_borrows,    &tagStatus::right_borrows};

// Must keep the order of kCounters, because one row index picks both: row 4 is "Splits" here and
// tagStatus::splits there. The macro only marks the text for translation; tr() in layOut looks it
// up.
const char* const kRowLabels[8] = {QT_TRANSLATE_NOOP("CStatisticDlg", "Inserts"),
                                   QT_TRANSLATE_NOOP("CStatisticDlg", "Extracts"),
                                   QT_TRANSLATE_NOOP("CStatisticDlg", "Hit Searches"),
                                   QT_TRANSLATE_NOOP("CStatisticDlg", "Missed Searches"),
                                   QT_TRANSLATE_NOOP("CStatisticDlg", "Splits"),
                                   QT_TRANSLATE_NOOP("CStatisticDlg", "Merges"),
                                   QT_TRANSLATE_NOOP("CStatisticDlg", "Left Borrows"),
                                   QT_TRANSLATE_NOOP("CStatisticDlg", "Right Borrows")};
// Indexed by operation, like the second index of IDC_USAGE and m_pUsage.
const char* const kUsageLabels[3] = {QT_TRANSLATE_NOOP("CStatisticDlg", "Insert usage"),
                                     QT_TRANSLATE_NOOP("CStatisticDlg", "Extract usage"),
                                     QT_TRANSLATE_NOOP("CStatisticDlg", "Search usage")};

QSlider* verticalSlider(int id, QSlider::TickPosition ticks, QWidget* parent) {
    auto* slider = new QSlider(Qt::Vertical, parent);
    slider->setObjectName(QStringLiteral("id%1").arg(id));
    slider->setTickPosition(ticks);
    slider->setTickInterval(1);
    // Page Up, Page Down and a click in the groove move by the page step, which is 10 by default;
    // 1 makes them move a single tick.
    slider->setPageStep(1);
    return slider;
}

// A bar's range; an empty range shows as an empty bar, not as Qt's busy indicator.
void setBar(QProgressBar* bar, int maximum, int value) {
    // A range of 0 to 0 is what turns on the busy indicator, so a maximum of 0 or less becomes the
    // range 0 to 1 with value 0. The range is set before the value because QProgressBar ignores a
    // value outside its current range.
    bar->setRange(0, maximum > 0 ? maximum : 1);
    bar->setValue(maximum > 0 ? value : 0);
}

} // namespace

CStatisticDlg::CStatisticDlg(CCmdTarget* app, QWidget* parent)
    : CDialog(parent), m_pApp(app), m_pSmall(verticalSlider(IDC_SMALL, QSlider::TicksLeft, this)),
      m_pBig(verticalSlider(IDC_BIG, QSlider::TicksRight, this)) {
    setWindowTitle(tr("Statistic"));
    // No system menu: the dialog is hidden with Close (or Esc), never destroyed by the user.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The order matters: layOut places the widgets made here, and the exchange that follows writes
    // into the boxes.
    createControls();
    layOut();
    UpdateData(false); // every box shows 0 until the first Start
}

void CStatisticDlg::createControls() {
    m_pStart = new QPushButton(tr("&Start"), this);
    m_pStart->setObjectName(IdName(IDC_START));
    connect(m_pStart, &QPushButton::clicked, this, [this] { SendCommand(IDC_START); });
    m_pClose = new QPushButton(tr("&Close"), this);
    m_pClose->setObjectName(IdName(IDC_CLOSE));
    connect(m_pClose, &QPushButton::clicked, this, [this] { SendCommand(IDC_CLOSE); });

    m_pIterations = numberBox(IDC_ITERATIONS);
    for (int row = 0; row < 8; ++row) {
        m_pPointers[row] = numberBox(IDC_POINTERS[row]);
        m_pCursors[row] = numberBox(IDC_CURSORS[row]);
    }
    for (int k = 0; k < 2; ++k)
        for (int op = 0; op < 3; ++op)
            m_pUsage[k][op] = bar(IDC_USAGE[k][op], Qt::Horizontal);
    m_pIterationBar = bar(IDC_ITERATION_BAR, Qt::Vertical);
}

QLineEdit* CStatisticDlg::numberBox(int id) {
    auto* box = new QLineEdit(this);
    box->setObjectName(IdName(id));
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignCenter);
    // Keeps the number boxes out of the Tab order, so the keyboard moves among the sliders and
    // buttons.
    box->setFocusPolicy(Qt::NoFocus);
    box->setMinimumWidth(72);
    return box;
}

QProgressBar* CStatisticDlg::bar(int id, Qt::Orientation orientation) {
    auto* bar = new QProgressBar(this);
    bar->setObjectName(IdName(id));
    bar->setOrientation(orientation);
    bar->setTextVisible(false);
    // A new QProgressBar has a range of 0 to 100; this gives it the same empty state that setBar
    // shows for a run without a range.
    setBar(bar, 0, 0);
    if (orientation == Qt::Vertical) bar->setFixedWidth(14);
    return bar;
}

void CStatisticDlg::layOut() {
    // Left: the counter table and the usage bars, "Pointers" column before "Cursors".
    auto* table = new QGridLayout;
    table->addWidget(new QLabel(tr("Pointers"), this), 0, 1, Qt::AlignCenter);
    table->addWidget(new QLabel(tr("Cursors"), this), 0, 2, Qt::AlignCenter);
    for (int row = 0; row < 8; ++row) {
        table->addWidget(new QLabel(tr(kRowLabels[row]), this), row + 1, 0);
        table->addWidget(m_pPointers[row], row + 1, 1);
        table->addWidget(m_pCursors[row], row + 1, 2);
    }
    // Grid row 0 holds the headings and rows 1 to 8 the counters. Row 9 stays empty as a gap of at
    // least 6 pixels, which is why the usage bars start at row 10.
    table->setRowMinimumHeight(9, 6);
    for (int op = 0; op < 3; ++op) {
        table->addWidget(new QLabel(tr(kUsageLabels[op]), this), op + 10, 0);
        // The implementation index runs against the columns: 1 is pointers, which stand in column
        // 1, and 0 is cursors, in column 2. Swapping the two would put each bar under the wrong
        // heading.
        table->addWidget(m_pUsage[1][op], op + 10, 1);
        table->addWidget(m_pUsage[0][op], op + 10, 2);
    }

    // Right: the sliders with their caption, the iteration count and the buttons.
    auto* sliders = new QHBoxLayout;
    // Big goes in first and so stands on the left, matching the caption. Its ticks are on the
    // right and Small's on the left, so the two scales face each other.
    sliders->addWidget(m_pBig);
    sliders->addWidget(m_pSmall);
    auto* iterations = new QHBoxLayout;
    iterations->addWidget(new QLabel(tr("Iterations"), this));
    iterations->addWidget(m_pIterations);
    auto* controls = new QVBoxLayout;
    controls->addWidget(new QLabel(tr("  Big     *    Small"), this), 0, Qt::AlignHCenter);
    controls->addLayout(sliders, 1);
    controls->addLayout(iterations);
    controls->addSpacing(8);
    controls->addWidget(m_pStart);
    controls->addWidget(m_pClose);

    // The iteration bar stands between the usage bars and the buttons.
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(table, 1);
    layout->addWidget(m_pIterationBar);
    layout->addLayout(controls);
}

// Each row applies the same member pointer to both structures: row 2 takes hit_searches from
// m_statPointers and from m_statCursors. A new counter needs an entry in kCounters, a label, a box
// in each column and larger row limits.
void CStatisticDlg::DoDataExchange(platform::CDataExchange& dx) {
    platform::DDX_Text(dx, m_pIterations, m_nIterations);
    for (int row = 0; row < 8; ++row) {
        // The counters in the user's locale; the boxes are read-only, never read back.
        platform::DDX_Figure(dx, m_pPointers[row], m_statPointers.*kCounters[row]);
        platform::DDX_Figure(dx, m_pCursors[row], m_statCursors.*kCounters[row]);
    }
}

// A press of Start passes here twice. IDC_START reaches the dialog's own table, which posts
// ID_STATISTIC_RUN; that comes back through here, goes to the application object, and finds no
// entry in the dialog's table.
void CStatisticDlg::SendCommand(int id) {
    if (m_pApp) m_pApp->OnCmdMsg(id); // whatever its result, the dialog sees the command too
    OnCmdMsg(id);
}

// Start/Stop posts the run toggle, as the worker's end does: it runs once the click has been
// handled.
const CommandEntry<CStatisticDlg> CStatisticDlg::kCommands[] = {
    {IDC_START,
     [](CStatisticDlg& d) {
         // The dialog is also the context object, so Qt drops the queued call if the dialog is
         // destroyed first, and the captured reference is not used after that.
         QMetaObject::invokeMethod(
             &d, [&d] { d.SendCommand(cmd::ID_STATISTIC_RUN); }, Qt::QueuedConnection);
     }},
};

bool CStatisticDlg::OnCmdMsg(int id) {
    return RunCommand<CStatisticDlg>(*this, kCommands, id);
}

// Multiplies by ten once for each step of `big` above 1: big 3 and small 4 give 4, 40, 400. With
// big 1 the loop does not run and the result is `small` itself.
unsigned CStatisticDlg::IterationsFor(int big, int small) {
    unsigned count = static_cast<unsigned>(small);
    for (int b = 1; b < big; ++b)
        count *= 10;
    return count;
}

unsigned CStatisticDlg::SliderIterations() const {
    return IterationsFor(m_pBig->value(), m_pSmall->value());
}

// Copies the sums, so the boxes keep showing these figures if the caller's structures change
// later. The fields must be set before UpdateData(false), which carries them to the boxes.
void CStatisticDlg::ShowSums(unsigned iterations, const tagStatus& pointers,
                             const tagStatus& cursors) {
    m_nIterations = iterations;
    m_statPointers = pointers;
    m_statCursors = cursors;
    UpdateData(false);
}

// Only the caption and the Close button change. The Start button sends IDC_START in both states,
// and StatisticRun::OnStatisticRun decides from its flags whether that starts or stops a run.
void CStatisticDlg::ShowRunState(bool bRunRequested) {
    m_pClose->setEnabled(!bRunRequested);
    m_pStart->setText(bRunRequested ? tr("&Stop") : tr("&Start"));
}

// All six usage bars share one range, so their lengths can be compared across operations and
// implementations. A count or range of 0 leaves the bars concerned empty.
void CStatisticDlg::ShowProgress(const CRunProgress& progress) {
    setBar(m_pIterationBar, static_cast<int>(progress.iterations), static_cast<int>(progress.done));
    for (int k = 0; k < 2; ++k)
        for (int op = 0; op < 3; ++op)
            setBar(m_pUsage[k][op], progress.usageRange, progress.usage[k][op]);
}
