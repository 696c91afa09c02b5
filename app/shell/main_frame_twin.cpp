// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main frame's side of a twin (twin/twin.h): Compare makes the twin and its window, Break
// Link and the closing of a half's document give each half a window of its own again.
#include "shell/main_frame.h"

#include "document/korvel_doc.h"
#include "platform/doc_manager.h"
#include "platform/seam.h"
#include "shell/compare_dlg.h"
#include "shell/korvel_app.h"
#include "shell/twin_frame.h"
#include "twin/twin.h"
#include "twin/twin_maker.h"
#include "twin/twin_store.h"
#include "view/korvel_view.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <algorithm>

namespace {

// The tree of an ordinary window that a twin can be made of.
CKorvelDoc* comparable(CChildFrame* frame) {
    if (!frame || qobject_cast<TwinFrame*>(frame)) return nullptr;
    CKorvelDoc* doc = frame->GetDocument();
    if (twin::Twin::Of(doc) || !twin::PartnerOf(*doc->m_pTree)) return nullptr;
    return doc;
}

} // namespace

// The store or form of the twin: asked when there is more than one; null when cancelled.
const twin::TwinStore* CMainFrame::chooseTwinStore(const ZALT& tree) {
    std::vector<const twin::TwinStore*> partners = twin::PartnersOf(tree);
    if (partners.size() == 1) return partners.front();
    CompareDlg dialog(tree, std::move(partners), this);
    return dialog.DoModal() == platform::IDOK ? dialog.Chosen() : nullptr;
}

void CMainFrame::onUpdateCompare(CCmdUI& ui) {
    ui.Enable(comparable(GetActiveFrame()) != nullptr);
}

void CMainFrame::OnBtreeCompare() {
    CChildFrame* frame = GetActiveFrame();
    CKorvelDoc* source = comparable(frame);
    if (!source) return;
    const twin::TwinStore* store = chooseTwinStore(*source->m_pTree);
    if (!store) return; // cancelled
    makingTwin_ = true;
    const twin::MadeTwin made = twin::MakeTwin(m_pApp->GetDocManager(), *source, *store);
    makingTwin_ = false;
    if (!made.doc) return; // cancelled, or told why
    const DisplaySettings settings = frame->GetActiveView()->Settings();
    frame->CloseForDocument(); // the twin's window takes the place of the tree's
    TwinFrame* twinFrame = CreateTwinFrame(source, made.doc);
    for (int side : {twin::kLeft, twin::kRight}) {
        twinFrame->View(side)->Settings() = settings;
        twinFrame->View(side)->UpdateLayout();
    }
    if (made.note.isEmpty()) return;
    twinFrame->GetTwin().SetNote(made.note);
    platform::MessageBox(made.note, CKorvelDoc::MsgAttention(),
                         platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

// The twin takes the width of the area: two pictures and the strip between them.
TwinFrame* CMainFrame::CreateTwinFrame(CKorvelDoc* left, CKorvelDoc* right) {
    auto* frame = new TwinFrame(
        left, right, [this](CChildFrame* f) { return onTwinClosing(static_cast<TwinFrame*>(f)); });
    for (int side : {twin::kLeft, twin::kRight})
        frame->View(side)->SetPrinter(&m_pApp->GetPrinter());
    connect(frame, &TwinFrame::breakRequested, this, [this, frame] { BreakTwin(frame); });
    connect(frame, &TwinFrame::halfChanged, this, [this, frame] {
        if (m_pMdiArea->currentSubWindow() == frame) onSubWindowActivated(frame);
    });
    const QSize area = m_pMdiArea->viewport()->size();
    placeFrame(frame, QSize(std::max(area.width() - 20, 640), std::max(area.height() - 20, 400)));
    showMenu(229);
    return frame;
}

// Each half goes on in a window of its own with the settings it had; the current half's window
// ends up active.
void CMainFrame::BreakTwin(TwinFrame* frame) {
    twin::Twin& twin = frame->GetTwin();
    const int current = frame->CurrentSide();
    const std::array<CKorvelDoc*, 2> halves{&twin.Half(twin::kLeft), &twin.Half(twin::kRight)};
    const std::array<DisplaySettings, 2> settings{frame->View(twin::kLeft)->Settings(),
                                                  frame->View(twin::kRight)->Settings()};
    twin.Break();
    frame->CloseForDocument();
    for (int side : {1 - current, current}) {
        CChildFrame* own = newChildFrame(halves[side]);
        own->GetActiveView()->Settings() = settings[side];
        own->GetActiveView()->UpdateLayout();
    }
    showMenu(229);
}

void CMainFrame::breakTwinsOf(CKorvelDoc* doc) {
    for (CChildFrame* frame : GetFrames())
        if (auto* twinFrame = qobject_cast<TwinFrame*>(frame); twinFrame && twinFrame->Shows(doc))
            BreakTwin(twinFrame);
}

// A half with a window of its own besides the twin's stays open, unasked.
bool CMainFrame::onTwinClosing(TwinFrame* frame) {
    m_pApp->StopStatisticRun(); // the trees are the documents' again before they are saved
    twin::Twin& twin = frame->GetTwin();
    std::vector<CKorvelDoc*> closing;
    for (int side : {twin::kLeft, twin::kRight}) {
        CKorvelDoc* half = &twin.Half(side);
        const QList<CChildFrame*> frames = GetFrames();
        if (std::none_of(frames.begin(), frames.end(), [&](CChildFrame* other) {
                return other != frame && other->GetDocument() == half;
            }))
            closing.push_back(half);
    }
    for (CKorvelDoc* half : closing)
        if (!half->SaveModified()) return false;
    twin.Break();
    frame->DropViews(); // before the documents they show
    for (CKorvelDoc* half : closing)
        m_pApp->GetDocManager().CloseDocument(half);
    return true;
}
