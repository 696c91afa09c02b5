// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The print verbs run unattended: no window and no dialog, the picture printed or the reason on
// standard error, and the program ends with 0 printed, 1 not.
#include "shell_fixture.h"

#include "shell/unattended_print.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>

namespace shell_test {
namespace {

using UnattendedPrintTest = ShellTest;

// Calls PrintUnattended directly, without Start, and prints to a PDF file so that no real printer
// is needed.
TEST_F(UnattendedPrintTest, ATreeIsPrintedWithoutAnyDialog) {
    const QString tree = WriteTree(QStringLiteral("p.btr"), 0, {"1", "2", "3"});
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_dir.filePath(QStringLiteral("out.pdf")));
    QString reason;
    EXPECT_TRUE(PrintUnattended(tree, printer, &reason)) << reason.toStdString();
    QFile pdf(printer.outputFileName());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF file begins with these five bytes, so an empty file or one of another kind fails.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");

    // The same printer is used again, so what differs from the first call is the tree file, and
    // the reason must name it.
    EXPECT_FALSE(PrintUnattended(m_dir.filePath(QStringLiteral("missing.btr")), printer, &reason));
    EXPECT_TRUE(reason.contains(QStringLiteral("missing.btr"))) << reason.toStdString();
    EXPECT_TRUE(m_seam.Messages().empty());
    // The sum is 0 only if neither kind of dialog was run, in the good call or the failed one.
    EXPECT_EQ(m_seam.ModalRuns() + m_nDisplayDialogs, 0);
}

// Runs the real program in a process of its own, since the exit code and standard error can only
// be seen from outside.
TEST_F(UnattendedPrintTest, TheProgramEndsAndSaysWhyNothingWasPrinted) {
    const QString tree = WriteTree(QStringLiteral("p.btr"), 0, {"1", "2"});
    struct Case {
        QStringList arguments;
        const char* reason; // on standard error
    };
    // Where both printer and file are missing, the message must still name the printer. The last
    // row names no printer, so it asks only for the program's prefix.
    const Case cases[] = {
        {{"--print-to", "no-such-printer", tree}, "no-such-printer"},
        {{"--print-to", "no-such-printer", m_dir.filePath(QStringLiteral("missing.btr"))},
         "no-such-printer"},
        {{"--print", m_dir.filePath(QStringLiteral("missing.btr"))}, "korvel: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        QProcess korvel;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With Qt's offscreen platform the program starts on machines without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), m_dir.path()); // a profile of its own
        korvel.setProcessEnvironment(env);
        korvel.start(QStringLiteral(KORVEL_PATH), c.arguments);
        // A program that waits for input, say in a dialog, fails here after 30 seconds instead of
        // blocking the tests.
        ASSERT_TRUE(korvel.waitForFinished(30000)) << "korvel did not end";
        // The exit code means something only after a normal exit, so a crash is told apart first.
        EXPECT_EQ(korvel.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(korvel.exitCode(), 1);
        const QString err = QString::fromLocal8Bit(korvel.readAllStandardError());
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.reason))) << err.toStdString();
    }
}

} // namespace
} // namespace shell_test
