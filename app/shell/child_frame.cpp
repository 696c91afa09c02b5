// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/child_frame.h"

#include "shell/accelerators.h"

#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "forms/tree_forms.h"
#include "command_ids.h"
#include "view/korvel_view.h"

#include <QCloseEvent>
#include <QIcon>
#include <QCoreApplication>

// Ties one view of a document to an MDI subwindow. The title is put together anew whenever the
// document's title or the window's number changes. Both ways of closing pass through closeEvent: a
// close by the user asks the handler first and is dropped if it says no, while CloseForDocument
// deletes the view and skips the question.
CChildFrame::CChildFrame(CKorvelDoc* doc, CloseHandler onClose)
    : m_pDocument(doc), m_pView(new CKorvelView(doc, this)), m_fnClose(std::move(onClose)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(QStringLiteral(":/icons/korvel-document.svg")));
    setWidget(m_pView);
    connect(doc, &CDocument::titleChanged, this, &CChildFrame::UpdateFrameTitle);
    connect(doc, &CDocument::modifiedChanged, this, &QWidget::setWindowModified);
    setWindowModified(doc->IsModified());
    UpdateFrameTitle();
    cmd::LeaveAcceleratorsToTheTable(systemMenu());
}

CChildFrame::~CChildFrame() = default;

void CChildFrame::SetWindowNumber(int number) {
    if (m_nWindow == number) return;
    m_nWindow = number;
    UpdateFrameTitle();
}

// "t.btr:2", and for a tree of another form than classic "t.btr:2 (B+ tree of order 2)".
void CChildFrame::UpdateFrameTitle() {
    QString title = m_pDocument->GetTitle();
    if (m_nWindow > 0) title += QStringLiteral(":%1").arg(m_nWindow);
    const CKorvelTree& tree = *m_pDocument->m_pTree;
    if (tree.Form() != formClassic)
        title += QStringLiteral(" (%1)").arg(
            QCoreApplication::translate("forms", forms::FormOf(tree.Form())->described)
                .arg(tree.Ord()));
    // Qt shows [*] as a star while windowModified is set and as nothing otherwise.
    setWindowTitle(title + QStringLiteral("[*]"));
}

void CChildFrame::CloseForDocument() {
    // Has to be set before close(): closeEvent would otherwise call m_fnClose, which may be the
    // very caller that is closing the document.
    m_bForced = true;
    destroyView();
    close();
}

void CChildFrame::SetCurrent(CKorvelDoc* doc, CKorvelView* view) {
    m_pDocument = doc;
    m_pView = view;
}

void CChildFrame::destroyView() {
    if (!m_pView) return;
    // The view goes before its document, which may be destroyed right after this window closes.
    delete m_pView;
    // After CloseForDocument, closeEvent calls this a second time; the null makes that call return
    // at once.
    m_pView = nullptr;
}

void CChildFrame::closeEvent(QCloseEvent* event) {
    if (!m_bForced && m_fnClose && !m_fnClose(this)) {
        event->ignore();
        return;
    }
    destroyView();
    QMdiSubWindow::closeEvent(event);
    emit closed();
}
