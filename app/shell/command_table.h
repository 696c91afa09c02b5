// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The command table: one row per command with its menu text, accelerator key, toolbar place,
// status-bar prompt, tooltip and icon. The main frame builds every QAction, menu item, toolbar
// button and accelerator from it; nothing else names these texts. The texts are English, the
// catalogue's source strings; `tr` gives them in the user's language.
//
// Menu texts carry the accelerator's name after a tab ("&New\tCtrl+N"), which the menus show
// right-aligned. Accelerators are matched by the main frame's key filter (accelerators.h), not
// by QAction shortcuts, so that Tab, Enter, Esc and the arrows reach their commands whatever
// widget of a document window has the focus.
#pragma once

#include <QKeySequence>
#include <QString>
#include <Qt>
#include <span>
#include <vector>

namespace cmd {

// One accelerator key. `key` is matched with exactly `modifiers`; `keypad` requires the key of the
// numeric keypad. A non-null `character` is matched as the typed character instead, whatever key
// and modifiers produce it.
struct AccelKey {
    int key = 0;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    bool keypad = false;
    char character = 0;

    bool IsNone() const { return key == 0 && character == 0; }
};

struct CommandInfo {
    int id;
    const char* menuText; // nullptr: the command has no menu item of its own
    AccelKey accel;       // IsNone(): no accelerator
    int toolbarPlace;     // 0: no button; otherwise group * 10 + position (11 is the first)
    const char* prompt;   // status-bar prompt; nullptr: none
    const char* tooltip;  // toolbar tooltip; nullptr: none
    const char* icon;     // icon-theme name (shell/theme_icon.h); nullptr: no picture
    bool checkable = false;
    AccelKey secondKey = {}; // IsNone(): none; otherwise a second key of the command, named in the
                          // toolbar tooltip (the menu text names the first)
};

// A menu text as words for a screen reader and a button's text: without the mnemonic's &, the
// key after the tab and a closing ellipsis ("&Open...\tCtrl+O" gives "Open").
QString PlainName(const QString& menuText);

// Every command, in the order of the table.
std::span<const CommandInfo> Commands();

// Toolbar buttons left to right; 0 stands for a separator between groups.
std::vector<int> ToolbarLayout();

// Menu resources. An item is a command id, a separator, a popup, or one of the two places the
// platform fills in: the recent-file list and the list of open windows.
struct MenuItem {
    enum Kind { Command, Separator, Popup, RecentFiles, WindowList };
    Kind kind = Command;
    int id = 0;
    const char* text = nullptr; // popup title
    std::vector<MenuItem> items;
};

// Menu 228 (no document open): File, View, Exercise, Help.
std::vector<MenuItem> MainMenu();
// Menu 229 (a document is active): File, Edit, View, Btree, Draw, Playback, Window, Exercise,
// Help.
std::vector<MenuItem> DocumentMenu();

// Text shown for the recent-file placeholder while the list is empty.
inline constexpr const char* kRecentFilePlaceholder = QT_TRANSLATE_NOOP("cmd", "Recent File");

// A text of these tables (marked for the catalogue in context "cmd") in the user's language.
QString tr(const char* text);

} // namespace cmd
