// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Print Setup and the views' printing share the application's printer: what Print Setup chose is
// what the next printout of any document window uses.
#include "shell_fixture.h"

#include "document/korvel_doc.h"
#include "shell/child_frame.h"
#include "command_ids.h"
#include "shell/main_frame.h"
#include "view/korvel_view.h"

#include <QFile>
#include <QMdiArea>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>

namespace shell_test {
namespace {

using namespace cmd;

// The size of the first page of the PDF file at `path`, in points (its MediaBox); empty when the
// file is no PDF or names no page size.
QSizeF FirstPageSize(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray pdf = file.readAll();
    if (!pdf.startsWith("%PDF-")) return {};
    static const QRegularExpression mediaBox(
        QStringLiteral(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])"));
    const QRegularExpressionMatch match = mediaBox.match(QString::fromLatin1(pdf));
    if (!match.hasMatch()) return {};
    return QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
}

class PrintSetupTest : public ShellTest {
protected:
    void SetUp() override {
        ASSERT_EQ(Start({WriteTree(QStringLiteral("a.btr"), 0, {"1", "2", "3"}),
                         WriteTree(QStringLiteral("b.btr"), 0, {"4"})}),
                  1);
    }

    // The Print command on the active window, its print dialog accepted with the output going
    // to `pdf`; gives the orientation the dialog's printer had when it opened.
    QPageLayout::Orientation PrintTo(const QString& pdf) {
        auto shown = QPageLayout::Portrait;
        m_seam.ExpectModal([&](QDialog& dlg) {
            auto* print = qobject_cast<QPrintDialog*>(&dlg);
            ASSERT_TRUE(print);
            shown = print->printer()->pageLayout().orientation();
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(pdf);
            dlg.done(QDialog::Accepted);
        });
        EXPECT_TRUE(Frame().OnCommand(ID_FILE_PRINT));
        return shown;
    }
};

TEST_F(PrintSetupTest, ThePrintoutUsesTheOrientationChosenInPrintSetup) {
    const QString before = m_dir.filePath(QStringLiteral("before.pdf"));
    EXPECT_EQ(PrintTo(before), QPageLayout::Portrait);
    const QSizeF portrait = FirstPageSize(before);
    ASSERT_FALSE(portrait.isEmpty());
    ASSERT_LT(portrait.width(), portrait.height());

    m_seam.ExpectModal([](QDialog& dlg) {
        auto* setup = qobject_cast<QPrintDialog*>(&dlg);
        ASSERT_TRUE(setup) << "a dialog that chooses the printer";
        EXPECT_EQ(setup->windowTitle(), QStringLiteral("Print Setup"));
        setup->printer()->setPageOrientation(QPageLayout::Landscape);
        dlg.done(QDialog::Accepted);
    });
    EXPECT_TRUE(Frame().OnCommand(ID_FILE_PRINT_SETUP));

    // Both document windows print on the printer Print Setup changed.
    for (CChildFrame* frame : Frames()) {
        Frame().GetMdiArea()->setActiveSubWindow(frame);
        ASSERT_EQ(ActiveFrame(), frame);
        const QString after = m_dir.filePath(frame->GetDocument()->GetTitle() + ".pdf");
        EXPECT_EQ(PrintTo(after), QPageLayout::Landscape);
        EXPECT_EQ(FirstPageSize(after), portrait.transposed()) << after.toStdString();
    }
}

} // namespace
} // namespace shell_test
