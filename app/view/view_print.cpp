// The view's printing: Print with the print dialog, Print Direct on the default printer, Print
// Preview. The printout is the window's picture in the screen's pixel units, offset by the
// scroll position like the window; it is not scaled to the page.
#include "view/korvel_view.h"

#include "platform/seam.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

void reportPrintFailure() {
    platform::MessageBox(QStringLiteral("The printer could not be started."), platform::AppTitle(),
                         platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

} // namespace

bool CKorvelView::PrintTo(QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    SelectDefaults(painter);
    OnDraw(painter);
    return painter.end();
}

void CKorvelView::OnFilePrint() {
    QPrinter printer(QPrinter::ScreenResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, 1); // the picture is one page
    if (platform::RunModal(dialog) != platform::IDOK) return;
    if (!PrintTo(printer)) reportPrintFailure();
}

void CKorvelView::OnFilePrintDirect() {
    QPrinter printer(QPrinter::ScreenResolution);
    // Without an installed printer Qt offers a PDF writer that has no file to write to.
    const bool noPrinter =
        printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty();
    if (noPrinter || !PrintTo(printer)) reportPrintFailure();
}

void CKorvelView::OnFilePrintPreview() {
    QPrinter printer(QPrinter::ScreenResolution);
    QPrintPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) {
        if (!PrintTo(*target)) reportPrintFailure();
    });
    platform::RunModal(preview);
}
