// The view's printing: Print with the print dialog, Print Direct on the default printer, Print
// Preview. The printout is the window's picture in the screen's pixel units, offset by the
// scroll position like the window; it is not scaled to the page. All three print on the
// application's printer when the view has one (SetPrinter), so that what Print Setup chose holds.
#include "view/korvel_view.h"

#include "platform/seam.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <optional>

namespace {

void reportPrintFailure() {
    platform::MessageBox(QStringLiteral("The printer could not be started."), platform::AppTitle(),
                         platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

// The printer of one print command: `shared` when there is one, else a new default printer.
class PrinterInUse {
public:
    explicit PrinterInUse(QPrinter* shared) : m_pShared(shared) {
        if (!m_pShared) m_own.emplace(QPrinter::ScreenResolution);
    }
    QPrinter& operator*() { return m_pShared ? *m_pShared : *m_own; }

private:
    QPrinter* m_pShared;
    std::optional<QPrinter> m_own;
};

} // namespace

bool CKorvelView::PrintTo(QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    CTreePainter::SelectDefaults(painter);
    OnDraw(painter);
    return painter.end();
}

void CKorvelView::OnFilePrint() {
    PrinterInUse inUse(m_pPrinter);
    QPrinter& printer = *inUse;
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, 1); // the picture is one page
    if (platform::RunModal(dialog) != platform::IDOK) return;
    if (!PrintTo(printer)) reportPrintFailure();
}

void CKorvelView::OnFilePrintDirect() {
    PrinterInUse inUse(m_pPrinter);
    QPrinter& printer = *inUse;
    // Without an installed printer Qt offers a PDF writer that has no file to write to.
    const bool noPrinter =
        printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty();
    if (noPrinter || !PrintTo(printer)) reportPrintFailure();
}

void CKorvelView::OnFilePrintPreview() {
    PrinterInUse inUse(m_pPrinter);
    QPrintPreviewDialog preview(&*inUse, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) {
        if (!PrintTo(*target)) reportPrintFailure();
    });
    platform::RunModal(preview);
}
