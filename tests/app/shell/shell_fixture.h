// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Shared fixture of the shell tests: an application object started in a temporary profile,
// without the single-instance socket, its modal runs answered by a scripted seam; tree files
// written by the document code. The "Display features" dialog that every new view opens is
// answered with Cancel and counted, outside the script.
#pragma once

#include "scripted_seam.h"
#include "shell/korvel_app.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

class CChildFrame;
class CMainFrame;
class QAction;

namespace shell_test {

// The application object with a switch that turns it into a recording target: then it takes
// every command that reaches it (and enables every command) without carrying any out.
class RecordingApp : public CKorvelApp {
public:
    using CKorvelApp::CKorvelApp;

    bool OnCmdMsg(int id) override;
    bool OnUpdateCmdUI(CCmdUI& ui) override;

    bool m_bRecording = false;
    std::vector<int> m_received;
};

class ShellTest : public ::testing::Test {
protected:
    ShellTest();
    ~ShellTest() override;

    CKorvelApp::Options AppOptions() const;
    // InitInstance with `arguments`; the application object is made on first use.
    int Start(const QStringList& arguments);
    RecordingApp& App();
    CMainFrame& Frame();

    // A .btr file in the temporary folder: a pointer tree of `order` holding `keys` (key text of
    // korvel-cli: decimal integers, #RRGGBB colours), of FormZALT `form`.
    QString WriteTree(const QString& name, int nodType, const QStringList& keys, unsigned order = 1,
                      int form = 0);
    // Shows the main frame and waits until it is the active window, so keys reach it.
    void ShowActive();
    // Documents' windows, in creation order.
    QList<CChildFrame*> Frames();
    CChildFrame* ActiveFrame();

    testing_seam::ScriptedSeam m_seam;
    int m_nDisplayDialogs = 0; // "Display features" runs of new views, answered Cancel
    QTemporaryDir m_dir;
    std::unique_ptr<RecordingApp> m_pApp;
};

// The visible texts of a menu's items, "-" for a separator, "Walk>" for a popup.
QStringList MenuTexts(const QList<QAction*>& actions);

} // namespace shell_test
