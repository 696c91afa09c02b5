// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Next Pane and Previous Pane (F6, Shift+F6): the focus moves round the main frame's panes, which
// are the active document window's view and each dock that is shown, the document first and the
// docks as they stand on the screen, top to bottom, left to right (floating ones too, by their
// place). A dock gets the focus back on the widget that had it
// last, else on its first widget that takes the focus by Tab; a dock with no such widget is passed
// over. Cycling the document windows themselves is Ctrl+F6's (the MDI area's).
#pragma once

#include <QList>

class QMainWindow;
class QWidget;

namespace shell {

// The panes of `frame` in cycle order: `document` (the active view; null when none is open), then
// the dock widgets shown that have something to focus.
QList<QWidget*> Panes(const QMainWindow& frame, QWidget* document);

// Moves the focus `step` panes (1 forward, -1 back) on from the pane that has it; from outside
// every pane, forward goes to the first and back to the last. False when there is no pane.
bool MovePaneFocus(const QMainWindow& frame, QWidget* document, int step);

} // namespace shell
