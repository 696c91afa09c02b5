// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Experiment window: modeless, one per program. The student chooses tree forms, orders,
// stores, patterns, sizes, repetitions and a seed; korvel-cli measures them in a child process
// (experiment_run.h) while the rest of the program stays usable, and never near the open
// documents' trees. The rows measured so far stay, also after Cancel, and are plotted as
// they come.
#pragma once

#include "experiment/measurement.h"
#include "experiment/window/experiment_charts.h"

#include <QWidget>
#include <functional>
#include <vector>

class QCheckBox;
class QChartView;
class QComboBox;
class QFormLayout;
class QIODevice;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTimer;

namespace experiment {

class ExperimentRun;

class ExperimentWindow : public QWidget {
    Q_OBJECT

public:
    explicit ExperimentWindow(QWidget* parent = nullptr);
    ~ExperimentWindow() override;

    // The program's one window (made on first use, a top-level window owned by `parent`), shown
    // and raised.
    static ExperimentWindow* Show(QWidget* parent);

    // The korvel-cli arguments of the current choices.
    QStringList Arguments() const;
    // Starts a run of Arguments(); the rows measured so far are dropped.
    void Run();
    void Cancel();
    bool IsRunning() const;
    const std::vector<Measurement>& Rows() const { return m_rows; }
    QChartView* ChartView(Plot plot) const;

    // Writers behind the export buttons; false with the message shown in the status line.
    bool ExportPlot(Plot plot, const QString& path);
    bool ExportCsv(const QString& path);

signals:
    void runEnded(); // after a run's rows are final (completed, cancelled or refused)

private:
    QWidget* createChoices();
    void addTreeChoices(QFormLayout* form);
    void addSizeChoices(QFormLayout* form);
    void addRunChoices(QFormLayout* form);
    void addButtons(QFormLayout* form);
    void addProgress(QFormLayout* form);
    QWidget* createPlots();
    void updateButtons();
    void replot();
    void choosePlotFile(Plot plot);
    void chooseCsvFile();
    bool writeFile(const QString& path, const std::function<bool(QIODevice&)>& write);
    void onMeasured(const Measurement& row, qulonglong done, qulonglong total);
    void onFinished(bool completed, const std::vector<Measurement>& rows, const QString& message);
    void status(const QString& text);

    ExperimentRun* m_run;
    std::vector<Measurement> m_rows;
    QStringList m_skipped;

    std::vector<QCheckBox*> m_forms; // in forms::TreeForms() order
    bool m_bFormColumn = false;      // the last run's CSV names the forms (--forms)
    QLineEdit* m_orders;
    QCheckBox* m_pointers;
    QCheckBox* m_cursors;
    std::vector<QCheckBox*> m_patterns; // in kPatternChoices order
    QSpinBox* m_from;
    QSpinBox* m_to;
    QComboBox* m_step;
    QSpinBox* m_linearStep;
    QSpinBox* m_reps;
    QSpinBox* m_seed;
    QComboBox* m_extraction;
    QPushButton* m_runButton;
    QPushButton* m_cancelButton;
    QPushButton* m_csvButton;
    QProgressBar* m_progress;
    QLabel* m_status;
    QTabWidget* m_tabs;
    std::vector<QChartView*> m_views; // in kAllPlots order
    QComboBox* m_timeMetric;
    QTimer* m_replotTimer;
};

} // namespace experiment
