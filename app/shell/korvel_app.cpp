// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/korvel_app.h"

#include "command_ids.h"
#include "document/korvel_doc.h"
#include "experiment/window/experiment_window.h"
#include "lesson/window/lessons.h"
#include "platform/doc_manager.h"
#include "platform/file_io.h"
#include "platform/run_flags.h"
#include "platform/seam.h"
#include "shell/about_dlg.h"
#include "shell/child_frame.h"
#include "shell/command_line.h"
#include "shell/handbook_window.h"
#include "shell/instance_channel.h"
#include "shell/main_frame.h"
#include "shell/tree_type_choice.h"
#include "shell/unattended_print.h"
#include "stats/statistic_dlg.h"
#include "stats/statistic_run.h"
#include "view/korvel_view.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMdiArea>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTimer>

#include <cstdio>

// The icons live in korvel_app, a static library: their registration must be pulled in by name.
static void initIcons() {
    Q_INIT_RESOURCE(korvel_icons);
}

namespace {

CKorvelApp* g_pApp = nullptr;

constexpr int kRetryMs = 500; // handed files wait this long for a benchmark run to end

// The document template of resource 229: "\nBTree\nBTree\nBTree Files (*.btr)\n.btr\n
// Korvel.Document\nBTree". The shell's file type is registered by the installed desktop entry.
CDocTemplate documentTemplate() {
    CDocTemplate docTemplate;
    docTemplate.m_pDocClass = &CKorvelDoc::classCKorvelDoc;
    docTemplate.m_strBaseName = QStringLiteral("BTree");
    docTemplate.m_strFilterName = QCoreApplication::translate("CKorvelApp", "BTree Files (*.btr)");
    docTemplate.m_strExtension = QStringLiteral(".btr");
    return docTemplate;
}

void reportStartError(const QString& message) {
    platform::MessageBox(message, platform::AppTitle(),
                         platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

} // namespace

CKorvelApp::CKorvelApp(Options options) : m_options(std::move(options)) {
    initIcons();
    g_pApp = this;
}

CKorvelApp::CKorvelApp() : CKorvelApp(Options{}) {}

CKorvelApp::~CKorvelApp() {
    m_pStatRun.reset(); // stops a run while the documents and the dialog are still there
    delete m_statDlg;
    if (g_pApp == this) g_pApp = nullptr;
}

CKorvelApp* CKorvelApp::Get() {
    return g_pApp;
}

std::unique_ptr<QSettings> CKorvelApp::openProfile() const {
    if (!m_options.settingsFile.isEmpty())
        return std::make_unique<QSettings>(m_options.settingsFile, QSettings::IniFormat);
    return std::make_unique<QSettings>(QStringLiteral("BTree"), QStringLiteral("Korvel"));
}

// ---------------------------------------------------------------------------------------------
// Start-up and shut-down

int CKorvelApp::InitInstance(const QStringList& arguments) {
    // Dialogs and controls have their three-dimensional look from the style already.
    QCoreApplication::setOrganizationName(QStringLiteral("BTree"));
    QCoreApplication::setApplicationName(QStringLiteral("Korvel"));
    // The desktop matches windows to the installed entry (Wayland app id, start-up notice).
    QGuiApplication::setDesktopFileName(QStringLiteral("korvel"));
    m_recentFiles.ReadList(*openProfile());
    shell::RestoreTreeTypeChoice(*openProfile());

    const CCommandLineInfo info = CCommandLineInfo::Parse(arguments);
    if (const std::optional<int> answered = info.AnswerAtOnce()) {
        m_nExitCode = *answered;
        return 0;
    }
    if (info.m_nShellCommand == CCommandLineInfo::Invalid) {
        reportStartError(info.m_strError + QStringLiteral("\n\n") + CCommandLineInfo::Usage());
        m_nExitCode = 2;
        return 0;
    }
    if (!startInstanceChannel(info)) return 0;

    createDocManager();
    m_pMainFrame = std::make_unique<CMainFrame>(this);
    m_pMainFrame->RestoreLayout(*openProfile()); // before the first document's window
    createStatisticDlg();

    if (!processShellCommand(info)) return 0;
    m_pMainFrame->show();
    m_pMainFrame->OnIdle(); // the toolbar and the panes as they are, at once
    return 1;
}

void CKorvelApp::createDocManager() {
    m_pDocManager = std::make_unique<CDocManager>(documentTemplate());
    connect(m_pDocManager.get(), &CDocManager::documentAdded, this, &CKorvelApp::onDocumentAdded);
}

void CKorvelApp::createStatisticDlg() {
    m_statDlg = new CStatisticDlg(this, m_pMainFrame.get());
    // Set without redrawing: both thumbs rest on 1.
    m_statDlg->SmallSlider()->setRange(1, 9);
    m_statDlg->BigSlider()->setRange(1, 5);
    m_statDlg->SmallSlider()->setValue(1);
    m_statDlg->BigSlider()->setValue(1);
    m_pStatRun =
        std::make_unique<StatisticRun>(*m_pDocManager, *m_statDlg, m_statPointers, m_statCursors);
}

bool CKorvelApp::StopStatisticRun() {
    return m_pStatRun && m_pStatRun->StopAndWait();
}

bool CKorvelApp::startInstanceChannel(const CCommandLineInfo& info) {
    if (!m_options.singleInstance || info.m_nShellCommand == CCommandLineInfo::FilePrint ||
        info.m_nShellCommand == CCommandLineInfo::FilePrintTo)
        return true;
    m_pInstance = std::make_unique<InstanceChannel>(m_options.instanceName);
    if (!m_pInstance->IsAvailable()) {
        std::fputs("korvel: no private runtime folder: files of later starts open there\n", stderr);
        m_pInstance.reset();
        return true;
    }
    if (info.m_nShellCommand == CCommandLineInfo::FileOpen && m_pInstance->HandOff(info.m_files)) {
        m_pInstance.reset();
        m_nExitCode = 0;
        return false;
    }
    if (!m_pInstance->Listen()) {
        m_pInstance.reset(); // another instance answers: this one runs on its own
        return true;
    }
    connect(m_pInstance.get(), &InstanceChannel::filesReceived, this, &CKorvelApp::openHandedFiles);
    return true;
}

bool CKorvelApp::processShellCommand(const CCommandLineInfo& info) {
    switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        // The new-tree dialogs appear before the main window; cancelling them leaves it empty.
        onFileNew();
        return true;
    case CCommandLineInfo::FileOpen:
        for (const QString& file : info.m_files) {
            if (OpenDocumentFile(file)) continue;
            m_nExitCode = 1; // the document has said why
            return false;
        }
        return true;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
        m_nExitCode = printFile(info) ? 0 : 1;
        return false; // printed: the program ends
    case CCommandLineInfo::ShowHelp:
    case CCommandLineInfo::ShowVersion:
    case CCommandLineInfo::Invalid:
        break; // answered before
    }
    return false;
}

// Unattended, as the shell's print verbs expect: no window, no dialog; the reason a file was not
// printed goes to standard error.
bool CKorvelApp::printFile(const CCommandLineInfo& info) {
    QPrinter printer(QPrinter::ScreenResolution);
    QString reason;
    bool printed = false;
    if (info.m_nShellCommand == CCommandLineInfo::FilePrintTo &&
        !QPrinterInfo::availablePrinterNames().contains(info.m_strPrinter)) {
        reason = tr("There is no printer named %1.").arg(info.m_strPrinter);
    } else if (info.m_nShellCommand == CCommandLineInfo::FilePrint &&
               QPrinterInfo::defaultPrinter().isNull()) {
        reason = tr("There is no default printer.");
    } else {
        if (info.m_nShellCommand == CCommandLineInfo::FilePrintTo)
            printer.setPrinterName(info.m_strPrinter);
        printed = PrintUnattended(info.m_files.constFirst(), printer, &reason);
    }
    if (!printed) std::fputs(("korvel: " + reason + u'\n').toLocal8Bit().constData(), stderr);
    return printed;
}

int CKorvelApp::ExitInstance() {
    m_pInstance.reset(); // a later start finds no channel and runs on its own
    for (const QString& file : std::as_const(m_handedFiles)) {
        const QByteArray line = "korvel: handed-over file not opened, the program was closing: " +
                                platform::EncodeFileName(file) + '\n';
        std::fputs(line.constData(), stderr);
    }
    StopStatisticRun();
    delete m_statDlg;
    if (m_pDocManager) // a start that ended early keeps what the last run left
        saveProfile();
    return m_nExitCode;
}

// What the next start takes back: the recent files, the tree type chosen last, the main
// window's place and layout.
void CKorvelApp::saveProfile() const {
    const std::unique_ptr<QSettings> profile = openProfile();
    m_recentFiles.WriteList(*profile);
    shell::SaveTreeTypeChoice(*profile);
    if (m_pMainFrame) m_pMainFrame->SaveLayout(*profile);
}

// ---------------------------------------------------------------------------------------------
// Documents

CDocument* CKorvelApp::OpenDocumentFile(const QString& path) {
    // A lesson opens its starting tree in a new window each time, and plays.
    if (lesson::Lessons::IsLessonFile(path)) return m_pMainFrame->GetLessons()->Open(path);
    if (CDocument* open = m_pDocManager->FindDocument(path)) {
        AddToRecentFileList(open->GetPathName());
        for (CChildFrame* frame : m_pMainFrame->GetFrames())
            if (frame->GetDocument() == open) {
                m_pMainFrame->GetMdiArea()->setActiveSubWindow(frame);
                break;
            }
        return open;
    }
    return m_pDocManager->OpenDocumentFile(path);
}

// Every document with a file enters the recent-file list, and so does every file it is saved to.
void CKorvelApp::onDocumentAdded(CDocument* doc) {
    if (!doc->GetPathName().isEmpty()) AddToRecentFileList(doc->GetPathName());
    connect(doc, &CDocument::pathNameChanged, this, &CKorvelApp::AddToRecentFileList);
}

void CKorvelApp::AddToRecentFileList(const QString& path) {
    if (path.isEmpty()) return;
    m_recentFiles.Add(path);
    m_recentFiles.WriteList(*openProfile());
    emit recentFilesChanged();
}

void CKorvelApp::SetClosing(bool closing) {
    if (m_pInstance) m_pInstance->SetTakingFiles(!closing);
}

// Files of a second start join the queue of handed-over files.
void CKorvelApp::openHandedFiles(const QStringList& files) {
    m_handedFiles += files;
    scheduleHandedFiles(0);
}

void CKorvelApp::scheduleHandedFiles(int delayMs) {
    QTimer::singleShot(delayMs, this, &CKorvelApp::openQueuedFiles);
}

// Opens the queued files one by one. They wait while a modal dialog or message box is open
// (its event loop runs under whatever opened it, which may be walking the document list) and
// while a benchmark run owns the trees; the message of a file that cannot be opened is itself
// modal, so the files handed over meanwhile wait for it to close: boxes never nest.
void CKorvelApp::openQueuedFiles() {
    if (m_handedFiles.isEmpty() || m_bOpeningHanded) return;
    if (RunOwnsTrees() || platform::ModalDepth() > 0 || QApplication::activeModalWidget()) {
        scheduleHandedFiles(kRetryMs);
        return;
    }
    m_bOpeningHanded = true;
    while (!m_handedFiles.isEmpty())
        OpenDocumentFile(m_handedFiles.takeFirst());
    m_bOpeningHanded = false;
    m_pMainFrame->showNormal();
    m_pMainFrame->raise();
    m_pMainFrame->activateWindow();
    if (!m_handedFiles.isEmpty()) scheduleHandedFiles(kRetryMs);
}

// ---------------------------------------------------------------------------------------------
// Commands

const CommandEntry<CKorvelApp> CKorvelApp::kCommands[] = {
    {cmd::ID_FILE_NEW, [](CKorvelApp& a) { a.onFileNew(); }},
    {cmd::ID_FILE_OPEN, [](CKorvelApp& a) { a.onFileOpen(); }},
    {cmd::ID_FILE_PRINT_SETUP, [](CKorvelApp& a) { a.onFilePrintSetup(); }},
    {cmd::ID_APP_EXIT, [](CKorvelApp& a) { a.m_pMainFrame->close(); }},
    {cmd::ID_APP_ABOUT, [](CKorvelApp& a) { a.onAppAbout(); }},
    {cmd::ID_HELP_HANDBOOK, [](CKorvelApp& a) { HandbookWindow::Show(a.m_pMainFrame.get()); }},
    {cmd::ID_BTREE_EXPERIMENT,
     [](CKorvelApp& a) { experiment::ExperimentWindow::Show(a.m_pMainFrame.get()); }},
};

// The recent files and the table, then the benchmark run's commands (Statistic, its dialog's
// Close and Run).
bool CKorvelApp::OnCmdMsg(int id) {
    if (id >= cmd::ID_FILE_MRU_FILE1 && id < cmd::ID_FILE_MRU_FILE1 + cmd::ID_FILE_MRU_COUNT) {
        onOpenRecentFile(id - cmd::ID_FILE_MRU_FILE1);
        return true;
    }
    if (RunCommand<CKorvelApp>(*this, kCommands, id)) return true;
    return m_pStatRun && m_pStatRun->OnCmdMsg(id);
}

bool CKorvelApp::OnUpdateCmdUI(CCmdUI& ui) {
    const int id = ui.m_nID;
    if (id >= cmd::ID_FILE_MRU_FILE1 && id < cmd::ID_FILE_MRU_FILE1 + cmd::ID_FILE_MRU_COUNT) {
        ui.Enable(id - cmd::ID_FILE_MRU_FILE1 < m_recentFiles.GetSize());
        return true;
    }
    return UpdateCommand<CKorvelApp>(*this, kCommands, ui) || id == cmd::ID_BTREE_STATISTIC;
}

void CKorvelApp::onFileNew() {
    m_pDocManager->OpenNewDocument();
}

void CKorvelApp::onFileOpen() {
    const QStringList files =
        platform::GetOpenFileNames(m_pDocManager->GetDocTemplate().OpenRequest());
    if (!files.isEmpty()) OpenDocumentFile(files.constFirst());
}

QPrinter& CKorvelApp::GetPrinter() {
    if (!m_pPrinter) m_pPrinter = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    return *m_pPrinter;
}

// The print dialog in the role of a setup: the printer, its paper and orientation are chosen
// here and kept for every later printout; nothing is printed.
void CKorvelApp::onFilePrintSetup() {
    QPrintDialog dialog(&GetPrinter(), m_pMainFrame.get());
    dialog.setWindowTitle(tr("Print Setup"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile);
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText(tr("OK"));
    platform::RunModal(dialog);
}

// A recent file that cannot be opened any more leaves the list.
void CKorvelApp::onOpenRecentFile(int index) {
    if (index >= m_recentFiles.GetSize()) return;
    const QString path = m_recentFiles.GetPath(index);
    if (OpenDocumentFile(path)) return;
    m_recentFiles.Remove(index);
    m_recentFiles.WriteList(*openProfile());
    emit recentFilesChanged();
}

void CKorvelApp::onAppAbout() {
    CAboutDlg dialog(m_pMainFrame.get());
    dialog.DoModal();
}
