// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/main_frame.h"

#include "command_ids.h"
#include "document/korvel_doc.h"
#include "exercise/window/exercises.h"
#include "heapmap/heap_map_dock.h"
#include "lesson/window/lessons.h"
#include "platform/doc_manager.h"
#include "platform/run_flags.h"
#include "platform/seam.h"
#include "playback/steps_panel.h"
#include "shell/accelerators.h"
#include "shell/child_frame.h"
#include "shell/history_dock.h"
#include "shell/korvel_app.h"
#include "shell/presentation.h"
#include "shell/step_cells.h"
#include "shell/pane_focus.h"
#include "shell/theme_icon.h"
#include "twin/twin_films.h"
#include "view/korvel_view.h"
#include "view/minimap.h"

#include <QAction>
#include <QCloseEvent>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMdiArea>
#include <QMimeData>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>
#include <algorithm>

namespace {

QStringList localFiles(const QMimeData* data) {
    QStringList files;
    if (!data->hasUrls()) return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) files.append(url.toLocalFile());
    return files;
}

} // namespace

CMainFrame::CMainFrame(CKorvelApp* app)
    : m_pApp(app), m_pMdiArea(new QMdiArea(this)),
      m_pAccelerators(new cmd::AcceleratorFilter(this, [this](int id) { onAccelerator(id); })),
      m_pSteps(new playback::StepsPanel(this)) {
    setWindowIcon(ThemeIcon(QStringLiteral("korvel"))); // installed in hicolor, else ours
    setCentralWidget(m_pMdiArea);
    m_pMdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pMdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    createActions();
    createToolBar();
    createStatusBar();
    createMinimap();
    createMenus();
    createHistoryDock();
    m_heapMap = heapmap::HeapMapDock::AddTo(*this, app->GetDocManager());
    addDockWidget(Qt::BottomDockWidgetArea, m_pSteps);
    shell::FollowStepCells(*m_pSteps, *m_heapMap);
    twin::TwinFilms::AddTo(*m_pSteps); // a twin's second film beside the first
    m_pExercises = new exercise::Exercises(*this, *m_pSteps);
    m_pLessons = new lesson::Lessons(*this, app->GetDocManager(), *m_pSteps);
    m_presentation = std::make_unique<Presentation>(*this, *m_pSteps);
    // The Steps panel shows itself with the first film; it then takes two fifths of the window's
    // height, so that the document windows above it keep most of the room.
    connect(m_pSteps, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (!visible || m_bStepsSized || m_pSteps->isFloating()) return;
        m_bStepsSized = true;
        resizeDocks({m_pSteps}, {height() * 2 / 5}, Qt::Vertical);
    });
    setAcceptDrops(true);
    connect(m_pMdiArea, &QMdiArea::subWindowActivated, this, &CMainFrame::onSubWindowActivated);
    CDocManager& docs = app->GetDocManager();
    connect(&docs, &CDocManager::documentAdded, this, &CMainFrame::onDocumentAdded);
    connect(&docs, &CDocManager::documentAboutToClose, this, &CMainFrame::onDocumentAboutToClose);
    connect(app, &CKorvelApp::recentFilesChanged, this, &CMainFrame::updateRecentFiles);
    connect(&m_idleTimer, &QTimer::timeout, this, &CMainFrame::OnIdle);
    m_idleTimer.start(kIdleMs);
    updateRecentFiles();
    updateTitle();
    placeOnScreen();
}

CMainFrame::~CMainFrame() {
    // The windows go (without questions) before the documents their views show.
    qDeleteAll(m_pMdiArea->subWindowList());
}

// ---------------------------------------------------------------------------------------------
// Commands

// The command route, of which this is the filter (steps 2 and 3): DESIGN.md, "The command route".
bool CMainFrame::OnCommand(int id) {
    // 1. While the worker may use the trees only Statistic passes; the rest is dropped.
    if (RunOwnsTrees() && id != cmd::ID_BTREE_STATISTIC) return false;
    // 2. New copies the active tree when Shift is held.
    if (id == cmd::ID_FILE_NEW) {
        g_pCopySource = nullptr;
        if (platform::IsShiftDown())
            if (CChildFrame* frame = GetActiveFrame())
                g_pCopySource = frame->GetDocument()->m_pTree;
    }
    // 3. A film that plays is shown to its end before anything else happens; Esc shows the end
    //    of a paused one too.
    const bool stepsCommand = id >= cmd::ID_PLAYBACK_RECORD && id <= cmd::ID_PLAYBACK_RECORD + 19;
    if (!stepsCommand && (m_pSteps->IsPlaying() || id == cmd::ID_DRAW_REDRAW))
        m_pSteps->FinishPlaying();
    // 4. The route.
    const bool handled = route(id);
    followViewSettings(); // a display command changed them
    return handled;
}

void CMainFrame::followViewSettings() {
    if (CChildFrame* frame = GetActiveFrame())
        m_pSteps->FollowSettings(frame->GetActiveView()->Settings());
}

// Hidden until Edit > History...; a move asked from it is a command like Undo, refused while a
// Statistic run owns the trees.
void CMainFrame::createHistoryDock() {
    m_pHistoryDock = new HistoryDock(this);
    addDockWidget(Qt::RightDockWidgetArea, m_pHistoryDock);
    m_pHistoryDock->hide();
    connect(m_pHistoryDock, &HistoryDock::moveRequested, this, [](CKorvelDoc* doc, unsigned point) {
        if (!RunOwnsTrees()) doc->MoveInHistory(point);
    });
    connect(m_pHistoryDock, &HistoryDock::replayRequested, this, &CMainFrame::replayChange);
}

// Asked for by name, the film is recorded even with "Play operations" off, and the Steps panel
// shows it even when the user closed it.
void CMainFrame::replayChange(CKorvelDoc* doc, unsigned change) {
    if (RunOwnsTrees()) return;
    m_pSteps->FinishPlaying();
    playback::FilmHub& hub = playback::FilmHub::Instance();
    const bool recording = hub.IsEnabled();
    hub.SetEnabled(true);
    m_pSteps->show();
    m_pSteps->raise();
    doc->ReplayChange(change);
    hub.NoteReplayed(doc, change);
    hub.SetEnabled(recording);
}

// Step 3 of the command route (DESIGN.md): view, document, child frame, this frame, application.
bool CMainFrame::route(int id) {
    if (CChildFrame* frame = GetActiveFrame()) {
        if (CKorvelView* view = frame->GetActiveView())
            if (view->OnCmdMsg(id)) return true;
        CKorvelDoc* doc = frame->GetDocument();
        if (doc->OnCmdMsg(id) || doc->OnFileCommand(id)) return true; // Close: `doc` may be gone
        if (frame->OnCmdMsg(id)) return true;
    }
    if (OnCmdMsg(id)) return true;
    return m_pApp->OnCmdMsg(id);
}

// The same route for update handlers (step 5).
bool CMainFrame::routeUpdate(CCmdUI& ui) {
    if (CChildFrame* frame = GetActiveFrame()) {
        if (CKorvelView* view = frame->GetActiveView())
            if (view->OnUpdateCmdUI(ui)) return true;
        CKorvelDoc* doc = frame->GetDocument();
        if (doc->OnUpdateCmdUI(ui) || doc->OnUpdateFileCommand(ui)) return true;
        if (frame->OnUpdateCmdUI(ui)) return true;
    }
    if (OnUpdateCmdUI(ui)) return true;
    return m_pApp->OnUpdateCmdUI(ui);
}

void CMainFrame::UpdateCommandUI(int id) {
    QAction* action = GetAction(id);
    if (!action || RunOwnsTrees()) return;
    CCmdUI ui(id);
    const bool handled = routeUpdate(ui);
    action->setEnabled(handled && ui.m_bEnabled);
    if (ui.m_bCheckSet) action->setChecked(ui.m_bChecked);
    if (ui.m_bTextSet) setCommandText(action, ui.m_strText);
}

// A key works like its menu item: it triggers the command's action, which does nothing while
// the action is disabled.
void CMainFrame::onAccelerator(int id) {
    if (!RunOwnsTrees()) UpdateCommandUI(id);
    if (QAction* action = GetAction(id)) action->trigger();
}

// The frame's own commands: the bars, the windows.
const CommandEntry<CMainFrame> CMainFrame::kCommands[] = {
    {cmd::ID_VIEW_TOOLBAR,
     [](CMainFrame& f) { f.m_wndToolBar->setVisible(!f.m_wndToolBar->isVisible()); },
     [](CMainFrame& f, CCmdUI& ui) { ui.SetCheck(f.m_wndToolBar->isVisibleTo(&f)); }},
    {cmd::ID_VIEW_STATUS_BAR,
     [](CMainFrame& f) { f.m_wndStatusBar->setVisible(!f.m_wndStatusBar->isVisible()); },
     [](CMainFrame& f, CCmdUI& ui) { ui.SetCheck(f.m_wndStatusBar->isVisibleTo(&f)); }},
    {cmd::ID_VIEW_MINIMAP,
     [](CMainFrame& f) { f.m_pMinimapDock->setVisible(!f.m_pMinimapDock->isVisible()); },
     [](CMainFrame& f, CCmdUI& ui) { ui.SetCheck(f.m_pMinimapDock->isVisibleTo(&f)); }},
    {cmd::ID_VIEW_HEAP_MAP, [](CMainFrame& f) { f.m_heapMap->Toggle(); },
     [](CMainFrame& f, CCmdUI& ui) { ui.SetCheck(f.m_heapMap->isVisibleTo(&f)); }},
    {cmd::ID_WINDOW_NEW,
     [](CMainFrame& f) {
         if (CChildFrame* active = f.GetActiveFrame()) f.CreateChildFrame(active->GetDocument());
     },
     [](CMainFrame& f, CCmdUI& ui) { ui.Enable(f.GetActiveFrame() != nullptr); }},
    {cmd::ID_WINDOW_CASCADE, [](CMainFrame& f) { f.m_pMdiArea->cascadeSubWindows(); },
     [](CMainFrame& f, CCmdUI& ui) { ui.Enable(f.GetActiveFrame() != nullptr); }},
    {cmd::ID_WINDOW_TILE_HORZ, [](CMainFrame& f) { f.m_pMdiArea->tileSubWindows(); },
     [](CMainFrame& f, CCmdUI& ui) { ui.Enable(f.GetActiveFrame() != nullptr); }},
    {cmd::ID_NEXT_PANE, [](CMainFrame& f) { shell::MovePaneFocus(f, f.activeView(), 1); },
     [](CMainFrame& f, CCmdUI& ui) { ui.Enable(!shell::Panes(f, f.activeView()).isEmpty()); }},
    {cmd::ID_PREV_PANE, [](CMainFrame& f) { shell::MovePaneFocus(f, f.activeView(), -1); },
     [](CMainFrame& f, CCmdUI& ui) { ui.Enable(!shell::Panes(f, f.activeView()).isEmpty()); }},
    {cmd::ID_NEXT_WINDOW, [](CMainFrame& f) { f.m_pMdiArea->activateNextSubWindow(); },
     [](CMainFrame& f, CCmdUI& ui) { ui.Enable(f.GetFrames().size() > 1); }},
    {cmd::ID_PREV_WINDOW, [](CMainFrame& f) { f.m_pMdiArea->activatePreviousSubWindow(); },
     [](CMainFrame& f, CCmdUI& ui) { ui.Enable(f.GetFrames().size() > 1); }},
    {cmd::ID_VIEW_PRESENTATION, [](CMainFrame& f) { f.m_presentation->Toggle(); },
     [](CMainFrame& f, CCmdUI& ui) {
         ui.SetCheck(f.m_presentation->IsOn());
         ui.Enable(f.m_presentation->IsOn() || f.GetActiveFrame() != nullptr);
     }},
    {cmd::ID_EDIT_HISTORY,
     [](CMainFrame& f) {
         f.m_pHistoryDock->show();
         f.m_pHistoryDock->raise();
     },
     [](CMainFrame& f, CCmdUI& ui) { ui.Enable(f.GetActiveFrame() != nullptr); }},
    {cmd::ID_BTREE_COMPARE, [](CMainFrame& f) { f.OnBtreeCompare(); },
     [](CMainFrame& f, CCmdUI& ui) { f.onUpdateCompare(ui); }},
};

bool CMainFrame::OnCmdMsg(int id) {
    // The Steps panel, the exercises and the lessons are targets of their own, asked before the
    // frame's table.
    return m_pSteps->OnCmdMsg(id) || m_pExercises->OnCmdMsg(id) || m_pLessons->OnCmdMsg(id) ||
           RunCommand<CMainFrame>(*this, kCommands, id) ||
           windowListCommand(id);
}

// An item of the Window menu's list of windows activates its window.
bool CMainFrame::windowListCommand(int id) {
    if (id < cmd::ID_WINDOW_FIRST_CHILD || id > cmd::ID_WINDOW_LAST_CHILD) return false;
    const QList<CChildFrame*> frames = GetFrames();
    const int index = id - cmd::ID_WINDOW_FIRST_CHILD;
    if (index >= frames.size()) return false;
    m_pMdiArea->setActiveSubWindow(frames.at(index));
    return true;
}

bool CMainFrame::OnUpdateCmdUI(CCmdUI& ui) {
    return m_pSteps->OnUpdateCmdUI(ui) || m_pExercises->OnUpdateCmdUI(ui) ||
           m_pLessons->OnUpdateCmdUI(ui) ||
           UpdateCommand<CMainFrame>(*this, kCommands, ui);
}

// ---------------------------------------------------------------------------------------------
// Document windows

QWidget* CMainFrame::activeView() const {
    CChildFrame* frame = GetActiveFrame();
    return frame ? frame->GetActiveView() : nullptr;
}

CChildFrame* CMainFrame::GetActiveFrame() const {
    if (auto* frame = qobject_cast<CChildFrame*>(m_pMdiArea->currentSubWindow()))
        if (frame->GetActiveView()) return frame;
    return nullptr;
}

QList<CChildFrame*> CMainFrame::GetFrames() const {
    QList<CChildFrame*> frames;
    for (QMdiSubWindow* window : m_pMdiArea->subWindowList(QMdiArea::CreationOrder))
        if (auto* frame = qobject_cast<CChildFrame*>(window); frame && frame->GetActiveView())
            frames.append(frame);
    return frames;
}

CChildFrame* CMainFrame::CreateChildFrame(CKorvelDoc* doc) {
    CChildFrame* frame = newChildFrame(doc);
    frame->GetActiveView()->OnInitialUpdate();
    showMenu(229);
    return frame;
}

CChildFrame* CMainFrame::newChildFrame(CKorvelDoc* doc) {
    auto* frame = new CChildFrame(doc, [this](CChildFrame* f) { return onChildClosing(f); });
    frame->GetActiveView()->SetPrinter(&m_pApp->GetPrinter()); // what Print Setup chose holds
    placeFrame(frame, childFrameSize());
    return frame;
}

void CMainFrame::placeFrame(CChildFrame* frame, QSize size) {
    connect(frame, &CChildFrame::closed, this, &CMainFrame::onChildClosed);
    connect(frame, &QMdiSubWindow::windowStateChanged, this, &CMainFrame::updateTitle);
    frame->resize(size);
    m_pMdiArea->addSubWindow(frame);
    updateFrameCounts();
    frame->show();
    m_pMdiArea->setActiveSubWindow(frame);
}

// A new window takes about two thirds of the MDI area, so that a tree is seen at once and the
// windows of the next documents still find room beside it.
QSize CMainFrame::childFrameSize() const {
    // Before the frame is first shown its area has no size yet: judge by the frame's own.
    const QSize area =
        m_pMdiArea->isVisible() ? m_pMdiArea->viewport()->size() : size() - QSize(20, 120);
    return QSize(std::max(area.width() * 2 / 3, 320), std::max(area.height() * 2 / 3, 240));
}

void CMainFrame::onDocumentAdded(CDocument* doc) {
    auto* korvelDoc = qobject_cast<CKorvelDoc*>(doc);
    if (!korvelDoc) return;
    connect(doc, &CDocument::titleChanged, this, [this] {
        updateFrameCounts();
        updateTitle();
    });
    if (!makingTwin_) CreateChildFrame(korvelDoc);
}

void CMainFrame::onDocumentAboutToClose(CDocument* doc) {
    if (m_pMinimap->Document() == doc) m_pMinimap->SetDocument(nullptr);
    m_pSteps->Forget(doc);
    if (auto* korvelDoc = qobject_cast<CKorvelDoc*>(doc)) breakTwinsOf(korvelDoc);
    for (CChildFrame* frame : GetFrames())
        if (frame->GetDocument() == doc) frame->CloseForDocument();
}

// The user closes a window: the last one of its document takes the document with it.
bool CMainFrame::onChildClosing(CChildFrame* frame) {
    CKorvelDoc* doc = frame->GetDocument();
    for (CChildFrame* other : GetFrames())
        if (other != frame && other->GetDocument() == doc) return true;
    m_pApp->StopStatisticRun(); // the tree is the document's again before it is saved or goes
    if (!doc->SaveModified()) return false;
    m_pApp->GetDocManager().CloseDocument(doc);
    return true;
}

void CMainFrame::onChildClosed() {
    updateFrameCounts();
    if (GetFrames().isEmpty()) showMenu(228);
    updateTitle();
    OnUpdatePanes();
}

// Windows of a document with several are numbered in creation order: "BTree1:1", "BTree1:2".
void CMainFrame::updateFrameCounts() {
    const QList<CChildFrame*> frames = GetFrames();
    std::map<CKorvelDoc*, int> windows; // per document
    for (CChildFrame* frame : frames)
        ++windows[frame->GetDocument()];
    std::map<CKorvelDoc*, int> numbered;
    for (CChildFrame* frame : frames) {
        CKorvelDoc* doc = frame->GetDocument();
        frame->SetWindowNumber(windows[doc] > 1 ? ++numbered[doc] : 0);
    }
}

void CMainFrame::onSubWindowActivated(QMdiSubWindow* window) {
    auto* frame = qobject_cast<CChildFrame*>(window);
    if (frame && frame->GetActiveView()) frame->GetActiveView()->OnActivateFrame();
    CChildFrame* active = GetActiveFrame();
    m_pHistoryDock->SetDocument(active ? active->GetDocument() : nullptr);
    m_pMinimap->SetDocument(frame ? frame->GetDocument() : nullptr);
    m_pSteps->Follow(active ? active->GetDocument() : nullptr);
    followViewSettings();
    showMenu(GetFrames().isEmpty() ? 228 : 229);
    updateTitle();
    OnUpdatePanes();
}

// "Korvel - BTree1"; while the window is maximized its own title joins the frame's as
// "Korvel - [BTree1]", which the MDI area adds itself.
void CMainFrame::updateTitle() {
    const QString app = QStringLiteral("Korvel");
    CChildFrame* frame = GetActiveFrame();
    if (!frame || frame->isMaximized())
        setWindowTitle(app);
    else
        setWindowTitle(app + QStringLiteral(" - ") + frame->GetDocument()->GetTitle());
}

// ---------------------------------------------------------------------------------------------
// Exit and dropped files

void CMainFrame::closeEvent(QCloseEvent* event) {
    CDocManager& docs = m_pApp->GetDocManager();
    m_pApp->SetClosing(true);
    m_pApp->StopStatisticRun(); // every tree is its document's again before anything is saved
    if (!docs.SaveAllModified()) {
        m_pApp->SetClosing(false);
        event->ignore();
        return;
    }
    while (!docs.Documents().isEmpty())
        docs.CloseDocument(docs.Documents().constFirst());
    QMainWindow::closeEvent(event);
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (!RunOwnsTrees() && !localFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    const QStringList files = localFiles(event->mimeData());
    if (RunOwnsTrees() || files.isEmpty()) return;
    event->acceptProposedAction();
    activateWindow();
    for (const QString& file : files)
        m_pApp->OpenDocumentFile(file);
}
