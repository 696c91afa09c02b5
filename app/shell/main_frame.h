// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// CMainFrame: the program's main window. An MDI area with one CChildFrame per document window,
// the toolbar, the status bar with the prompt pane and five figure panes, and the menus: the main
// menu (228) while no document is open, the document menu (229) otherwise.
//
// Every command (menu item, toolbar button, accelerator) arrives at OnCommand, which filters it
// and then offers it along the route
//   active view -> its document -> child frame -> main frame -> application
// until a target handles it. Update handlers run along the same route when a menu opens and on an
// idle timer for the toolbar and the status panes; a command no target handles is disabled.
//
// While a statistics run is wanted or active, the worker owns the trees: OnCommand refuses every
// command but Statistic, and no update handler runs, so panes and items keep what they show.
#pragma once

#include "platform/cmd_target.h"

#include <QList>
#include <QMainWindow>
#include <QTimer>
#include <map>
#include <memory>

class CChildFrame;
class HistoryDock;
class TwinFrame;
class ZALT;
namespace twin {
struct TwinStore;
}
class Presentation;
class Minimap;
namespace heapmap {
class HeapMapDock;
} // namespace heapmap
class QDockWidget;
class CDocument;
class CKorvelApp;
class CKorvelDoc;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QSettings;

namespace exercise {
class Exercises;
} // namespace exercise

namespace lesson {
class Lessons;
} // namespace lesson

namespace playback {
class StepsPanel;
} // namespace playback

namespace cmd {
class AcceleratorFilter;
struct MenuItem;
} // namespace cmd

class CMainFrame : public QMainWindow, public CCmdTarget {
    Q_OBJECT

public:
    static constexpr int kPaneWidth = 80; // pixels, each figure pane
    static constexpr int kIdleMs = 200;   // period of the toolbar and pane updates
    static constexpr QSize kMinimumSize{800, 600}; // of a first start, where the screen has room

    // The frame with its bars and menus; `app` is the route's last target and outlives it.
    explicit CMainFrame(CKorvelApp* app);
    ~CMainFrame() override;

    // The command filter, then the route. True when a target handled the command.
    bool OnCommand(int id);

    // Runs the update route of `id` and shows the result on its action.
    void UpdateCommandUI(int id);
    // The idle update: toolbar buttons, then the figure panes.
    void OnIdle();
    // The figure panes' texts from the active tree ("Order 0" ... with no document).
    void OnUpdatePanes();

    QAction* GetAction(int id) const;
    QLabel* GetPane(int id) const; // 101 to 105
    QMdiArea* GetMdiArea() const { return m_pMdiArea; }
    HistoryDock* GetHistoryDock() const { return m_pHistoryDock; }
    Minimap* GetMinimap() const { return m_pMinimap; }
    playback::StepsPanel* GetStepsPanel() const { return m_pSteps; }
    exercise::Exercises* GetExercises() const { return m_pExercises; }
    lesson::Lessons* GetLessons() const { return m_pLessons; }
    Presentation& GetPresentation() const { return *m_presentation; }
    // 228 or 229: the menu resource shown in the menu bar.
    int GetMenuResource() const { return m_nMenu; }
    // The top-level popups of menu resource `resource`.
    QList<QMenu*> GetMenus(int resource) const;

    // The active document window (also while another top-level window has the focus); null when
    // no document is open.
    CChildFrame* GetActiveFrame() const;
    // Open document windows in creation order (closing ones left out).
    QList<CChildFrame*> GetFrames() const;
    // A new window with a new view of `doc`, shown and laid out (its OnInitialUpdate).
    CChildFrame* CreateChildFrame(CKorvelDoc* doc);

    // main_frame_twin.cpp: Compare: a twin of the active tree in another store or form (asked
    // when there is more than one), in a window that takes the place of the tree's; Break Link:
    // each half in a window of its own.
    void OnBtreeCompare();
    TwinFrame* CreateTwinFrame(CKorvelDoc* left, CKorvelDoc* right);
    void BreakTwin(TwinFrame* frame);

    bool OnCmdMsg(int id) override;
    bool OnUpdateCmdUI(CCmdUI& ui) override;

    // main_frame_layout.cpp: the size of a first start on a screen of `available` room (two
    // thirds of it, at least kMinimumSize where it fits); the geometry and the layout of the
    // toolbar and docks kept in, and taken back from, the profile.
    static QSize InitialSize(const QSize& available);
    void SaveLayout(QSettings& settings) const;
    void RestoreLayout(QSettings& settings);

protected:
    // Exit: asks to save the modified documents (Cancel keeps everything), then closes them.
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // main_frame_bars.cpp
    void createActions();
    static void setCommandText(QAction* action, const QString& menuText);
    void createToolBar();
    void createStatusBar();
    void createMenus();
    QMenu* buildPopup(const cmd::MenuItem& popup);
    void showMenu(int resource);
    void fillWindowList();
    void updateRecentFiles();
    void updateMenu(QMenu* menu);

    // main_frame_layout.cpp
    void placeOnScreen();

    // main_frame.cpp
    void createHistoryDock();
    // Replay Film of the History window: change `change` of `doc` plays again in the Steps panel.
    void replayChange(CKorvelDoc* doc, unsigned change);
    bool route(int id);
    bool routeUpdate(CCmdUI& ui);
    static const CommandEntry<CMainFrame> kCommands[]; // the frame's own commands
    bool windowListCommand(int id);
    void onAccelerator(int id);
    QWidget* activeView() const; // the active document window's view, the first pane; or null
    void onSubWindowActivated(QMdiSubWindow* window);
    void onDocumentAdded(CDocument* doc);
    void onDocumentAboutToClose(CDocument* doc);
    bool onChildClosing(CChildFrame* frame);
    void onChildClosed();
    QSize childFrameSize() const;
    // A window with a new view of `doc`, placed, shown and active, not laid out yet.
    CChildFrame* newChildFrame(CKorvelDoc* doc);
    void placeFrame(CChildFrame* frame, QSize size);
    void updateFrameCounts();
    void updateTitle();
    void createMinimap();
    // The Steps panel's film follows the active view's display settings.
    void followViewSettings();

    // main_frame_twin.cpp
    const twin::TwinStore* chooseTwinStore(const ZALT& tree);
    void onUpdateCompare(CCmdUI& ui);
    // Closing a twin's window closes both its documents, each asked to save first.
    bool onTwinClosing(TwinFrame* frame);
    // A twin that shows `doc`, which is about to close, breaks first.
    void breakTwinsOf(CKorvelDoc* doc);
    bool makingTwin_ = false; // the twin's new half gets no window of its own

    CKorvelApp* m_pApp;
    QMdiArea* m_pMdiArea;
    QToolBar* m_wndToolBar = nullptr;
    QStatusBar* m_wndStatusBar = nullptr;
    HistoryDock* m_pHistoryDock = nullptr; // follows the active document
    QDockWidget* m_pMinimapDock = nullptr; // the overview of the active tree; hidden at first
    Minimap* m_pMinimap = nullptr;
    heapmap::HeapMapDock* m_heapMap = nullptr; // every page heap's cells; hidden at first
    std::map<int, QAction*> m_actions;    // by command id, owned by the frame
    std::map<int, QLabel*> m_panes;       // 101 to 105
    std::map<int, QList<QMenu*>> m_menus; // 228 and 229: their top-level popups
    QMenu* m_pWindowMenu = nullptr;       // the Window popup, which lists the windows
    QList<QAction*> m_windowList;         // the list's items, rebuilt when shown
    int m_nMenu = 0;
    cmd::AcceleratorFilter* m_pAccelerators;
    playback::StepsPanel* m_pSteps; // the Steps dock; owned by the frame
    bool m_bStepsSized = false;      // the Steps dock got its first height
    exercise::Exercises* m_pExercises; // the Exercise menu and its panels; owned by the frame
    lesson::Lessons* m_pLessons;       // the lesson playing and its commands; owned by the frame
    std::unique_ptr<Presentation> m_presentation; // View > Presentation
    QTimer m_idleTimer;
};
