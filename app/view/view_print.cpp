// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The view's printing: Print with the print dialog, Print Direct on the default printer, Print
// Preview. The printout is the view's whole picture (the subtree under its current page) with its
// marks, scaled to fit one page inside margins under a header line; when its keys would print
// smaller than kMinPrintedKey, it is printed at that size over as many pages as it needs. All
// three print on the application's printer when the view has one (SetPrinter), so that what
// Print Setup chose holds.
#include "view/korvel_view.h"

#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "forms/tree_forms.h"
#include "platform/seam.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

void reportPrintFailure() {
    platform::MessageBox(
        QCoreApplication::translate("CKorvelView", "The printer could not be started."),
        platform::AppTitle(), platform::MB_OK | platform::MB_ICONEXCLAMATION);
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
    const QSize page = printer.pageRect(QPrinter::DevicePixel).size().toSize();
    PaintPrintout(painter, page, printer.resolution(), [&printer] { return printer.newPage(); });
    return painter.end();
}

QString CKorvelView::PrintHeader() const {
    const CKorvelTree& tree = *m_pDocument->m_pTree;
    const QString path = m_pDocument->GetPathName();
    const QString name = path.isEmpty() ? m_pDocument->GetTitle() : QFileInfo(path).fileName();
    const QString described =
        QCoreApplication::translate("forms", forms::FormOf(tree.Form())->described).arg(tree.Ord());
    return QCoreApplication::translate("CKorvelView", "%1 \u2014 %2, %3, %4 keys")
        .arg(name, described)
        .arg(tree.Type() == 0 ? QCoreApplication::translate("CKorvelView", "Cursors")
                              : QCoreApplication::translate("CKorvelView", "Pointers"))
        .arg(tree.Card());
}

void CKorvelView::PaintPrintout(QPainter& painter, QSize page, int dpi,
                                const std::function<bool()>& newPage) {
    const double mm = dpi / 25.4; // device pixels per millimetre
    const int margin = int(kPrintMargin * mm);
    QFont font = QGuiApplication::font();
    font.setPixelSize(std::max(1, int(kHeaderPoints * dpi / 72.0)));
    const int headerHeight = int(QFontMetricsF(font).height() * 1.6);
    const QRect inside(margin, margin, page.width() - 2 * margin, page.height() - 2 * margin);
    const QRect area = inside.adjusted(0, headerHeight, 0, 0);
    if (area.width() < 1 || area.height() < 1) return;

    const QSize picture = TreePainter::PictureSize(m_painter.LastLayout());
    const double natural = dpi / 96.0; // the screen's size, at 96 pixels an inch
    double scale = 1.0;
    int columns = 1;
    int rows = 1;
    if (!picture.isEmpty()) {
        const double fit = std::min({natural, area.width() / double(picture.width()),
                                     area.height() / double(picture.height())});
        const double legible =
            std::min(natural, kMinPrintedKey * mm / std::max(1u, Settings().nNodeSize));
        scale = std::max(fit, legible);
        columns = int(std::ceil(picture.width() * scale / area.width() - 1e-9));
        rows = int(std::ceil(picture.height() * scale / area.height() - 1e-9));
    }
    m_painter.m_pFound = m_pDocument->FoundKey();
    // Printer paper is white whatever the desktop's theme; the window paints in its palette again.
    m_painter.m_colours = theme::PictureColours::Light();
    const struct Back {
        TreePainter& painter;
        ~Back() { painter.m_colours.reset(); }
    } back{m_painter};
    const QString header = PrintHeader();
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            if ((row != 0 || column != 0) && !newPage()) return;
            painter.save();
            painter.setFont(font);
            painter.setPen(Qt::black);
            const QString pageNote =
                rows * columns == 1
                    ? header
                    : QCoreApplication::translate("CKorvelView", "%1 \u2014 page %2 of %3")
                          .arg(header)
                          .arg(row * columns + column + 1)
                          .arg(rows * columns);
            painter.drawText(QRect(inside.left(), inside.top(), inside.width(), headerHeight),
                             Qt::AlignLeft | Qt::AlignTop, pageNote);
            painter.drawLine(inside.left(), area.top() - headerHeight / 4, inside.right(),
                             area.top() - headerHeight / 4);
            painter.restore();

            painter.save();
            painter.setClipRect(area);
            painter.translate(area.topLeft());
            TreePainter::SelectDefaults(painter);
            painter.scale(scale, scale);
            // The piece of the picture on this page, in picture pixels.
            const QPoint piece(int(column * area.width() / scale), int(row * area.height() / scale));
            m_painter.DrawTree(painter, m_pDocument->m_pTree, m_pDocument->m_pNod, piece);
            painter.restore();
        }
}

void CKorvelView::OnFilePrint() {
    PrinterInUse inUse(m_pPrinter);
    QPrinter& printer = *inUse;
    QPrintDialog dialog(&printer, this);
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
