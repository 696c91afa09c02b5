// The view's printing commands: Print through the print dialog, Print Preview, Print Direct, and
// the printout itself, written to PDF files.
#include "scripted_seam.h"
#include "view/korvel_view.h"
#include "view_fixture.h"

#include <QFile>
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

class ViewPrinting : public ColourDocument {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        MakeTree(1, {1, 2, 3, 4, 5, 6});
        m_view = std::make_unique<CKorvelView>(&m_doc);
        InitialUpdate(*m_view);
    }
    static bool IsPdf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
    }
    QString Path(const char* name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    std::unique_ptr<CKorvelView> m_view;
};

TEST_F(ViewPrinting, PrintoutIsThePictureOnOnePage) {
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Path("tree.pdf"));
    ASSERT_TRUE(m_view->PrintTo(printer));
    EXPECT_TRUE(IsPdf(Path("tree.pdf")));
    EXPECT_EQ(BoxOf(2), QPoint(64, 5)) << "the printout is painted in the window's pixels";
}

TEST_F(ViewPrinting, PrintAsksThePrintDialogFirst) {
    ScriptedSeam seam;
    seam.ExpectModalCancel();
    seam.ExpectModal([this](QDialog& dlg) {
        auto* printDialog = qobject_cast<QPrintDialog*>(&dlg);
        ASSERT_TRUE(printDialog);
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
        preview->updatePreview();
        EXPECT_EQ(preview->pageCount(), 1);
        dlg.reject();
    });
    EXPECT_TRUE(m_view->OnCmdMsg(cmd::ID_FILE_PRINT_PREVIEW));
    EXPECT_EQ(seam.ModalRuns(), 1);
}

TEST_F(ViewPrinting, PrintDirectWithoutAPrinterSaysSo) {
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
        EXPECT_TRUE(ui.m_bEnableSet && ui.m_bEnabled) << id;
    }
    CCmdUI other(32771);
    EXPECT_FALSE(m_view->OnUpdateCmdUI(other));
    EXPECT_FALSE(m_view->OnCmdMsg(32771));
}

} // namespace
