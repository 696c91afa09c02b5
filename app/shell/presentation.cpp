// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/presentation.h"

#include "playback/steps_panel.h"
#include "shell/child_frame.h"
#include "shell/main_frame.h"
#include "view/korvel_view.h"

#include <QDockWidget>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>

Presentation::Presentation(CMainFrame& frame, playback::StepsPanel& steps)
    : frame_(frame), steps_(steps) {}

void Presentation::Toggle() {
    if (on_)
        leave();
    else
        enter();
}

void Presentation::enter() {
    keep();
    on_ = true;
    hideAllButPictureAndSteps();
    steps_.show();
    steps_.raise();
    steps_.SetPresenting(true);
    frame_.showFullScreen();
    // Without a window manager to honour the state the window takes the screen itself.
    if (QScreen* screen = frame_.screen()) frame_.setGeometry(screen->geometry());
    if (kept_.child) kept_.child->showMaximized();
    // The film and its words take half the height: the class watches both.
    if (!steps_.isFloating()) frame_.resizeDocks({&steps_}, {frame_.height() / 2}, Qt::Vertical);
    enlargePicture();
}

void Presentation::keep() {
    kept_ = Kept{};
    kept_.geometry = frame_.saveGeometry();
    kept_.state = frame_.saveState();
    kept_.windowState = frame_.windowState();
    kept_.menuBar = frame_.menuBar()->isVisibleTo(&frame_);
    kept_.statusBar = frame_.statusBar()->isVisibleTo(&frame_);
    kept_.steps = steps_.isVisibleTo(&frame_);
    kept_.child = frame_.GetActiveFrame();
    if (!kept_.child) return;
    kept_.childState = kept_.child->windowState();
    kept_.childGeometry = kept_.child->geometry();
    kept_.view = kept_.child->GetActiveView();
    kept_.settings = kept_.view->Settings();
    kept_.fitted = kept_.view->IsFitted();
    kept_.scroll = kept_.view->GetScrollPosition();
}

void Presentation::hideAllButPictureAndSteps() {
    for (QDockWidget* dock : frame_.findChildren<QDockWidget*>())
        if (dock != &steps_ && dock->parentWidget() == &frame_) dock->hide();
    for (QToolBar* bar : frame_.findChildren<QToolBar*>())
        if (bar->parentWidget() == &frame_) bar->hide();
    frame_.menuBar()->hide();
    frame_.statusBar()->hide();
}

// Fit to Window in the room the full screen gives (it follows the window as it grows): the
// largest keys with which the tree fits, up to Fit to Window's own limit, so at least
// PresentedKeySide wherever the tree fits with those.
void Presentation::enlargePicture() {
    if (kept_.view) kept_.view->OnFitToWindow();
}

void Presentation::leave() {
    on_ = false;
    steps_.SetPresenting(false);
    frame_.setWindowState(kept_.windowState);
    frame_.restoreGeometry(kept_.geometry);
    frame_.restoreState(kept_.state);
    frame_.menuBar()->setVisible(kept_.menuBar);
    frame_.statusBar()->setVisible(kept_.statusBar);
    steps_.setVisible(kept_.steps);
    if (kept_.child) {
        kept_.child->setWindowState(kept_.childState);
        if (!(kept_.childState & Qt::WindowMaximized))
            kept_.child->setGeometry(kept_.childGeometry);
    }
    if (kept_.view) {
        kept_.view->RestoreDisplay(kept_.settings, kept_.fitted);
        kept_.view->ScrollToPosition(kept_.scroll);
    }
}
