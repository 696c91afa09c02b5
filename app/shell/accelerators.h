// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The accelerator table at work: a key filter on the application that turns the keys pressed in
// the main frame's windows into commands. Keys pressed in a dialog, a menu or a message box are
// left alone, as are keys that match no accelerator.
//
// Where the focus is decides who sees a key first. In a document window (and anywhere else in the
// frame outside the docks) the accelerators come before any widget, so that Tab, Enter, Esc and
// the arrows reach the tree whatever widget has the focus. Inside a dock (History, Steps,
// Minimap, Heap map, ...) the dock's own widgets keep their keys: the key goes to the focus
// widget first, and only a key that no widget of the dock took and that is a chord (Ctrl, Alt or
// Meta held) or a function key reaches its command. The tree's plain keys never act from a dock.
//
// Matching: the key code with exactly the modifiers of the table (the keypad flag aside; the
// keypad's own keys must come from the keypad); Enter is the main keyboard's Return and the
// keypad's Enter; the Properties key is the typed character \ whatever key produced it.
#pragma once

#include <QObject>
#include <functional>

class QKeyEvent;
class QMenu;
class QWidget;

namespace cmd {

// The command of the key `key` pressed with `modifiers`, producing `text`; 0 for none.
int MatchAccelerator(int key, Qt::KeyboardModifiers modifiers, const QString& text);

// Whether the key reaches its command from inside a dock (when no widget there took it): a chord
// or a function key, never one of the tree's plain keys.
bool IsWindowWideKey(int key, Qt::KeyboardModifiers modifiers);

// Takes from the actions of `menu` every shortcut that is a key of the table, so that the key goes
// through the command filter instead (a document window's system menu would close the window on
// Ctrl+W itself, even while a Statistic run owns the trees). Nothing for a null menu.
void LeaveAcceleratorsToTheTable(QMenu* menu);

class AcceleratorFilter : public QObject {
public:
    // Keys pressed in `window`, its children and its floating docks (not in other top-level
    // windows) are offered to
    // `dispatch` as command ids. The filter is installed on the application while it lives.
    AcceleratorFilter(QWidget* window, std::function<void(int)> dispatch);
    ~AcceleratorFilter() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isForWindow(const QWidget* widget) const;
    // Whether the accelerators take `key` as it arrives at `widget`.
    bool takes(const QWidget* widget, const QKeyEvent& key) const;

    QWidget* m_pWindow;
    std::function<void(int)> m_fnDispatch;
};

} // namespace cmd
