// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experiment/window/experiment_run.h"

#include "experiment/csv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <fstream>

namespace experiment {

namespace {

constexpr int kKillAfterMs = 1000; // a stopped child ends within one operation; this is ample

// "point DONE TOTAL REST": the two counts and the rest, or false.
bool progressLine(const QString& text, const QString& word, qulonglong* done, qulonglong* total,
                  QString* rest) {
    // The space belongs to the match, so a longer word that only begins with `word` is refused.
    // For "skipped", the line "skipped 3 40 too large" gives 3, 40 and "too large": the rest is
    // joined again with its spaces.
    if (!text.startsWith(word + ' ')) return false;
    const QStringList parts = text.mid(word.size() + 1).split(' ');
    if (parts.size() < 3) return false;
    bool ok1 = false, ok2 = false;
    *done = parts[0].toULongLong(&ok1);
    *total = parts[1].toULongLong(&ok2);
    *rest = QStringList(parts.mid(2)).join(' ');
    // A count that is not a number leaves 0 in its output, so the outputs mean something only
    // after true.
    return ok1 && ok2;
}

} // namespace

// The timer backs up Cancel: it fires once and kills a child that is still there. As a child
// object of this run it needs no delete.
ExperimentRun::ExperimentRun(QObject* parent) : QObject(parent), m_killTimer(new QTimer(this)) {
    m_killTimer->setSingleShot(true);
    connect(m_killTimer, &QTimer::timeout, this, [this] {
        if (m_process) m_process->kill();
    });
}

ExperimentRun::~ExperimentRun() {
    if (!m_process) return;
    // Disconnected first, because the waits below can deliver the process's signals, and those
    // must not reach onFinished in an object being destroyed.
    m_process->disconnect(this);
    m_process->terminate();
    if (!m_process->waitForFinished(kKillAfterMs)) {
        m_process->kill();
        m_process->waitForFinished();
    }
}

QString ExperimentRun::CliPath() {
    const QString fromEnv = qEnvironmentVariable("KORVEL_CLI");
    // Taken as given, without a test for an executable; a wrong path shows up in Start, as a child
    // that cannot be started.
    if (!fromEnv.isEmpty()) return fromEnv;
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath("korvel-cli");
    if (QFileInfo(beside).isExecutable()) return beside;
#ifdef KORVEL_CLI_BUILD_PATH
    if (QFileInfo(QStringLiteral(KORVEL_CLI_BUILD_PATH)).isExecutable())
        return QStringLiteral(KORVEL_CLI_BUILD_PATH);
#endif
    return QStandardPaths::findExecutable("korvel-cli");
}

bool ExperimentRun::Start(const QStringList& args, QString* error) {
    if (m_process) {
        *error = tr("An experiment is running already.");
        return false;
    }
    const QString cli = CliPath();
    if (cli.isEmpty()) {
        *error = tr("korvel-cli, which runs the measurements, was not found.");
        return false;
    }
    m_dir = std::make_unique<QTemporaryDir>();
    if (!m_dir->isValid()) {
        *error = tr("No temporary folder for the results: %1").arg(m_dir->errorString());
        return false;
    }
    m_process = std::make_unique<QProcess>();
    // The progress lines come on standard error, and canReadLine and readLine work on the chosen
    // channel.
    m_process->setReadChannel(QProcess::StandardError);
    m_process->setStandardOutputFile(QProcess::nullDevice());
    connect(m_process.get(), &QProcess::readyReadStandardError, this, &ExperimentRun::readLines);
    connect(m_process.get(), &QProcess::finished, this, &ExperimentRun::onFinished);
    m_bCancelled = false;
    m_lastMessage.clear();
    m_process->start(cli, QStringList{"experiment"} + args +
                              QStringList{"--progress", "--csv", m_dir->filePath("points.csv")});
    if (!m_process->waitForStarted()) {
        *error = tr("korvel-cli could not be started: %1").arg(m_process->errorString());
        // Leaves m_process null, so that IsRunning() is false and a later Start can try again.
        m_process.reset();
        return false;
    }
    return true;
}

void ExperimentRun::Cancel() {
    // A second call ends here, so it cannot restart the kill timer and lengthen the wait.
    if (!m_process || m_bCancelled) return;
    m_bCancelled = true;
    m_process->terminate();
    m_killTimer->start(kKillAfterMs);
}

void ExperimentRun::readLines() {
    // Takes whole lines only; an unfinished one stays buffered until the rest of it arrives.
    while (m_process && m_process->canReadLine())
        line(QString::fromUtf8(m_process->readLine()).trimmed());
}

void ExperimentRun::line(const QString& text) {
    qulonglong done = 0, total = 0;
    QString rest;
    if (progressLine(text, "measuring", &done, &total, &rest)) {
        emit measuring(done, total, rest);
    } else if (progressLine(text, "point", &done, &total, &rest)) {
        Measurement m;
        std::string error;
        // A row that does not parse is dropped; a run that completes still delivers the rows of
        // its CSV file.
        if (ParseRow(rest.toStdString(), &m, &error)) emit measured(m, done, total);
    } else if (progressLine(text, "skipped", &done, &total, &rest)) {
        emit skipped(rest);
    } else if (text.startsWith("korvel-cli: ") && m_lastMessage.isEmpty()) {
        m_lastMessage = text.mid(QStringLiteral("korvel-cli: ").size());
    }
}

void ExperimentRun::onFinished(int exitCode, QProcess::ExitStatus status) {
    // Lines still buffered must be read before the process is given up: one of them may be the
    // message used below.
    readLines();
    m_killTimer->stop();
    std::vector<Measurement> rows;
    QString message;
    bool completed = false;
    // Tested first, so a cancelled run says so whatever exit status the child ended with.
    if (m_bCancelled) {
        message = tr("Cancelled.");
    } else if (status != QProcess::NormalExit || exitCode != 0) {
        message = m_lastMessage.isEmpty() ? tr("korvel-cli ended with status %1.").arg(exitCode)
                                          : m_lastMessage;
    } else {
        std::ifstream csv(m_dir->filePath("points.csv").toStdString());
        std::string error;
        completed = ReadCsv(csv, &rows, &error);
        if (!completed) message = tr("The results cannot be read: %1").arg(QString::fromStdString(error));
    }
    m_process.release()->deleteLater(); // its signal is still being delivered
    m_dir.reset();
    // Emitted last, with m_process and m_dir already empty: a receiver sees IsRunning() false and
    // can start a new run that this method no longer touches.
    emit finished(completed, rows, message);
}

} // namespace experiment
