// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// CKorvelApp: the application object. It owns everything that lives as long as the program: the
// engine's heap table (from construction to destruction), the per-user profile with the recent-
// file list, the document list, the main frame and the Statistic dialog.
//
// Start-up (InitInstance) runs in this order:
//   1. profile "BTree"/"Korvel", recent-file list of 4
//   2. a start with file names hands them to the instance running on its display (local socket)
//      and ends there; otherwise this instance answers the next starts, opening their files
//      from its event loop, one at a time and never while a modal dialog is open
//   3. document list with the template's strings (titles BTree1, BTree2, ...)
//   4. main frame, which accepts dropped files; Statistic dialog created hidden, its sliders'
//      ranges set
//   5. the command line: no file: a new document (its dialogs appear before the main window);
//      files: opened; --print / --print-to: printed unattended (no window, no dialog, the
//      reason on standard error; exit 0 printed, 1 not), then the program ends
//   6. main window shown
// ExitInstance stops answering later starts, stops a statistics run, destroys the Statistic
// dialog and stores the recent-file list and the main window's geometry and dock layout, which
// the next start's main frame takes back before it is shown.
//
// Commands of the application object: New, Open, Print Setup, the recent files, Exit, About,
// the Handbook, and those of the statistics benchmark (Statistic, the dialog's Close and the run
// toggle), which it passes to its StatisticRun.
#pragma once

#include "document/heap_table.h"
#include "platform/cmd_target.h"
#include "shell/recent_file_list.h"
#include "stats/statistic_dlg.h"

#include <zalt.h>

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>

class CCommandLineInfo;
class CDocManager;
class CDocument;
class InstanceChannel;
class CMainFrame;
class StatisticRun;
class QPrinter;
class QSettings;

class CKorvelApp : public QObject, public CCmdTarget {
    Q_OBJECT

public:
    struct Options {
        QString settingsFile; // empty: the per-user profile; otherwise an INI file (tests)
        QString instanceName; // socket of the running instance; empty: the per-user default
        bool singleInstance = true;
    };

    // Allocates the engine's heap table. One application object exists at a time.
    explicit CKorvelApp(Options options);
    CKorvelApp();
    // Frees the windows, then the documents, then the heap table.
    ~CKorvelApp() override;
    CKorvelApp(const CKorvelApp&) = delete;
    CKorvelApp& operator=(const CKorvelApp&) = delete;

    static CKorvelApp* Get(); // the application object, or null

    // Start-up with the command line's `arguments` (the program's name left out): 1 to run the
    // event loop, 0 to end at once with GetExitCode().
    int InitInstance(const QStringList& arguments);
    // Shut-down after the event loop; gives the program's exit code.
    int ExitInstance();
    int GetExitCode() const { return m_nExitCode; }

    CDocManager& GetDocManager() const { return *m_pDocManager; }
    CMainFrame* GetMainFrame() const { return m_pMainFrame.get(); }
    CStatisticDlg* GetStatisticDlg() const { return m_statDlg; }
    const CRecentFileList& GetRecentFileList() const { return m_recentFiles; }
    // The program's printer: Print Setup edits its settings and every view prints on it. Made
    // on first use, with the screen's resolution.
    QPrinter& GetPrinter();

    // Opens `path` as a document (or activates the window of an open one) and records it in the
    // recent-file list; null, with the message shown, when it cannot be read.
    CDocument* OpenDocumentFile(const QString& path);
    void AddToRecentFileList(const QString& path);

    // Ends a statistics run, waits for its worker and restores the trees (before a document or
    // the program closes). False when no run was on.
    bool StopStatisticRun();

    // The main frame is closing (true) or stays after all (false). Meanwhile files handed over
    // by later starts are not taken, since they would go with the program: those starts open
    // them themselves.
    void SetClosing(bool closing);

    bool OnCmdMsg(int id) override;
    bool OnUpdateCmdUI(CCmdUI& ui) override;

    tagStatus m_statPointers{}; // counters of the "Pointers" trees at a benchmark's start
    tagStatus m_statCursors{};  // the same for "Cursors" trees

signals:
    void recentFilesChanged();

private:
    static const CommandEntry<CKorvelApp> kCommands[]; // the application's own commands

    std::unique_ptr<QSettings> openProfile() const;
    void saveProfile() const;
    void createDocManager();
    void createStatisticDlg();
    // 0 when this start ends here (its files went to the running instance).
    bool startInstanceChannel(const CCommandLineInfo& info);
    bool processShellCommand(const CCommandLineInfo& info);
    bool printFile(const CCommandLineInfo& info);
    void openHandedFiles(const QStringList& files);
    void scheduleHandedFiles(int delayMs);
    void openQueuedFiles();
    void onDocumentAdded(CDocument* doc);
    void onFileNew();
    void onFileOpen();
    void onFilePrintSetup();
    void onOpenRecentFile(int index);
    void onAppAbout();

    HeapTableStorage m_heapTable; // first in, last out: every cursor tree goes before it
    Options m_options;
    CRecentFileList m_recentFiles;
    std::unique_ptr<CDocManager> m_pDocManager; // destroyed after the windows showing documents
    std::unique_ptr<QPrinter> m_pPrinter; // see GetPrinter; outlives the views that print on it
    std::unique_ptr<CMainFrame> m_pMainFrame;
    QPointer<CStatisticDlg> m_statDlg;        // a child of the main frame
    std::unique_ptr<StatisticRun> m_pStatRun; // the benchmark; goes before the documents
    std::unique_ptr<InstanceChannel> m_pInstance;
    QStringList m_handedFiles;     // handed over by later starts, not opened yet
    bool m_bOpeningHanded = false; // openQueuedFiles is opening them
    int m_nExitCode = 0;
};
