// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell_fixture.h"

#include "nodes/key_text.h"
#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "nodes/nod.h"
#include "shell/child_frame.h"
#include "shell/main_frame.h"
#include "platform/run_flags.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMenu>
#include <QTest>

namespace shell_test {

// Builds and tears down a whole application inside each test. The fixture's constructor wraps the
// modal hook and clears the global run flags, WriteTree makes input files with the document code,
// and Start passes arguments to the object that App() creates on demand. Frame() and the window
// getters reach through that object, so they come after it. A recording application stores command
// ids and reports them handled, without calling its base class.
bool RecordingApp::OnCmdMsg(int id) {
    if (!m_bRecording) return CKorvelApp::OnCmdMsg(id);
    m_received.push_back(id);
    return true;
}

bool RecordingApp::OnUpdateCmdUI(CCmdUI& ui) {
    return m_bRecording || CKorvelApp::OnUpdateCmdUI(ui);
}

ShellTest::ShellTest() {
    // Members are built before this body, so the hook copied here is the one in place after
    // m_seam. The lambda keeps the copy and passes other dialogs on to it.
    auto scripted = platform::Hooks().runModal;
    platform::Hooks().runModal = [this, scripted](QDialog& dlg) {
        // The dialog by its title in the language of the test (English, or German in i18n_tests).
        const QString title =
            QCoreApplication::translate("DisplayFeaturesWindow", "Display features");
        if (dlg.windowTitle() != title) return scripted(dlg);
        ++m_nDisplayDialogs;
        return platform::IDCANCEL;
    };
    g_bWorkerActive = 0;
    g_bRunRequested = 0;
    g_pCopySource = nullptr;
}

ShellTest::~ShellTest() {
    g_bWorkerActive = 0;
    g_bRunRequested = 0;
    if (m_pApp) m_pApp->ExitInstance();
    m_pApp.reset(); // windows, then documents (modified ones without asking), then the heap table
    g_pCopySource = nullptr;
}

CKorvelApp::Options ShellTest::AppOptions() const {
    CKorvelApp::Options options;
    options.settingsFile = m_dir.filePath(QStringLiteral("profile.ini"));
    options.singleInstance = false;
    return options;
}

RecordingApp& ShellTest::App() {
    // An object already in m_pApp is kept, so a test that needs other options sets m_pApp before
    // its first call.
    if (!m_pApp) m_pApp = std::make_unique<RecordingApp>(AppOptions());
    return *m_pApp;
}

int ShellTest::Start(const QStringList& arguments) {
    return App().InitInstance(arguments);
}

CMainFrame& ShellTest::Frame() {
    return *App().GetMainFrame();
}

QString ShellTest::WriteTree(const QString& name, int nodType, const QStringList& keys,
                             unsigned order, int form) {
    CKorvelDoc doc;
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(doc.NewTree(order, 1, nodType, form));
    for (const QString& text : keys) {
        QString error;
        std::unique_ptr<CNod> key = nodes::ParseKey(nodType, text, &error);
        EXPECT_TRUE(key) << error.toStdString();
        // The tree owns a key only once Insert accepts it; a refused key is freed by the
        // unique_ptr.
        if (key && doc.m_pTree->Insert(key.get())) key.release();
    }
    const QString path = m_dir.filePath(name);
    EXPECT_TRUE(doc.OnSaveDocument(path));
    return path;
}

void ShellTest::ShowActive() {
    Frame().show();
    Frame().activateWindow();
    // A failure here leaves only this function; the calling test runs on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
}

QList<CChildFrame*> ShellTest::Frames() {
    return Frame().GetFrames();
}

CChildFrame* ShellTest::ActiveFrame() {
    return Frame().GetActiveFrame();
}

QStringList MenuTexts(const QList<QAction*>& actions) {
    QStringList texts;
    for (QAction* action : actions) {
        if (!action->isVisible()) continue;
        if (action->isSeparator())
            texts.append(QStringLiteral("-"));
        else if (action->menu())
            texts.append(action->text() + QLatin1Char('>'));
        else
            texts.append(action->text());
    }
    return texts;
}

} // namespace shell_test
