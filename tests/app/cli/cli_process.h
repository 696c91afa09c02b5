// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// korvel-cli run as its own process in a folder of the test's: its exit code and both streams.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

struct CliResult {
    int exitCode = -1; // -1: it crashed or did not finish
    QString out;
    QString err;

    QStringList Lines() const { return out.split('\n', Qt::SkipEmptyParts); }
};

// Standard outputs that take nothing, as a shell redirection, and what the system says of them.
struct LostOutput {
    const char* redirection;
    const char* says;
};
inline constexpr LostOutput kLostOutputs[] = {{"> /dev/full", "No space left on device"},
                                              {">&-", "Bad file descriptor"}};

// Runs `program` with `args` in `folder` and waits for it, at most `timeoutMs` (30 s).
inline CliResult RunProgram(const QString& folder, const QString& program, const QStringList& args,
                            int timeoutMs = 30000) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, args);
    CliResult result;
    if (!process.waitForFinished(timeoutMs)) {
        ADD_FAILURE() << program.toStdString() << " did not finish: " << args.join(' ').toStdString();
        process.kill();
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

inline CliResult RunCli(const QString& folder, const QStringList& args, int timeoutMs = 30000) {
    return RunProgram(folder, QStringLiteral(KORVEL_CLI_PATH), args, timeoutMs);
}
