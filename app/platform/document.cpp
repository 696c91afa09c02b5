// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/document.h"

#include "command_ids.h"
#include "platform/archive.h"
#include "platform/doc_manager.h"
#include "platform/file_io.h"
#include "platform/seam.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Moves a document between memory and its file and tells listeners by signal when its title, path
// or modified flag changes. Reading and writing share the virtual Serialize, run on a loading or a
// storing archive. A failed read arrives as an exception caught in LoadFrom, while a failed write
// is found by asking the archive and the atomic file. DoSave adds the file name question, and
// SaveModified turns the user's answer into leave to close.
CDocument::CDocument() = default;
CDocument::~CDocument() = default;

void CDocument::SetTitle(const QString& title) {
    if (title == m_strTitle) return;
    m_strTitle = title;
    emit titleChanged(m_strTitle);
}

void CDocument::SetPathName(const QString& path) {
    // Stored in the form CDocManager::FindDocument compares with: "/x/y/../a.btr" becomes
    // "/x/a.btr", and the title "a.btr".
    m_strPathName = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    SetTitle(QFileInfo(m_strPathName).fileName());
    emit pathNameChanged(m_strPathName);
}

void CDocument::SetModifiedFlag(bool modified) {
    if (modified == m_bModified) return;
    m_bModified = modified;
    emit modifiedChanged(m_bModified);
}

bool CDocument::OnNewDocument() {
    DeleteContents();
    SetModifiedFlag(false);
    return true;
}

void CDocument::ReportError(const QString& message) {
    platform::MessageBox(message, platform::AppTitle(),
                         platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

// ---------------------------------------------------------------------------------------------
// Reading

bool CDocument::OnOpenDocument(const QString& path) {
    QFile file;
    QString reason;
    if (!platform::OpenRegularFile(path, file, &reason)) {
        ReportError(tr("Cannot open %1.\n%2").arg(QDir::toNativeSeparators(path), reason));
        return false;
    }
    return LoadFrom(file);
}

bool CDocument::LoadFrom(QIODevice& device) {
    DeleteContents();
    SetModifiedFlag(true); // dirty while the contents are half read
    m_strLoadFailure.reset();
    try {
        CArchive ar(&device, CArchive::load);
        Serialize(ar);
    } catch (const CArchiveException&) {
        // No stored reason gives the archive's own message; a stored but empty one means the user
        // has been told already, so nothing is shown.
        const QString message = m_strLoadFailure.value_or(CArchiveException::ErrorMessage());
        if (!message.isEmpty()) ReportError(message);
        m_strLoadFailure.reset();
        DeleteContents();
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

void CDocument::FailLoad(const QString& message) {
    // The message must be stored before the throw, since LoadFrom's handler takes the text from
    // this member and not from the exception.
    m_strLoadFailure = message;
    throw CArchiveException(CArchiveException::endOfFile);
}

// ---------------------------------------------------------------------------------------------
// Writing

bool CDocument::OnSaveDocument(const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    platform::CAtomicFile file(path);
    QString reason;
    if (!file.Open(&reason)) {
        ReportError(tr("Cannot save %1.\n%2").arg(shown, reason));
        return false;
    }
    bool written = false;
    {
        // The inner block ends the archive's life before the device is asked for its error or the
        // file is committed.
        CArchive ar(&file.Device(), CArchive::store);
        Serialize(ar);
        written = !ar.WriteFailed();
    }
    if (!written) reason = platform::WriteError(file.Device());
    // After a failed write Commit is not even tried, so incomplete contents never replace the old
    // file; a failed Commit fills in the reason itself.
    if (!written || !file.Commit(&reason)) {
        file.Cancel();
        ReportError(tr("Cannot save %1.\n%2").arg(shown, reason));
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

bool CDocument::DoFileSave() {
    return DoSave(m_strPathName);
}

bool CDocument::DoSave(const QString& path, bool replace) {
    QString target = path;
    if (target.isEmpty()) {
        platform::FileDialogRequest request;
        if (m_pDocTemplate) {
            request.nameFilters = m_pDocTemplate->FileFilters();
            request.defaultSuffix = m_pDocTemplate->m_strExtension.mid(1);
        }
        // An untitled document is offered as title plus extension, "BTree1.btr"; one with a file
        // is offered its full path, which gets nothing appended.
        QString name = m_strPathName.isEmpty() ? m_strTitle : m_strPathName;
        if (m_pDocTemplate && m_strPathName.isEmpty() && !name.isEmpty())
            name += m_pDocTemplate->m_strExtension;
        request.initialName = name;
        target = platform::GetSaveFileName(request);
        if (target.isEmpty()) return false; // cancelled
    }
    if (!OnSaveDocument(target)) return false;
    // The document takes the new path only after the write succeeded, so a failed Save As leaves
    // it with its former file.
    if (replace) SetPathName(target);
    return true;
}

bool CDocument::SaveModified() {
    if (!IsModified()) return true;
    const QString name = m_strTitle.isEmpty() ? tr("Untitled") : m_strTitle;
    switch (platform::MessageBox(tr("Save changes to %1?").arg(name), platform::AppTitle(),
                                 platform::MB_YESNOCANCEL | platform::MB_ICONEXCLAMATION)) {
    case platform::IDYES:
        // A save that fails, or whose file dialog is cancelled, gives false and so stops the
        // closing as Cancel does.
        return DoFileSave();
    case platform::IDNO:
        return true;
    default:
        return false;
    }
}

void CDocument::UpdateAllViews(QObject* sender, qint64 hint, CObject* hintObject) {
    emit updateRequested(sender, hint, hintObject);
}

// ---------------------------------------------------------------------------------------------
// Commands

const CommandEntry<CDocument> CDocument::kFileCommands[] = {
    {cmd::ID_FILE_SAVE, [](CDocument& d) { d.DoFileSave(); }},
    {cmd::ID_FILE_SAVE_AS, [](CDocument& d) { d.DoSave(QString()); }},
    {cmd::ID_FILE_CLOSE, [](CDocument& d) { d.onFileClose(); }},
};

bool CDocument::OnFileCommand(int id) {
    return RunCommand<CDocument>(*this, kFileCommands, id);
}

bool CDocument::OnUpdateFileCommand(CCmdUI& ui) {
    return UpdateCommand<CDocument>(*this, kFileCommands, ui);
}

void CDocument::onFileClose() {
    // CloseDocument deletes this object, so the call must stay the last statement and no member
    // may be used after it.
    if (SaveModified() && m_pDocManager) m_pDocManager->CloseDocument(this); // this is gone
}
