// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One run of `korvel-cli experiment` as a child process, for the window. The engine's
// process-wide state (heap table, layout statics, depth counters) is for one thread at a time,
// so measurements never share the window's process: the child measures, and its --progress
// lines bring each finished row as it comes; the CSV file it writes at the end is read back as
// the run's authoritative result.
#pragma once

#include "experiment/measurement.h"

#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

class QTimer;

namespace experiment {

class ExperimentRun : public QObject {
    Q_OBJECT

public:
    explicit ExperimentRun(QObject* parent = nullptr);
    // Ends a child still running (it is told to stop first) and waits for it.
    ~ExperimentRun() override;

    // The korvel-cli to run: $KORVEL_CLI, else beside this program, else the one of this build,
    // else the first on PATH; empty when none is found.
    static QString CliPath();

    // Starts `korvel-cli experiment ARGS --progress --csv TEMP`. False, with `error`, when no
    // run could be started (one is still going, no korvel-cli, no temporary folder).
    bool Start(const QStringList& args, QString* error);
    // Asks the child to stop (SIGTERM, which it answers within one engine operation); a child
    // that has not gone within a second is killed. finished() follows.
    void Cancel();
    bool IsRunning() const { return m_process != nullptr; }

signals:
    void measuring(qulonglong done, qulonglong total, const QString& point);
    void measured(const experiment::Measurement& row, qulonglong done, qulonglong total);
    void skipped(const QString& why);
    // The run's end. `completed`: every point measured or skipped, and `rows` are the CSV's;
    // otherwise `message` says why (the child's own words for a refused argument, or
    // "Cancelled.") and `rows` is empty.
    void finished(bool completed, const std::vector<experiment::Measurement>& rows,
                  const QString& message);

private:
    void readLines();
    void line(const QString& text);
    void onFinished(int exitCode, QProcess::ExitStatus status);

    std::unique_ptr<QProcess> m_process; // exists while a child runs
    std::unique_ptr<QTemporaryDir> m_dir; // holds the child's CSV file
    QTimer* m_killTimer;
    QString m_lastMessage; // the child's first message, without its program name
    bool m_bCancelled = false;
};

} // namespace experiment
