// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The fixture of korvel-cli's process tests: a folder of its own with a tree file's name in it,
// the program run there directly or through the shell.
#pragma once

#include "cli_process.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace cli_testing {

using Result = CliResult;

class KorvelCli : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath("tree.btr");
    }

    Result Run(const QStringList& args) const { return RunCli(dir.path(), args); }
    // Runs a command that must succeed; its standard output as lines.
    QStringList Lines(const QStringList& args) const {
        const Result result = Run(args);
        EXPECT_EQ(result.exitCode, 0)
            << args.join(' ').toStdString() << ": " << result.err.toStdString();
        EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
        return result.out.split('\n', Qt::SkipEmptyParts);
    }
    QByteArray Bytes(const QString& path) const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The text of page `page` (from 1) of the PDF `pdf`, every run of white space one space.
    QString PageText(const QString& pdf, int page) const {
        const CliResult text = RunProgram(dir.path(), QStringLiteral("pdftotext"),
                                          {"-f", QString::number(page), "-l",
                                           QString::number(page), pdf, "-"});
        EXPECT_EQ(text.exitCode, 0) << text.err.toStdString();
        return text.out.simplified();
    }
    int Pages(const QString& pdf) const {
        const CliResult info = RunProgram(dir.path(), QStringLiteral("pdfinfo"), {pdf});
        return QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info.out).captured(1).toInt();
    }

    QTemporaryDir dir;
    QString file;
};

// Runs korvel-cli through the shell, so that its arguments can be any bytes and its limits set.
inline Result RunShell(const QString& workDir, const QString& script) {
    return RunProgram(workDir, QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), script, QStringLiteral(KORVEL_CLI_PATH)});
}

} // namespace cli_testing

