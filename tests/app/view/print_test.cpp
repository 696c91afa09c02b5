// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The view's printing commands: Print through the print dialog, Print Preview, Print Direct, and
// the printout itself, written to PDF files.
#include "scripted_seam.h"
#include "view/korvel_view.h"
#include "view_fixture.h"

#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <memory>

namespace {

using namespace view_testing;
using testing_seam::ScriptedSeam;

// Runs a view's print commands and its page painting on a small tree of colour keys. SetUp gives
// each test a new view of the document, already laid out, and a temporary folder for the PDF
// files. Tests that expect a dialog queue its answer in a ScriptedSeam before they send the
// command, because the command runs the dialog before it returns. The layout tests paint through
// PrintOnImage instead, where pages can be counted and pixels compared.
class ViewPrinting : public ColourDocument {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        MakeTree(1, {1, 2, 3, 4, 5, 6});
        m_view = std::make_unique<CKorvelView>(&m_doc);
        // The tree is filled before this first update, which lays it out and opens a dialog that
        // InitialUpdate answers.
        InitialUpdate(*m_view);
    }
    static bool IsPdf(const QString& path) {
        QFile file(path);
        // A missing file fails to open and so counts as no PDF; only the five-byte signature is
        // checked, not the pages.
        return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
    }
    QString Path(const char* name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    // Destroyed before m_dir and before the base class's m_doc, so the view never outlives the
    // document it points to.
    std::unique_ptr<CKorvelView> m_view;
};

TEST_F(ViewPrinting, PrintoutIsThePictureOnOnePage) {
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Path("tree.pdf"));
    ASSERT_TRUE(m_view->PrintTo(printer));
    EXPECT_TRUE(IsPdf(Path("tree.pdf")));
    // BoxOf reads the position the last paint stored in the key, here the one made for the
    // printer.
    EXPECT_EQ(BoxOf(2), QPoint(64, 5)) << "the printout is painted in the window's pixels";
}

TEST_F(ViewPrinting, PrintAsksThePrintDialogFirst) {
    ScriptedSeam seam;
    // Answers are used in the order queued: the first Print is cancelled, the second gets the
    // callback below.
    seam.ExpectModalCancel();
    seam.ExpectModal([this](QDialog& dlg) {
        auto* printDialog = qobject_cast<QPrintDialog*>(&dlg);
        ASSERT_TRUE(printDialog);
        // The command prints with the dialog's own printer, so changing it here sends the output
        // to a file.
        printDialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        printDialog->printer()->setOutputFileName(Path("printed.pdf"));
        dlg.done(QDialog::Accepted);
    });
    EXPECT_TRUE(m_view->OnCmdMsg(cmd::ID_FILE_PRINT));
    EXPECT_FALSE(QFile::exists(Path("printed.pdf"))) << "cancelled";
    EXPECT_TRUE(m_view->OnCmdMsg(cmd::ID_FILE_PRINT));
    EXPECT_TRUE(IsPdf(Path("printed.pdf")));
    EXPECT_TRUE(seam.Messages().empty());
}

TEST_F(ViewPrinting, PreviewShowsOnePage) {
    ScriptedSeam seam;
    seam.ExpectModal([](QDialog& dlg) {
        ASSERT_TRUE(qobject_cast<QPrintPreviewDialog*>(&dlg));
        auto* preview = dlg.findChild<QPrintPreviewWidget*>();
        ASSERT_TRUE(preview);
        // Generates the preview now, so that pageCount() doesn't depend on the dialog having been
        // shown.
        preview->updatePreview();
        EXPECT_EQ(preview->pageCount(), 1);
        dlg.reject();
    });
    EXPECT_TRUE(m_view->OnCmdMsg(cmd::ID_FILE_PRINT_PREVIEW));
    EXPECT_EQ(seam.ModalRuns(), 1);
}

TEST_F(ViewPrinting, PrintDirectWithoutAPrinterSaysSo) {
    // With a default printer present the command could really print, so the test runs only without
    // one.
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a real printer is installed";
    ScriptedSeam seam;
    EXPECT_TRUE(m_view->OnCmdMsg(cmd::ID_FILE_PRINT_DIRECT));
    ASSERT_EQ(seam.Messages().size(), 1u);
    EXPECT_EQ(seam.Messages()[0].text, "The printer could not be started.");
    EXPECT_EQ(seam.ModalRuns(), 0);
}

TEST_F(ViewPrinting, TheViewHandlesItsPrintCommandsButNotTheDocuments) {
    for (int id : {cmd::ID_FILE_PRINT, cmd::ID_FILE_PRINT_DIRECT,
                   cmd::ID_FILE_PRINT_PREVIEW}) {
        CCmdUI ui(id);
        EXPECT_TRUE(m_view->OnUpdateCmdUI(ui)) << id;
        // Both flags are needed: the view must have set the state itself, and set it to enabled.
        EXPECT_TRUE(ui.m_bEnableSet && ui.m_bEnabled) << id;
    }
    CCmdUI other(32771);
    EXPECT_FALSE(m_view->OnUpdateCmdUI(other));
    EXPECT_FALSE(m_view->OnCmdMsg(32771));
}

// The view's whole picture as the printout paints it on a page of `page` pixels at 96 dpi,
// where the picture prints at the screen's own size; the number of pages it took.
int PrintOnImage(CKorvelView& view, QImage& image) {
    image.fill(Qt::white);
    QPainter painter(&image);
    // Starts at 1 because the callback runs only between pages, not before the first.
    int pages = 1;
    // The comma expression counts the new page and returns true to go on; the image isn't cleared,
    // so later pages are painted over earlier ones.
    view.PaintPrintout(painter, image.size(), 96, [&pages] { return ++pages, true; });
    return pages;
}

TEST_F(ViewPrinting, APageShowsTheHeaderAndThePictureAsTheViewPaintsIt) {
    QImage page(794, 1123, QImage::Format_RGB32); // A4 at 96 dpi
    ASSERT_EQ(PrintOnImage(*m_view, page), 1);

    // The picture alone, as the view paints it, with the same marks.
    TreePainter alone;
    alone.m_settings = m_view->Settings();
    alone.m_bMarkTopPage = true;
    const QImage picture = Paint(alone, QSize(201, 230)); // the layout's 201 x 220 and margins
    // 10 mm margins and a header line of 10 points (1.6 lines of it) above the picture.
    const int margin = int(CKorvelView::kPrintMargin * 96 / 25.4);
    QFont font = QGuiApplication::font();
    font.setPixelSize(int(CKorvelView::kHeaderPoints * 96 / 72.0));
    const int header = int(QFontMetricsF(font).height() * 1.6);
    EXPECT_TRUE(page.copy(QRect(QPoint(margin, margin + header), picture.size())) == picture);
    // One pixel that isn't white in the upper half of the header band is enough to show that text
    // was drawn.
    EXPECT_FALSE(Filled(page, QRect(margin, margin, 200, header / 2), QColor(Qt::white)))
        << "the header's text";
    EXPECT_TRUE(m_view->PrintHeader().endsWith(QStringLiteral(" \u2014 order 1, Pointers, 6 keys")))
        << m_view->PrintHeader().toStdString();
}

TEST_F(ViewPrinting, ATreeTooWideToReadOnOnePageIsSpreadOverPages) {
    // KeyColour's red is 20 * n, past 255 from n = 13, so these keys take distinct values
    // directly.
    for (int n = 7; n <= 400; ++n)
        InsertColorRef(n, 0x10000u + std::uint32_t(n));
    // The keys went straight into the tree, so the view has to be told to measure it again.
    m_view->UpdateLayout();
    QImage page(794, 1123, QImage::Format_RGB32);
    EXPECT_GT(PrintOnImage(*m_view, page), 1);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Path("wide.pdf"));
    ASSERT_TRUE(m_view->PrintTo(printer));
    EXPECT_TRUE(IsPdf(Path("wide.pdf")));
}

} // namespace
