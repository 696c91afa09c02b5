#include "shell/main_frame.h"

#include "document/korvel_doc.h"
#include "platform/doc_manager.h"
#include "platform/seam.h"
#include "playback/steps_panel.h"
#include "shell/accelerators.h"
#include "shell/child_frame.h"
#include "command_ids.h"
#include "shell/korvel_app.h"
#include "stats/statistic_run.h"
#include "view/korvel_view.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QIcon>
#include <QMdiArea>
#include <QMimeData>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>
#include <algorithm>

namespace {

// From a benchmark's Start until its trees are restored they are the run's.
bool runInProgress() {
    return CStatisticRun::IsRunning();
}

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
      m_pAccelerators(new cmd::CAcceleratorFilter(this, [this](int id) { onAccelerator(id); })),
      m_pSteps(new playback::CStepsPanel(this)) {
    setWindowIcon(QIcon(QStringLiteral(":/icons/korvel.svg")));
    setCentralWidget(m_pMdiArea);
    m_pMdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pMdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    createActions();
    createToolBar();
    createStatusBar();
    createMenus();
    addDockWidget(Qt::BottomDockWidgetArea, m_pSteps);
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
    resize(800, 600);
}

CMainFrame::~CMainFrame() {
    // The windows go (without questions) before the documents their views show.
    qDeleteAll(m_pMdiArea->subWindowList());
}

// ---------------------------------------------------------------------------------------------
// Commands

bool CMainFrame::OnCommand(int id) {
    // 1. While the worker may use the trees only Statistic passes; the rest is dropped.
    if (runInProgress() && id != cmd::ID_BTREE_STATISTIC) return false;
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
    return route(id);
}

bool CMainFrame::route(int id) {
    if (CChildFrame* frame = GetActiveFrame()) {
        if (CKorvelView* view = frame->GetActiveView())
            if (view->OnCmdMsg(id)) return true;
        if (docCommand(frame->GetDocument(), id)) return true;
        if (frame->OnCmdMsg(id)) return true;
    }
    if (OnCmdMsg(id)) return true;
    return m_pApp->OnCmdMsg(id);
}

bool CMainFrame::routeUpdate(CCmdUI& ui) {
    if (CChildFrame* frame = GetActiveFrame()) {
        if (CKorvelView* view = frame->GetActiveView())
            if (view->OnUpdateCmdUI(ui)) return true;
        if (docUpdate(frame->GetDocument(), ui)) return true;
        if (frame->OnUpdateCmdUI(ui)) return true;
    }
    if (OnUpdateCmdUI(ui)) return true;
    return m_pApp->OnUpdateCmdUI(ui);
}

// The document's own handlers first, then the file commands every document has.
bool CMainFrame::docCommand(CDocument* doc, int id) {
    if (auto* target = dynamic_cast<CCmdTarget*>(doc))
        if (target->OnCmdMsg(id)) return true;
    switch (id) {
    case cmd::ID_FILE_SAVE:
        doc->DoFileSave();
        return true;
    case cmd::ID_FILE_SAVE_AS:
        doc->DoSave(QString());
        return true;
    case cmd::ID_FILE_CLOSE:
        if (doc->SaveModified()) CKorvelApp::Get()->GetDocManager().CloseDocument(doc);
        return true;
    default:
        return false;
    }
}

bool CMainFrame::docUpdate(CDocument* doc, CCmdUI& ui) {
    if (auto* target = dynamic_cast<CCmdTarget*>(doc))
        if (target->OnUpdateCmdUI(ui)) return true;
    return ui.m_nID == cmd::ID_FILE_SAVE || ui.m_nID == cmd::ID_FILE_SAVE_AS ||
           ui.m_nID == cmd::ID_FILE_CLOSE;
}

void CMainFrame::UpdateCommandUI(int id) {
    QAction* action = GetAction(id);
    if (!action || runInProgress()) return;
    CCmdUI ui(id);
    const bool handled = routeUpdate(ui);
    action->setEnabled(handled && ui.m_bEnabled);
    if (ui.m_bCheckSet) action->setChecked(ui.m_bChecked);
    if (ui.m_bTextSet) action->setText(ui.m_strText);
}

// A key works like its menu item: it triggers the command's action, which does nothing while
// the action is disabled.
void CMainFrame::onAccelerator(int id) {
    if (!runInProgress()) UpdateCommandUI(id);
    if (QAction* action = GetAction(id)) action->trigger();
}

// The frame's own commands: the bars, the windows.
bool CMainFrame::OnCmdMsg(int id) {
    if (m_pSteps->OnCmdMsg(id)) return true;
    switch (id) {
    case cmd::ID_VIEW_TOOLBAR:
        m_wndToolBar->setVisible(!m_wndToolBar->isVisible());
        return true;
    case cmd::ID_VIEW_STATUS_BAR:
        m_wndStatusBar->setVisible(!m_wndStatusBar->isVisible());
        return true;
    default:
        return windowCommand(id);
    }
}

bool CMainFrame::windowCommand(int id) {
    CChildFrame* active = GetActiveFrame();
    switch (id) {
    case cmd::ID_WINDOW_NEW:
        if (active) CreateChildFrame(active->GetDocument());
        return active != nullptr;
    case cmd::ID_WINDOW_CASCADE:
        m_pMdiArea->cascadeSubWindows();
        return true;
    case cmd::ID_WINDOW_TILE_HORZ:
        m_pMdiArea->tileSubWindows();
        return true;
    case cmd::ID_NEXT_PANE:
        m_pMdiArea->activateNextSubWindow();
        return true;
    case cmd::ID_PREV_PANE:
        m_pMdiArea->activatePreviousSubWindow();
        return true;
    default:
        break;
    }
    if (id < cmd::ID_WINDOW_FIRST_CHILD || id > cmd::ID_WINDOW_LAST_CHILD) return false;
    const QList<CChildFrame*> frames = GetFrames();
    const int index = id - cmd::ID_WINDOW_FIRST_CHILD;
    if (index >= frames.size()) return false;
    m_pMdiArea->setActiveSubWindow(frames.at(index));
    return true;
}

bool CMainFrame::OnUpdateCmdUI(CCmdUI& ui) {
    if (m_pSteps->OnUpdateCmdUI(ui)) return true;
    switch (ui.m_nID) {
    case cmd::ID_VIEW_TOOLBAR:
        ui.SetCheck(m_wndToolBar->isVisibleTo(this));
        return true;
    case cmd::ID_VIEW_STATUS_BAR:
        ui.SetCheck(m_wndStatusBar->isVisibleTo(this));
        return true;
    case cmd::ID_WINDOW_NEW:
    case cmd::ID_WINDOW_CASCADE:
    case cmd::ID_WINDOW_TILE_HORZ:
        ui.Enable(GetActiveFrame() != nullptr);
        return true;
    case cmd::ID_NEXT_PANE:
    case cmd::ID_PREV_PANE:
        ui.Enable(GetFrames().size() > 1);
        return true;
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------------------------
// Document windows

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
    auto* frame = new CChildFrame(doc, [this](CChildFrame* f) { return onChildClosing(f); });
    frame->GetActiveView()->SetPrinter(&m_pApp->GetPrinter()); // what Print Setup chose holds
    connect(frame, &CChildFrame::closed, this, &CMainFrame::onChildClosed);
    connect(frame, &QMdiSubWindow::windowStateChanged, this, &CMainFrame::updateTitle);
    frame->resize(childFrameSize());
    m_pMdiArea->addSubWindow(frame);
    updateFrameCounts();
    frame->show();
    m_pMdiArea->setActiveSubWindow(frame);
    frame->GetActiveView()->OnInitialUpdate();
    showMenu(229);
    return frame;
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
    CreateChildFrame(korvelDoc);
}

void CMainFrame::onDocumentAboutToClose(CDocument* doc) {
    m_pSteps->Forget(doc);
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
    m_pSteps->Follow(active ? active->GetDocument() : nullptr);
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
    m_pApp->StopStatisticRun(); // every tree is its document's again before anything is saved
    if (!docs.SaveAllModified()) {
        event->ignore();
        return;
    }
    while (!docs.Documents().isEmpty())
        docs.CloseDocument(docs.Documents().constFirst());
    QMainWindow::closeEvent(event);
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (!runInProgress() && !localFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    const QStringList files = localFiles(event->mimeData());
    if (runInProgress() || files.isEmpty()) return;
    event->acceptProposedAction();
    activateWindow();
    for (const QString& file : files)
        m_pApp->OpenDocumentFile(file);
}
