// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/pane_focus.h"

#include <QApplication>
#include <QDockWidget>
#include <QMainWindow>
#include <algorithm>

namespace shell {

namespace {

bool focusable(const QWidget* widget) {
    return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus);
}

// The widget of `dock` that gets the focus when the dock becomes the focus pane; null for none.
QWidget* focusTarget(QDockWidget* dock) {
    QWidget* last = dock->focusWidget(); // the one that had it before
    if (last && dock->isAncestorOf(last) && focusable(last)) return last;
    // The first in the Tab order. The chain is the whole window's and circular.
    for (QWidget* w = dock->nextInFocusChain(); w && w != dock; w = w->nextInFocusChain())
        if (dock->isAncestorOf(w) && focusable(w)) return w;
    return nullptr;
}

// The index in `panes` of the pane holding `focus`; -1 for none.
int paneOf(const QList<QWidget*>& panes, const QWidget* focus) {
    for (int i = 0; focus && i < panes.size(); ++i)
        if (panes.at(i) == focus || panes.at(i)->isAncestorOf(focus)) return i;
    return -1;
}

void focusPane(QWidget* pane) {
    auto* dock = qobject_cast<QDockWidget*>(pane);
    if (!dock) {
        pane->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    dock->raise(); // the front tab of a group of docks
    if (dock->isFloating()) dock->activateWindow();
    if (QWidget* target = focusTarget(dock)) target->setFocus(Qt::ShortcutFocusReason);
}

} // namespace

// The frame's children change their order whenever one is raised (as a dock given the focus
// is): the docks go round in the order they stand on the screen instead, which stays.
QList<QWidget*> Panes(const QMainWindow& frame, QWidget* document) {
    QList<QDockWidget*> docks;
    for (QDockWidget* dock : frame.findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly))
        if (dock->isVisible() && focusTarget(dock)) docks.append(dock);
    std::stable_sort(docks.begin(), docks.end(), [](const QDockWidget* a, const QDockWidget* b) {
        const QPoint pa = a->mapToGlobal(QPoint(0, 0));
        const QPoint pb = b->mapToGlobal(QPoint(0, 0));
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    QList<QWidget*> panes;
    if (document) panes.append(document);
    for (QDockWidget* dock : docks)
        panes.append(dock);
    return panes;
}

bool MovePaneFocus(const QMainWindow& frame, QWidget* document, int step) {
    const QList<QWidget*> panes = Panes(frame, document);
    if (panes.isEmpty()) return false;
    const int n = int(panes.size());
    const int current = paneOf(panes, QApplication::focusWidget());
    const int next = current < 0 ? (step > 0 ? 0 : n - 1) : ((current + step) % n + n) % n;
    focusPane(panes.at(next));
    return true;
}

} // namespace shell
