// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main frame's actions, toolbar, status bar and menus, all built from the command table.
#include "shell/main_frame.h"

#include "command_ids.h"
#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "forms/tree_forms.h"
#include "platform/figures.h"
#include "platform/run_flags.h"
#include "shell/child_frame.h"
#include "shell/command_table.h"
#include "shell/history_dock.h"
#include "shell/korvel_app.h"
#include "shell/recent_file_list.h"
#include "shell/theme_icon.h"
#include "view/minimap.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace {

struct PaneInfo {
    int id;
    const char* label;  // shown until the first update
    const char* format; // %1: the tree's figure
};
constexpr PaneInfo kPanes[] = {
    {cmd::ID_INDICATOR_ORDER, "Ordin", QT_TRANSLATE_NOOP("cmd", "Order %1")},
    {cmd::ID_INDICATOR_NODES, "Noduri", QT_TRANSLATE_NOOP("cmd", "Nodes %1")},
    {cmd::ID_INDICATOR_PAGES, "Pagini", QT_TRANSLATE_NOOP("cmd", "Pages %1")},
    {cmd::ID_INDICATOR_LEVELS, "Nivele", QT_TRANSLATE_NOOP("cmd", "Levels %1")},
    {cmd::ID_INDICATOR_LEVEL, "Nivel", QT_TRANSLATE_NOOP("cmd", "Level %1")},
};

// The figure of pane `id` for `tree`, 0 without a tree.
unsigned paneValue(int id, const CKorvelTree* tree) {
    if (!tree) return 0;
    switch (id) {
    case cmd::ID_INDICATOR_ORDER:
        return tree->Ord();
    case cmd::ID_INDICATOR_NODES:
        return tree->Card();
    case cmd::ID_INDICATOR_PAGES:
        return tree->NoPages();
    case cmd::ID_INDICATOR_LEVELS:
        return tree->NoLevels();
    default:
        // ID_INDICATOR_LEVEL lands here, as would any id without a case of its own: a new row in
        // kPanes needs a case above, or its pane shows the current level.
        return tree->CrtLevel();
    }
}

// The tooltip, with the command's second key when it has one: "Zoom in (Ctrl+=)".
QString tooltipOf(const cmd::CommandInfo& info) {
    const QString tip = cmd::tr(info.tooltip);
    if (info.secondKey.IsNone()) return tip;
    const QKeySequence key(QKeyCombination(info.secondKey.modifiers, Qt::Key(info.secondKey.key)));
    return QStringLiteral("%1 (%2)").arg(tip, key.toString(QKeySequence::NativeText));
}

} // namespace

// The menu shows the text whole; a toolbar button (and so a screen reader) takes the plain name.
void CMainFrame::setCommandText(QAction* action, const QString& menuText) {
    action->setText(menuText);
    action->setIconText(cmd::PlainName(menuText));
}

namespace {

// Makes a window title fit for a menu item. windowTitle() returns Qt's modified marker "[*]"
// literally, and a single "&" would turn into a mnemonic, so "a&b[*]" becomes "a&&b".
QString menuTitle(const QString& windowTitle) {
    QString title = windowTitle;
    title.remove(QStringLiteral("[*]"));
    title.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return title;
}

} // namespace

void CMainFrame::createActions() {
    for (const cmd::CommandInfo& info : cmd::Commands()) {
        auto* action = new QAction(this);
        action->setObjectName(QStringLiteral("id%1").arg(info.id));
        action->setData(info.id);
        if (info.menuText) setCommandText(action, cmd::tr(info.menuText));
        if (info.prompt) action->setStatusTip(cmd::tr(info.prompt));
        if (info.tooltip) action->setToolTip(tooltipOf(info));
        if (info.icon) action->setIcon(ThemeIcon(QString::fromLatin1(info.icon)));
        action->setCheckable(info.checkable);
        // No QAction shortcut: the menu texts name the keys, the accelerator filter matches them.
        const int id = info.id;
        connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
        m_actions.emplace(info.id, action);
    }
}

void CMainFrame::createToolBar() {
    m_wndToolBar = new QToolBar(tr("Toolbar"), this);
    // QMainWindow's saveState and restoreState recognise bars and docks by object name, so a
    // changed name no longer matches a saved layout.
    m_wndToolBar->setObjectName(QStringLiteral("toolbar"));
    m_wndToolBar->setIconSize(QSize(16, 16));
    m_wndToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    m_wndToolBar->setMovable(true);
    for (int id : cmd::ToolbarLayout()) {
        if (id == 0)
            m_wndToolBar->addSeparator();
        else
            m_wndToolBar->addAction(GetAction(id));
    }
    addToolBar(Qt::TopToolBarArea, m_wndToolBar);
}

void CMainFrame::createStatusBar() {
    m_wndStatusBar = statusBar();
    // The message pane: prompts of menu items and buttons, otherwise the idle text.
    auto* idle = new QLabel(tr("BTree Demo"), m_wndStatusBar);
    idle->setObjectName(QStringLiteral("idleText"));
    m_wndStatusBar->addWidget(idle, 1);
    for (const PaneInfo& pane : kPanes) {
        auto* label = new QLabel(QString::fromLatin1(pane.label), m_wndStatusBar);
        label->setObjectName(QStringLiteral("id%1").arg(pane.id));
        label->setFixedWidth(kPaneWidth);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        m_wndStatusBar->addPermanentWidget(label);
        m_panes.emplace(pane.id, label);
    }
}

void CMainFrame::createMinimap() {
    m_pMinimapDock = new QDockWidget(tr("Minimap"), this);
    m_pMinimapDock->setObjectName(QStringLiteral("minimap"));
    m_pMinimap = new Minimap(m_pMinimapDock);
    m_pMinimapDock->setWidget(m_pMinimap);
    addDockWidget(Qt::RightDockWidgetArea, m_pMinimapDock);
    m_pMinimapDock->hide();
}

void CMainFrame::createMenus() {
    for (int resource : {228, 229}) {
        const std::vector<cmd::MenuItem> popups =
            resource == 228 ? cmd::MainMenu() : cmd::DocumentMenu();
        for (const cmd::MenuItem& popup : popups)
            m_menus[resource].append(buildPopup(popup));
    }
    // m_nMenu is still 0 here, so showMenu does not take its early return and the bar gets its
    // first popups.
    showMenu(228);
}

QMenu* CMainFrame::buildPopup(const cmd::MenuItem& popup) {
    auto* menu = new QMenu(cmd::tr(popup.text), this);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { updateMenu(menu); });
    for (const cmd::MenuItem& item : popup.items) {
        switch (item.kind) {
        case cmd::MenuItem::Command:
            menu->addAction(GetAction(item.id));
            break;
        case cmd::MenuItem::Separator:
            menu->addSeparator();
            break;
        case cmd::MenuItem::Popup:
            menu->addMenu(buildPopup(item));
            break;
        case cmd::MenuItem::RecentFiles:
            for (int i = 0; i < cmd::ID_FILE_MRU_COUNT; ++i)
                menu->addAction(GetAction(cmd::ID_FILE_MRU_FILE1 + i));
            break;
        case cmd::MenuItem::WindowList:
            m_pWindowMenu = menu;
            break;
        }
    }
    return menu;
}

void CMainFrame::showMenu(int resource) {
    if (m_nMenu == resource) return;
    m_nMenu = resource;
    // Takes the popups off the bar without deleting them: they belong to the frame and stay in
    // m_menus for the next switch.
    menuBar()->clear();
    for (QMenu* menu : m_menus[resource])
        menuBar()->addMenu(menu);
}

QList<QMenu*> CMainFrame::GetMenus(int resource) const {
    const auto found = m_menus.find(resource);
    return found == m_menus.end() ? QList<QMenu*>() : found->second;
}

// A menu about to open: its items' states and texts, and the lists the platform fills in.
void CMainFrame::updateMenu(QMenu* menu) {
    // Comes before the loop, since it deletes and creates actions of this menu. The new items
    // carry no data, so the loop leaves the check mark set there alone.
    if (menu == m_pWindowMenu) fillWindowList();
    for (QAction* action : menu->actions())
        if (action->data().isValid()) UpdateCommandUI(action->data().toInt());
}

// The Window menu ends with one item per document window, the active one checked.
void CMainFrame::fillWindowList() {
    // Deleting an action also removes it from the menu. The separator is in the list too, so no
    // old one is left behind when the last window has closed.
    qDeleteAll(m_windowList);
    m_windowList.clear();
    const QList<CChildFrame*> frames = GetFrames();
    if (frames.isEmpty()) return;
    m_windowList.append(m_pWindowMenu->addSeparator());
    CChildFrame* active = GetActiveFrame();
    for (int i = 0; i < frames.size(); ++i) {
        // Only the first nine windows get a digit: the third (i = 2) starts with "&3 ", the tenth
        // (i = 9) has no mnemonic.
        const QString mnemonic = i < 9 ? QStringLiteral("&%1 ").arg(i + 1) : QString();
        auto* item = m_pWindowMenu->addAction(mnemonic + menuTitle(frames.at(i)->windowTitle()));
        item->setCheckable(frames.at(i) == active); // a check mark on the active one only
        item->setChecked(frames.at(i) == active);
        item->setStatusTip(tr("Activate this window"));
        // The id encodes the position in GetFrames() at this moment, so it holds only until
        // windows open or close; rebuilding at each opening of the menu keeps it matched.
        const int id = cmd::ID_WINDOW_FIRST_CHILD + i;
        connect(item, &QAction::triggered, this, [this, id] { OnCommand(id); });
        m_windowList.append(item);
    }
}

// The recent files stand in the File menus in place of the placeholder.
void CMainFrame::updateRecentFiles() {
    const CRecentFileList& recent = m_pApp->GetRecentFileList();
    for (int i = 0; i < cmd::ID_FILE_MRU_COUNT; ++i) {
        QAction* action = GetAction(cmd::ID_FILE_MRU_FILE1 + i);
        if (i < recent.GetSize()) {
            action->setText(recent.GetMenuText(i));
            action->setVisible(true);
        } else {
            action->setText(cmd::tr(cmd::kRecentFilePlaceholder));
            action->setVisible(i == 0); // the greyed placeholder when the list is empty
        }
    }
    UpdateCommandUI(cmd::ID_FILE_MRU_FILE1);
}

// ---------------------------------------------------------------------------------------------
// Idle updates

void CMainFrame::OnIdle() {
    m_pHistoryDock->UpdateReplay(); // a lock or a Statistic run changes no history
    if (RunOwnsTrees()) return;
    for (QAction* action : m_wndToolBar->actions())
        if (action->data().isValid()) UpdateCommandUI(action->data().toInt());
    OnUpdatePanes();
    followViewSettings(); // a fitted window refits as it is resized
}

void CMainFrame::OnUpdatePanes() {
    if (RunOwnsTrees()) return; // the panes keep their last texts
    CChildFrame* frame = GetActiveFrame();
    const CKorvelTree* tree = frame ? frame->GetDocument()->m_pTree : nullptr;
    for (const PaneInfo& pane : kPanes) {
        QLabel* label = GetPane(pane.id);
        label->setEnabled(true);
        // The order pane names a form other than classic: "Degree 3", "B+ order 2".
        const char* format = pane.id == cmd::ID_INDICATOR_ORDER && tree
                                 ? forms::FormOf(tree->Form())->pane
                                 : pane.format;
        label->setText(cmd::tr(format).arg(platform::Figure(paneValue(pane.id, tree))));
    }
}

// Null for an id outside the command table. The toolbar, menu and recent-file code use the result
// unchecked, so every id they name must have a table entry.
QAction* CMainFrame::GetAction(int id) const {
    const auto found = m_actions.find(id);
    return found == m_actions.end() ? nullptr : found->second;
}

QLabel* CMainFrame::GetPane(int id) const {
    const auto found = m_panes.find(id);
    return found == m_panes.end() ? nullptr : found->second;
}
