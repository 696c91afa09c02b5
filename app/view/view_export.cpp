// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The view's Export Picture: what the window shows, or the whole tree from its root with every
// level, written as PNG, SVG or PDF by the same painter and writer (view/picture_writer.h) as
// korvel-cli's render.
#include "view/korvel_view.h"

#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "platform/run_flags.h"
#include "platform/seam.h"
#include "view/export_progress.h"
#include "view/picture_writer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMainWindow>
#include <QProgressDialog>
#include <QStatusBar>
#include <algorithm>

namespace {

// Largest side of an exported whole tree's PNG at scale 1 or less, pixels.
constexpr double kMaxWholeSide = 16384;

QString suggestedName(const CKorvelDoc& doc) {
    const QString path = doc.GetPathName();
    const QString base = path.isEmpty() ? doc.GetTitle() : QFileInfo(path).completeBaseName();
    return base + QStringLiteral(".png");
}

// How long a writing runs before its progress dialog shows, milliseconds.
constexpr int kProgressAfter = 1000;

} // namespace

view::PictureProgress view::ProgressOn(QProgressDialog& dialog) {
    return [&dialog](int done, int total) {
        dialog.setMaximum(total);
        dialog.setValue(done);
        QCoreApplication::processEvents();
        return !dialog.wasCanceled();
    };
}

void CKorvelView::OnExportPicture() {
    if (RunOwnsTrees()) return;
    if (!m_pDocument->m_pTree || m_pDocument->m_pTree->IsVoid()) {
        platform::MessageBox(
            QCoreApplication::translate("CKorvelView",
                                        "The tree holds no keys: there is no picture to export."),
            platform::AppTitle(), platform::MB_OK | platform::MB_ICONEXCLAMATION);
        return;
    }
    platform::FileDialogRequest request;
    request.caption = QCoreApplication::translate("CKorvelView", "Export Picture");
    request.nameFilters = {QCoreApplication::translate("CKorvelView", "PNG Images (*.png)"),
                           QCoreApplication::translate("CKorvelView", "SVG Drawings (*.svg)"),
                           QCoreApplication::translate("CKorvelView", "PDF Documents (*.pdf)")};
    request.defaultSuffix = QStringLiteral("png");
    request.initialName = suggestedName(*m_pDocument);
    int dark = 0; // the file's colours, whatever the desktop's theme
    request.choiceLabel = QCoreApplication::translate("CKorvelView", "Colours:");
    request.choices = {QCoreApplication::translate("CKorvelView", "Black on white"),
                       QCoreApplication::translate("CKorvelView", "Dark")};
    request.chosen = &dark;
    const QString path = platform::GetSaveFileName(request);
    if (path.isEmpty()) return;
    const int which = platform::MessageBox(
        QCoreApplication::translate(
            "CKorvelView", "Export the whole tree, from its root, with every level?\n\n"
                           "Yes: the whole tree.\nNo: the picture as this window shows it."),
        QCoreApplication::translate("CKorvelView", "Export Picture"),
        platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION);
    if (which == platform::IDCANCEL) return;
    // Window-modal, so that while events are processed between the bands nothing reaches the
    // document or this view's layout; it stays up until the file has its name.
    QProgressDialog dialog(QCoreApplication::translate("CKorvelView", "Exporting picture…"),
                           QCoreApplication::translate("CKorvelView", "Cancel"), 0, 0, window());
    dialog.setWindowTitle(QCoreApplication::translate("CKorvelView", "Export Picture"));
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(kProgressAfter);
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    const view::PictureProgress progress = view::ProgressOn(dialog);
    QString message;
    const theme::PictureTheme colours =
        dark ? theme::PictureTheme::dark : theme::PictureTheme::light;
    const int written = which == platform::IDYES
                            ? ExportWholeTree(path, &message, progress, colours)
                            : ExportWindow(path, &message, progress, colours);
    dialog.reset();
    if (written == view::kPictureStopped) {
        // Cancel is the user's own choice: a note where the window tells its state, no box.
        if (auto* frame = qobject_cast<QMainWindow*>(window()))
            if (auto* bar = frame->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly))
                bar->showMessage(QCoreApplication::translate(
                                     "CKorvelView", "Export Picture cancelled: no file written."),
                                 5000);
        return;
    }
    if (!written)
        platform::MessageBox(message, platform::AppTitle(),
                             platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

int CKorvelView::ExportWindow(const QString& path, QString* message,
                              const view::PictureProgress& progress, theme::PictureTheme colours) {
    m_painter.m_pFound = m_pDocument->FoundKey();
    // The writing paints a copy of this view's record: a paint or a layout of the view while the
    // progress processes events cannot change the picture between two bands.
    TreePainter shown;
    shown.SetLayout(m_painter.LastLayout());
    shown.m_bMarkTopPage = m_painter.m_bMarkTopPage;
    shown.m_pFound = m_painter.m_pFound;
    shown.m_colours = theme::ColoursOf(colours);
    return view::WritePicture(shown, *m_pDocument, QRect(PaintOrigin(), viewport()->size()), 1.0,
                              path, message, progress);
}

int CKorvelView::ExportWholeTree(const QString& path, QString* message,
                                 const view::PictureProgress& progress,
                                 theme::PictureTheme colours) {
    CKorvelTree& tree = *m_pDocument->m_pTree;
    TreePainter whole;
    whole.m_settings = Settings();
    whole.m_bMarkTopPage = false; // the root is the top of this picture, not the current page
    whole.m_pFound = m_pDocument->FoundKey();
    whole.m_colours = theme::ColoursOf(colours);
    // The whole tree is laid out from the root; the level cursor then returns to its page, and
    // this view lays out again (the engine's mark).
    const CKorvelTree::CursorPlace back = tree.TakeCursorPlace();
    tree.RootLevel();
    unsigned width = 0;
    unsigned height = 0;
    const unsigned depth = whole.Layout(tree, width, height, 0xFFFFFFFFu);
    tree.PutCursorPlace(back);
    UpdateLayout();
    if (depth == 0) {
        *message = QCoreApplication::translate("CKorvelView", "The tree cannot be laid out now.");
        return 0;
    }
    const QSize size = TreePainter::PictureSize(whole.LastLayout());
    const double scale = std::min(1.0, kMaxWholeSide / std::max(size.width(), size.height()));
    return view::WritePicture(whole, *m_pDocument, QRect(QPoint(0, 0), size), scale, path, message,
                              progress);
}
