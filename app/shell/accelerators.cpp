// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/accelerators.h"

#include "shell/command_table.h"

#include <QApplication>
#include <QDockWidget>
#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

namespace cmd {

namespace {

constexpr Qt::KeyboardModifiers kChordModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

bool sameKey(int wanted, int pressed) {
    if (wanted == Qt::Key_Return) return pressed == Qt::Key_Return || pressed == Qt::Key_Enter;
    return wanted == pressed;
}

bool matches(const AccelKey& accel, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    // A character entry compares the typed text alone, so key code and modifiers do not matter.
    if (accel.character != 0) return text == QChar(QLatin1Char(accel.character));
    if (accel.key == 0 || !sameKey(accel.key, key)) return false;
    // Masking drops the keypad flag: Ctrl with keypad + still equals plain Ctrl here, and the next
    // line tests the keypad separately.
    if ((modifiers & kChordModifiers) != accel.modifiers) return false;
    return !accel.keypad || modifiers.testFlag(Qt::KeypadModifier);
}

// The dock `widget` is in, or is; null outside the docks.
const QDockWidget* dockOf(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        if (auto* dock = qobject_cast<const QDockWidget*>(widget)) return dock;
    return nullptr;
}

} // namespace

bool IsWindowWideKey(int key, Qt::KeyboardModifiers modifiers) {
    constexpr Qt::KeyboardModifiers chord =
        Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return (modifiers & chord) != 0 || (key >= Qt::Key_F1 && key <= Qt::Key_F35);
}

// Table order decides: the first command whose main or second key matches wins.
int MatchAccelerator(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    for (const CommandInfo& info : Commands())
        if (matches(info.accel, key, modifiers, text) ||
            matches(info.secondKey, key, modifiers, text))
            return info.id;
    return 0;
}

void LeaveAcceleratorsToTheTable(QMenu* menu) {
    if (!menu) return;
    for (QAction* action : menu->actions()) {
        QList<QKeySequence> kept;
        for (const QKeySequence& sequence : action->shortcuts()) {
            const QKeyCombination key = sequence[0];
            if (sequence.count() != 1 ||
                MatchAccelerator(key.key(), key.keyboardModifiers(), QString()) == 0)
                kept.append(sequence);
        }
        action->setShortcuts(kept);
    }
}

AcceleratorFilter::AcceleratorFilter(QWidget* window, std::function<void(int)> dispatch)
    : QObject(window), m_pWindow(window), m_fnDispatch(std::move(dispatch)) {
    qApp->installEventFilter(this);
}

AcceleratorFilter::~AcceleratorFilter() {
    qApp->removeEventFilter(this);
}

bool AcceleratorFilter::isForWindow(const QWidget* widget) const {
    // A floating dock is a window of its own, still the frame's child.
    const QWidget* window = widget->window();
    const bool floatingDock = qobject_cast<const QDockWidget*>(window) &&
                              window->parentWidget() == m_pWindow;
    if (window != m_pWindow && !floatingDock) return false;
    // A modal dialog or an open menu has the keyboard, even when the event still goes here.
    return !QApplication::activeModalWidget() && !QApplication::activePopupWidget();
}

// A key travels from the focus widget up through its parents until one takes it; the filter sees
// each step. Outside the docks it takes the key at the first step. Inside a dock it waits for the
// key to arrive at the dock itself, which happens only when none of the dock's widgets took it,
// and lets it go on from there untaken: past the dock the key is still the dock's.
bool AcceleratorFilter::takes(const QWidget* widget, const QKeyEvent& key) const {
    const QWidget* focus = QApplication::focusWidget();
    const bool fromFocus = focus && (focus == widget || widget->isAncestorOf(focus));
    const QDockWidget* dock = dockOf(fromFocus ? focus : widget);
    if (!dock) return true;
    return widget == dock && IsWindowWideKey(key.key(), key.modifiers());
}

bool AcceleratorFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    auto* key = static_cast<QKeyEvent*>(event);
    if (!widget || !isForWindow(widget) || !takes(widget, *key)) return false;
    const int id = MatchAccelerator(key->key(), key->modifiers(), key->text());
    if (id == 0) return false;
    key->accept();
    m_fnDispatch(id);
    return true;
}

} // namespace cmd
