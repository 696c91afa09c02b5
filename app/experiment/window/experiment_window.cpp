// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experiment/window/experiment_window.h"

#include "experiment/csv.h"
#include "experiment/window/experiment_run.h"
#include "forms/tree_forms.h"
#include "platform/file_io.h"
#include "platform/seam.h"

#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QTimer>
#include <zalt.h>

namespace experiment {

namespace {

// A QPointer turns null when its window is destroyed, so Show then builds a new window instead of
// using a dangling pointer.
QPointer<ExperimentWindow> g_pWindow; // the program's one window

// The patterns offered, one row each: the label, and whether a new window has it chosen.
struct PatternChoice {
    Pattern pattern;
    const char* label;
    bool chosen;
};
// The row order matters: m_patterns holds one check box per row in this order, and Arguments pairs
// the two by index. The labels are only marked for translation here; tr() translates them where
// they are shown.
const PatternChoice kPatternChoices[] = {
    {Pattern::ascending, QT_TRANSLATE_NOOP("experiment::ExperimentWindow", "ascending"), true},
    {Pattern::descending, QT_TRANSLATE_NOOP("experiment::ExperimentWindow", "descending"), false},
    {Pattern::random, QT_TRANSLATE_NOOP("experiment::ExperimentWindow", "random"), true},
    {Pattern::zigzag,
     QT_TRANSLATE_NOOP("experiment::ExperimentWindow", "zigzag 1, N, 2, N\u2212" "1, \u2026"), false},
    {Pattern::randomRepeats,
     QT_TRANSLATE_NOOP("experiment::ExperimentWindow", "random, 10 % of the keys repeated"), false},
};

// Steps of the sizes: the korvel-cli STEP they write (experiment/sizes.h), or "" for linear.
struct StepChoice {
    const char* label;
    const char* step;
};
// The index in the m_step box is the index in this table, so Arguments and updateButtons look the
// row up directly. An empty step marks the linear row, whose step comes from m_linearStep.
const StepChoice kSteps[] = {
    {QT_TRANSLATE_NOOP("experiment::ExperimentWindow", "\u00D7" "10 (log)"), "log10"},
    {QT_TRANSLATE_NOOP("experiment::ExperimentWindow", "4 per decade (log)"), "log10/4"},
    {QT_TRANSLATE_NOOP("experiment::ExperimentWindow", "\u00D7" "2 (log)"), "log2"},
    {QT_TRANSLATE_NOOP("experiment::ExperimentWindow", "linear"), ""}};

// Upper limit of both size boxes and of the linear step.
constexpr int kMaxPointersSize = 1'000'000;
constexpr int kReplotMs = 400; // between chart rebuilds while rows arrive

} // namespace

// Builds the widgets first and calls replot and updateButtons afterwards, because those two read
// the boxes, buttons and chart views that createChoices and createPlots make.
ExperimentWindow::ExperimentWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), m_run(new ExperimentRun(this)) {
    setWindowTitle(tr("Experiment"));
    setObjectName("ExperimentWindow");
    auto* splitter = new QSplitter(this);
    splitter->addWidget(createChoices());
    splitter->addWidget(createPlots());
    splitter->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);
    connect(m_run, &ExperimentRun::measuring, this,
            [this](qulonglong done, qulonglong total, const QString& point) {
                m_progress->setRange(0, static_cast<int>(total));
                m_progress->setValue(static_cast<int>(done));
                status(tr("Measuring %1").arg(point));
            });
    connect(m_run, &ExperimentRun::measured, this, &ExperimentWindow::onMeasured);
    // The reasons are only collected here; onFinished lists them under the result.
    connect(m_run, &ExperimentRun::skipped, this, [this](const QString& why) { m_skipped << why; });
    connect(m_run, &ExperimentRun::finished, this, &ExperimentWindow::onFinished);
    // Rows can come faster than charts are rebuilt: rebuild at most a few times a second.
    m_replotTimer = new QTimer(this);
    m_replotTimer->setSingleShot(true);
    m_replotTimer->setInterval(kReplotMs);
    connect(m_replotTimer, &QTimer::timeout, this, &ExperimentWindow::replot);
    replot();
    updateButtons();
    resize(1200, 720);
}

// m_run is a child object of the window, so destroying the window also destroys it, and its
// destructor ends a korvel-cli still running.
ExperimentWindow::~ExperimentWindow() = default;

// `parent` counts only when the window is created; while one exists, it is brought to the front as
// it is, with its rows and choices.
ExperimentWindow* ExperimentWindow::Show(QWidget* parent) {
    if (!g_pWindow) g_pWindow = new ExperimentWindow(parent);
    g_pWindow->show();
    g_pWindow->raise();
    g_pWindow->activateWindow();
    return g_pWindow;
}

// The calls set the order of the rows on screen. addButtons must also come after addSizeChoices,
// since it connects the m_step box made there.
QWidget* ExperimentWindow::createChoices() {
    auto* box = new QGroupBox(tr("Measure"));
    auto* form = new QFormLayout(box);
    addTreeChoices(form);
    addSizeChoices(form);
    addRunChoices(form);
    addButtons(form);
    addProgress(form);
    return box;
}

// Forms, orders, stores and insertion patterns: which trees are built.
void ExperimentWindow::addTreeChoices(QFormLayout* form) {
    auto* forms = new QVBoxLayout;
    // One box per row of TreeForms(), in its order; Arguments finds the command-line name of a
    // checked box by the same index.
    for (const forms::TreeForm& row : forms::TreeForms()) {
        // In a check box's text an '&' would define a shortcut key, so it is taken out of the
        // shared label.
        auto* check =
            new QCheckBox(QCoreApplication::translate("forms", row.dialogLabel).remove('&'));
        check->setObjectName(QStringLiteral("form-%1").arg(QString::fromLatin1(row.cliName)));
        check->setChecked(row.form == formClassic);
        m_forms.push_back(check);
        forms->addWidget(check);
    }
    form->addRow(tr("Forms:"), forms);

    // The text is not checked in the window. Arguments removes the spaces and passes it on, and a
    // refusal by korvel-cli comes back as the message of finished().
    m_orders = new QLineEdit(QStringLiteral("1, 2, 4, 16, 64"));
    m_orders->setToolTip(tr("Orders n, separated by commas (1 to %1); for the minimum-degree "
                            "form the degrees t (2 to %1)")
                             .arg(ZALT::MaxOrder));
    m_orders->setObjectName("orders");
    form->addRow(tr("&Orders:"), m_orders);

    m_pointers = new QCheckBox(tr("&Pointers"));
    m_cursors = new QCheckBox(tr("&Cursors"));
    auto* stores = new QHBoxLayout;
    for (QCheckBox* store : {m_pointers, m_cursors}) {
        store->setObjectName(store == m_pointers ? "pointers" : "cursors");
        store->setChecked(true);
        stores->addWidget(store);
    }
    form->addRow(tr("Stores:"), stores);

    auto* patterns = new QVBoxLayout;
    for (const PatternChoice& choice : kPatternChoices) {
        auto* check = new QCheckBox(tr(choice.label));
        check->setObjectName(QString::fromLatin1(PatternName(choice.pattern)));
        check->setChecked(choice.chosen);
        m_patterns.push_back(check);
        patterns->addWidget(check);
    }
    form->addRow(tr("Patterns:"), patterns);
}

// The sizes N: from, to and the step between them.
void ExperimentWindow::addSizeChoices(QFormLayout* form) {
    m_from = new QSpinBox;
    m_to = new QSpinBox;
    for (QSpinBox* s : {m_from, m_to}) {
        // Each box is limited by itself; that the first size does not exceed the last is checked
        // in Run.
        s->setRange(1, kMaxPointersSize);
        s->setGroupSeparatorShown(true);
    }
    m_from->setObjectName("sizesFrom");
    m_to->setObjectName("sizesTo");
    m_from->setValue(10);
    m_to->setValue(100000);
    form->addRow(tr("Sizes &from:"), m_from);
    form->addRow(tr("&to:"), m_to);
    m_step = new QComboBox;
    for (const StepChoice& s : kSteps)
        m_step->addItem(tr(s.label));
    m_linearStep = new QSpinBox;
    m_linearStep->setRange(1, kMaxPointersSize);
    m_linearStep->setValue(1000);
    m_linearStep->setPrefix(tr("+"));
    auto* step = new QHBoxLayout;
    step->addWidget(m_step);
    step->addWidget(m_linearStep);
    auto* stepLabel = new QLabel(tr("&Step:"));
    stepLabel->setBuddy(m_step); // a row of two widgets has no buddy of its own
    form->addRow(stepLabel, step);
    auto* note = new QLabel(tr("Cursors: sizes one page heap of %1 cells cannot hold are skipped.")
                                .arg(HeapPag::MaxCells));
    note->setWordWrap(true);
    form->addRow(note);
}

// Repetitions, seed and the order of the searches and extractions.
void ExperimentWindow::addRunChoices(QFormLayout* form) {
    // No value is set: the spin box's initial 0 is raised to the minimum, so a new window asks for
    // 1 repetition.
    m_reps = new QSpinBox;
    m_reps->setRange(1, 100);
    m_reps->setObjectName("reps");
    form->addRow(tr("&Repetitions:"), m_reps);
    m_seed = new QSpinBox;
    m_seed->setRange(0, 1'000'000'000);
    m_seed->setValue(1);
    form->addRow(tr("S&eed:"), m_seed);
    // The first item has no pattern and stands for leaving out --extract. It shifts the others
    // against kPatternChoices (item 1 is row 0, ascending), and one row is left out, so each
    // pattern is stored as item data and not taken from the index.
    m_extraction = new QComboBox;
    m_extraction->addItem(tr("as inserted, drawn afresh"));
    for (const PatternChoice& choice : kPatternChoices)
        if (choice.pattern != Pattern::randomRepeats) // no order of extractions repeats keys
            m_extraction->addItem(tr(choice.label), static_cast<int>(choice.pattern));
    form->addRow(tr("Searches and e&xtractions:"), m_extraction);
}

void ExperimentWindow::addButtons(QFormLayout* form) {
    m_runButton = new QPushButton(QIcon::fromTheme("media-playback-start"), tr("R&un"));
    m_cancelButton = new QPushButton(QIcon::fromTheme("process-stop"), tr("Cancel"));
    m_csvButton = new QPushButton(QIcon::fromTheme("document-save-as"), tr("Export CS&V\u2026"));
    connect(m_runButton, &QPushButton::clicked, this, &ExperimentWindow::Run);
    connect(m_cancelButton, &QPushButton::clicked, this, &ExperimentWindow::Cancel);
    connect(m_csvButton, &QPushButton::clicked, this, &ExperimentWindow::chooseCsvFile);
    // Connected only now, when the step items are in and the buttons exist: adding the first item
    // changes the current index, and updateButtons uses the buttons.
    connect(m_step, &QComboBox::currentIndexChanged, this, &ExperimentWindow::updateButtons);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_runButton);
    buttons->addWidget(m_cancelButton);
    form->addRow(buttons);
    form->addRow(m_csvButton);
}

// The progress bar and the status line, which a long run may fill with skipped points.
void ExperimentWindow::addProgress(QFormLayout* form) {
    m_progress = new QProgressBar;
    m_progress->setFormat(tr("%v of %m points"));
    m_status = new QLabel;
    m_status->setObjectName("status");
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    form->addRow(m_progress);
    auto* scroll = new QScrollArea;
    scroll->setWidget(m_status);
    // The label takes the width of the scroll area, so long messages wrap there and scroll
    // downwards.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    form->addRow(scroll);
}

// Makes one tab per plot in the order of kAllPlots, and adds the views to m_views in that same
// order, on which ChartView depends.
QWidget* ExperimentWindow::createPlots() {
    m_tabs = new QTabWidget;
    for (Plot plot : kAllPlots) {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        auto* view = new QChartView;
        view->setRenderHint(QPainter::Antialiasing);
        view->setObjectName(PlotTitle(plot));
        view->setAccessibleName(PlotTitle(plot));
        m_views.push_back(view);
        auto* bar = new QHBoxLayout;
        if (plot == Plot::time) {
            m_timeMetric = new QComboBox;
            for (const TimeMetric& time : kTimeMetrics)
                m_timeMetric->addItem(tr(time.label));
            // Connected after the items are added, because the first one moves the index from -1
            // to 0 and would already set off a rebuild.
            connect(m_timeMetric, &QComboBox::currentIndexChanged, this, &ExperimentWindow::replot);
            bar->addWidget(new QLabel(tr("Operation:")));
            bar->addWidget(m_timeMetric);
        }
        bar->addStretch();
        auto* save = new QPushButton(QIcon::fromTheme("document-save-as"), tr("Export plot\u2026"));
        // `plot` is captured by value, since the loop variable is gone by the time the button is
        // clicked.
        connect(save, &QPushButton::clicked, this, [this, plot] { choosePlotFile(plot); });
        bar->addWidget(save);
        layout->addLayout(bar);
        layout->addWidget(view, 1);
        m_tabs->addTab(page, PlotTitle(plot));
    }
    return m_tabs;
}

// Turns the choices into the arguments for ExperimentRun::Start, which adds "experiment",
// --progress and --csv itself. It does not check them; Run does that before. An untouched window
// gives, among others, --orders 1,2,4,16,64, --stores pointers,cursors, --sizes 10:100000:log10,
// --reps 1 and --seed 1, without --extract or --forms.
QStringList ExperimentWindow::Arguments() const {
    QStringList stores, patterns;
    if (m_pointers->isChecked()) stores << "pointers";
    if (m_cursors->isChecked()) stores << "cursors";
    for (std::size_t i = 0; i < m_patterns.size(); ++i)
        if (m_patterns[i]->isChecked()) patterns << PatternName(kPatternChoices[i].pattern);
    const StepChoice& step = kSteps[m_step->currentIndex()];
    // FROM:TO:STEP. With the window's initial sizes, the linear row gives 10:100000:1000, the last
    // number being the value of m_linearStep.
    const QString sizes = QStringLiteral("%1:%2:%3")
                              .arg(m_from->value())
                              .arg(m_to->value())
                              .arg(*step.step ? QString::fromLatin1(step.step)
                                              : QString::number(m_linearStep->value()));
    QStringList args{"--orders",   QString(m_orders->text()).remove(' '),
                     "--stores",   stores.join(','),
                     "--patterns", patterns.join(','),
                     "--sizes",    sizes,
                     "--reps",     QString::number(m_reps->value()),
                     "--seed",     QString::number(m_seed->value())};
    if (m_extraction->currentIndex() > 0)
        args << "--extract"
             << PatternName(static_cast<Pattern>(m_extraction->currentData().toInt()));
    // The classic form alone is the command's own default, and its CSV has no form column.
    QStringList chosen;
    for (std::size_t i = 0; i < m_forms.size(); ++i)
        if (m_forms[i]->isChecked()) chosen << forms::TreeForms()[i].cliName;
    // --forms is left out only when the classic form is the single one checked; classic together
    // with another form lists both.
    if (chosen != QStringList{forms::FormOf(formClassic)->cliName})
        args << "--forms" << chosen.join(',');
    return args;
}

// Checks the choices before it clears anything, so a refused run leaves the earlier rows and plots
// in place. Once past the checks, the old rows are gone even if the child cannot be started.
void ExperimentWindow::Run() {
    if (std::none_of(m_forms.begin(), m_forms.end(), [](QCheckBox* c) { return c->isChecked(); })) {
        status(tr("Choose at least one form."));
        return;
    }
    if (!m_pointers->isChecked() && !m_cursors->isChecked()) {
        status(tr("Choose at least one store."));
        return;
    }
    if (std::none_of(m_patterns.begin(), m_patterns.end(),
                     [](QCheckBox* c) { return c->isChecked(); })) {
        status(tr("Choose at least one pattern."));
        return;
    }
    // Equal sizes pass: they ask for a range with a single size.
    if (m_from->value() > m_to->value()) {
        status(tr("The first size is larger than the last."));
        return;
    }
    QString error;
    m_rows.clear();
    m_skipped.clear();
    replot();
    m_progress->setRange(0, 0); // busy until the first point starts
    const QStringList args = Arguments();
    // Kept for the exports: the form boxes can be changed after the start, but the columns must go
    // on matching the rows of this run.
    m_bFormColumn = args.contains(QStringLiteral("--forms"));
    if (!m_run->Start(args, &error)) {
        // A range of 0 to 0 shows a busy bar; any other range ends that when no child is running.
        m_progress->setRange(0, 1);
        status(error);
    } else {
        status(tr("Starting\u2026"));
    }
    updateButtons();
}

// Only asks for the stop. The run is over when onFinished comes, which replaces this text and sets
// the buttons.
void ExperimentWindow::Cancel() {
    m_run->Cancel();
    status(tr("Cancelling\u2026"));
}

bool ExperimentWindow::IsRunning() const {
    return m_run->IsRunning();
}

QChartView* ExperimentWindow::ChartView(Plot plot) const {
    // The enum's value is the index: levels is 0 and time is 3, as in kAllPlots. A plot added to
    // one must take the same place in the other.
    return m_views[static_cast<std::size_t>(plot)];
}

void ExperimentWindow::onMeasured(const Measurement& row, qulonglong done, qulonglong total) {
    m_rows.push_back(row);
    m_progress->setRange(0, static_cast<int>(total));
    m_progress->setValue(static_cast<int>(done));
    // A timer already running is not restarted, or rows coming faster than its interval would put
    // off the rebuild again and again. Rows at 0, 100 and 200 ms lead to one rebuild at about 400
    // ms that shows all three.
    if (!m_replotTimer->isActive()) m_replotTimer->start();
}

// Ends a run in the window, whether it completed, failed or was cancelled. Without completion,
// m_rows keeps the rows that arrived one by one, and these stay plotted and can be exported.
void ExperimentWindow::onFinished(bool completed, const std::vector<Measurement>& rows,
                                  const QString& message) {
    if (completed) m_rows = rows; // the file's rows: the same, read back once more
    // A rebuild still pending would only repeat the one made here.
    m_replotTimer->stop();
    replot();
    if (m_progress->maximum() == 0) m_progress->setRange(0, 1); // no point was started
    if (completed) m_progress->setValue(m_progress->maximum());
    const QString points = m_rows.size() == 1 ? tr("1 point") : tr("%1 points").arg(m_rows.size());
    // Cancelling after three rows gives "Cancelled." and, on the next line, "3 points kept." Both
    // texts go into one arg() call, so a "%2" inside the child's message is not taken for a
    // placeholder.
    QString text =
        completed ? tr("Done: %1 measured.").arg(points) : tr("%1\n%2 kept.").arg(message, points);
    if (!m_skipped.isEmpty()) text += '\n' + tr("Skipped:") + '\n' + m_skipped.join('\n');
    status(text);
    // Works because ExperimentRun gives up its process before it emits finished(), so IsRunning()
    // is already false.
    updateButtons();
    // Comes last, so that a receiver finds the final rows, plots, status and buttons.
    emit runEnded();
}

void ExperimentWindow::updateButtons() {
    const bool running = m_run->IsRunning();
    m_runButton->setEnabled(!running);
    m_cancelButton->setEnabled(running);
    // The step box is of use only for the linear row, whose step string is empty.
    m_linearStep->setEnabled(!*kSteps[m_step->currentIndex()].step);
}

// Builds all four charts anew from m_rows instead of adding to them, so the same path serves new
// rows, a cleared window and another choice of operation.
void ExperimentWindow::replot() {
    const Metric time = kTimeMetrics[std::size_t(m_timeMetric->currentIndex())].metric;
    for (Plot plot : kAllPlots) {
        QChartView* view = ChartView(plot);
        QChart* old = view->chart();
        // The view takes over the new chart and releases the old one to the caller, so the old one
        // must be deleted here, after it has been replaced.
        view->setChart(BuildChart(plot, m_rows, time));
        delete old;
    }
}

void ExperimentWindow::status(const QString& text) {
    m_status->setText(text);
}

void ExperimentWindow::choosePlotFile(Plot plot) {
    platform::FileDialogRequest request;
    request.caption = tr("Export %1").arg(PlotTitle(plot));
    request.nameFilters = {tr("PNG image (*.png)"), tr("SVG drawing (*.svg)")};
    request.defaultSuffix = "png";
    // Lower case, with hyphens for spaces: a title "Two Words" would give "two-words.png". The
    // format is decided later, by the ending of the chosen path.
    request.initialName = PlotTitle(plot).toLower().replace(' ', '-') + ".png";
    const QString path = platform::GetSaveFileName(request);
    // An empty path means that no file was chosen, and nothing is written.
    if (!path.isEmpty()) ExportPlot(plot, path);
}

void ExperimentWindow::chooseCsvFile() {
    platform::FileDialogRequest request;
    request.caption = tr("Export CSV");
    request.nameFilters = {tr("CSV file (*.csv)")};
    request.defaultSuffix = "csv";
    request.initialName = "experiment.csv";
    const QString path = platform::GetSaveFileName(request);
    if (!path.isEmpty()) ExportCsv(path);
}

// Both exports replace their file as every writer of the program does (platform/file_io.h): a
// regular file only, through links, the old one kept on any failure.
bool ExperimentWindow::writeFile(const QString& path,
                                 const std::function<bool(QIODevice&)>& write) {
    platform::CAtomicFile file(path);
    QString reason;
    if (file.Open(&reason)) {
        // Commit is reached only when `write` reports success, so half-written contents never
        // replace the old file.
        if (write(file.Device()) && file.Commit(&reason)) return true;
        // A failed `write` sets no reason of its own, so the device's error is used.
        if (reason.isEmpty()) reason = platform::WriteError(file.Device());
    }
    status(tr("%1 could not be written: %2").arg(path, reason));
    return false;
}

bool ExperimentWindow::ExportPlot(Plot plot, const QString& path) {
    QChartView* view = ChartView(plot);
    // Only the ending decides: .svg in any case gives a drawing, and every other path gets PNG
    // data.
    const bool svg = path.endsWith(".svg", Qt::CaseInsensitive);
    return writeFile(path, [&](QIODevice& device) {
        // Takes the view as it is shown, so the image has the size of the view on screen.
        if (!svg) return view->grab().save(&device, "PNG");
        QSvgGenerator generator;
        generator.setOutputDevice(&device);
        // Size and view box both follow the view, so the drawing keeps its proportions and nothing
        // is scaled.
        generator.setSize(view->size());
        generator.setViewBox(view->rect());
        generator.setTitle(PlotTitle(plot));
        QPainter painter;
        if (!painter.begin(&generator)) return false;
        view->render(&painter);
        // Ended explicitly and not left to the destructor: the drawing must be finished before
        // writeFile commits the file, and the result tells whether that worked.
        return painter.end();
    });
}

// Writes the rows held now, so during a run it exports those that have arrived so far.
bool ExperimentWindow::ExportCsv(const QString& path) {
    return writeFile(path, [this](QIODevice& device) {
        // Header and rows take the same flag; with different ones the columns would not line up.
        QByteArray text = QByteArray::fromStdString(CsvHeader(m_bFormColumn)) + '\n';
        for (const Measurement& m : m_rows)
            text += QByteArray::fromStdString(FormatRow(m, m_bFormColumn) + '\n');
        // A short count or -1 is a failure, so a partly written file is not committed.
        return device.write(text) == text.size();
    });
}

} // namespace experiment
