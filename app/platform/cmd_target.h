// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Numbered commands of our layer. Every menu item, accelerator and toolbar button is one command
// id; the main frame filters each command and then offers it along the route
//   active view -> its document -> child frame -> main frame -> application
// to each object that is a CCmdTarget, until one handles it. Update handlers run the same route
// when a menu is shown and on an idle timer for the toolbar and the status panes.
//
// Each target declares its commands once, as a table of CommandEntry (id, handler, update); its
// OnCmdMsg and OnUpdateCmdUI look the id up there (RunCommand, UpdateCommand) before passing it
// on (the recent files and the window list are ranges, tested beside the table).
#pragma once

#include <QString>
#include <span>

// What an update handler may change of one command's user-interface items.
class CCmdUI {
public:
    explicit CCmdUI(int id) : m_nID(id) {}

    void Enable(bool on = true) { m_bEnabled = on; m_bEnableSet = true; }
    void SetCheck(bool on = true) { m_bChecked = on; m_bCheckSet = true; }
    void SetText(const QString& text) { m_strText = text; m_bTextSet = true; }

    int m_nID;
    bool m_bEnabled = true;
    bool m_bEnableSet = false;
    bool m_bChecked = false;
    bool m_bCheckSet = false;
    QString m_strText;
    bool m_bTextSet = false;
};

// One command of a target of type T: what it does and what its items show. The functions are
// usually captureless lambdas written in T's scope, so they may use T's private members. A null
// update leaves the items enabled.
template <class T> struct CommandEntry {
    int id;
    void (*handler)(T& target);
    void (*update)(T& target, CCmdUI& ui) = nullptr;
};

// Runs command `id` when `table` has it: true, and the target may be gone (Close). False when the
// table does not have it.
template <class T> bool RunCommand(T& target, std::span<const CommandEntry<T>> table, int id) {
    for (const CommandEntry<T>& entry : table)
        if (entry.id == id) {
            entry.handler(target);
            return true;
        }
    return false;
}

// Updates the items of `ui`'s command when `table` has it: true. False when it does not.
template <class T>
bool UpdateCommand(T& target, std::span<const CommandEntry<T>> table, CCmdUI& ui) {
    for (const CommandEntry<T>& entry : table)
        if (entry.id == ui.m_nID) {
            if (entry.update)
                entry.update(target, ui);
            else
                ui.Enable(true);
            return true;
        }
    return false;
}

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;

    // Handles command `id`; false passes it on along the route.
    virtual bool OnCmdMsg(int id) { (void)id; return false; }
    // Updates the items of command `id`; false passes it on. A command that no target on the
    // route handles is shown disabled.
    virtual bool OnUpdateCmdUI(CCmdUI& ui) { (void)ui; return false; }
};
