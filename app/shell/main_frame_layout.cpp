// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's size and place on the screen, and what it remembers of them between runs:
// its geometry and the layout of its toolbar and docks, kept in the profile beside the
// recent-file list (group "Main Window"; the recent files keep their own group and format).
#include "shell/main_frame.h"

#include "playback/steps_panel.h"

#include <QCursor>
#include <QDockWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <algorithm>

namespace {

const QString kGroup = QStringLiteral("Main Window");
const QString kGeometryKey = QStringLiteral("Geometry");
const QString kLayoutKey = QStringLiteral("Layout");
// Raised when the docks change so much that an older layout would misplace them: such a layout
// is then left unused.
constexpr int kLayoutVersion = 1;

// The docks that show themselves when they have something to show (a film; Predict mode's
// questions): each run starts with them hidden, whatever the last one left.
const char* const kContentDocks[] = {"predictPanel"};

QScreen* screenOfStart() {
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

QSize CMainFrame::InitialSize(const QSize& available) {
    const QSize wanted(std::max(available.width() * 2 / 3, kMinimumSize.width()),
                       std::max(available.height() * 2 / 3, kMinimumSize.height()));
    return wanted.boundedTo(available);
}

// Two thirds of the screen the program starts on, in its middle: room for the document windows
// beside the docks, and the status bar in sight even on a small or magnified screen.
void CMainFrame::placeOnScreen() {
    QScreen* screen = screenOfStart();
    if (!screen) {
        resize(kMinimumSize);
        return;
    }
    const QRect available = screen->availableGeometry();
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                    InitialSize(available.size()), available));
}

void CMainFrame::SaveLayout(QSettings& settings) const {
    settings.beginGroup(kGroup);
    settings.setValue(kGeometryKey, saveGeometry());
    settings.setValue(kLayoutKey, saveState(kLayoutVersion));
    settings.endGroup();
}

// Before the frame is first shown. Qt keeps a remembered place on the screens there are now.
void CMainFrame::RestoreLayout(QSettings& settings) {
    settings.beginGroup(kGroup);
    const QByteArray geometry = settings.value(kGeometryKey).toByteArray();
    const QByteArray layout = settings.value(kLayoutKey).toByteArray();
    settings.endGroup();
    if (!geometry.isEmpty()) restoreGeometry(geometry);
    if (layout.isEmpty() || !restoreState(layout, kLayoutVersion)) return;
    // The Steps panel keeps the height it was given, unless it was never shown.
    m_bStepsSized = m_pSteps->isVisibleTo(this);
    m_pSteps->hide();
    for (const char* name : kContentDocks)
        if (auto* dock = findChild<QDockWidget*>(QLatin1String(name))) dock->hide();
}
