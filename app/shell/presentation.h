// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Presentation: View > Presentation (F11, and F11 again to leave), the main window in front of a
// class. It fills the screen with the active document's picture and the Steps panel alone: the
// menu bar, the toolbar, the status bar and every other dock are hidden, the document window is
// maximized and fitted to its room (keys of at least PresentedKeySide pixels where the tree
// allows, else as large as fit), and the panel's captions take a large face. Every key works as
// before (the accelerators do not need the menus); Esc stays Redraw.
//
// Leaving puts everything back as it was: the window's geometry and state, its docks and
// toolbar (their places and visibility), the bars, the document window's size and state, and the
// view's display settings and scroll position.
#pragma once

#include "view/display_settings.h"

#include <QByteArray>
#include <QPoint>
#include <QPointer>
#include <QRect>

class CChildFrame;
class CKorvelView;
class CMainFrame;

namespace playback {
class StepsPanel;
} // namespace playback

class Presentation {
public:
    static constexpr unsigned PresentedKeySide = 48; // pixels, where the tree allows

    Presentation(CMainFrame& frame, playback::StepsPanel& steps);

    bool IsOn() const { return on_; }
    void Toggle();

private:
    // What leaving puts back.
    struct Kept {
        QByteArray geometry;
        QByteArray state; // docks and toolbar
        Qt::WindowStates windowState;
        bool menuBar = true;
        bool statusBar = true;
        bool steps = false;
        QPointer<CChildFrame> child;
        Qt::WindowStates childState;
        QRect childGeometry;
        QPointer<CKorvelView> view;
        DisplaySettings settings;
        bool fitted = false;
        QPoint scroll;
    };

    void enter();
    void leave();
    void keep();
    void hideAllButPictureAndSteps();
    void enlargePicture();

    CMainFrame& frame_;
    playback::StepsPanel& steps_;
    bool on_ = false;
    Kept kept_;
};
