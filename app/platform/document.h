// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// CDocument: the framework document of our layer. A document has a title, a path name and a
// modified flag; it reads itself through Serialize when a file is opened and writes itself through
// Serialize when saved. It knows nothing of windows: views follow it through its signals
// (updateRequested, modifiedChanged, titleChanged, pathNameChanged) and the document never holds a
// pointer to one.
//
// Open:    OnOpenDocument(path) -> LoadFrom(file) -> DeleteContents, Serialize(loading archive).
//          Only regular files are opened: a pipe, a device or a folder is refused with a message.
//          A read past the end (a damaged file) shows "Unexpected file format."; Serialize may end
//          the read itself with FailLoad(message) to show a message of its own instead.
// Save:    OnSaveDocument(path) writes through CAtomicFile: the old file is replaced only once the
//          whole new one is on disk. A failed save says why, with the file's own error text, and
//          leaves the document modified.
// Close:   SaveModified() asks "Save changes to %1?" for a modified document.
//
// Commands: Save, Save As and Close, which every document has (OnFileCommand); the frame offers
// them after the derived document's own commands.
#pragma once

#include "platform/cmd_target.h"
#include "platform/object.h"

#include <QObject>
#include <QString>
#include <optional>

class CArchive;
class CDocManager;
class QIODevice;
struct CDocTemplate;

class CDocument : public QObject, public CObject {
    Q_OBJECT

public:
    CDocument();
    ~CDocument() override;

    // Untitled documents get their title from the document list ("BTree1"); a document with a
    // file is titled by the file's name.
    const QString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const QString& title);
    // Absolute path of the document's file; empty until it was opened or saved.
    const QString& GetPathName() const { return m_strPathName; }
    // Also sets the title to the file's name.
    virtual void SetPathName(const QString& path);

    bool IsModified() const { return m_bModified; }
    virtual void SetModifiedFlag(bool modified = true);

    // The template whose file filter and extension Save As offers; set by the document list.
    const CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
    void SetDocTemplate(const CDocTemplate* docTemplate) { m_pDocTemplate = docTemplate; }
    // The document list that holds this document (and closes it on Close); set by the list.
    void SetDocManager(CDocManager* docManager) { m_pDocManager = docManager; }

    // Save, Save As and Close (kFileCommands): false for any other command. Close may destroy
    // the document.
    bool OnFileCommand(int id);
    bool OnUpdateFileCommand(CCmdUI& ui);

    // Empties the document's data; called before a new document is made and before reading.
    virtual void DeleteContents() {}

    // The framework's new-document step: empties the document and clears the modified flag.
    // Derived classes call it first; false means no document.
    virtual bool OnNewDocument();
    // Reads the file at `path`; false (and a message shown) when it cannot be opened or read.
    virtual bool OnOpenDocument(const QString& path);
    // Writes the document to `path` through CAtomicFile; false (message shown, document still
    // modified, old file whole) when it cannot be written.
    virtual bool OnSaveDocument(const QString& path);

    // Reads the document from an open device (the reader of OnOpenDocument, also used on bytes
    // held in memory). On success the modified flag is clear; on failure the reason was shown
    // through platform::MessageBox and the contents are deleted.
    bool LoadFrom(QIODevice& device);

    // Save: to the document's file, or through Save As when it has none. True when saved.
    bool DoFileSave();
    // Save As (`path` empty: asks for a name through platform::GetSaveFileName) and, with
    // `replace`, makes the new file the document's file. True when saved.
    bool DoSave(const QString& path, bool replace = true);
    // For a modified document, asks "Save changes to %1?": Yes saves (true when that worked), No
    // gives true, Cancel false. An unmodified document gives true at once.
    virtual bool SaveModified();

    // Asks every view to bring itself up to date (emits updateRequested). `sender` is the view
    // that caused the change, which need not update; `hint` and `hintObject` tell what changed.
    void UpdateAllViews(QObject* sender, qint64 hint = 0, CObject* hintObject = nullptr);

signals:
    void updateRequested(QObject* sender, qint64 hint, CObject* hintObject);
    void modifiedChanged(bool modified);
    void titleChanged(const QString& title);
    void pathNameChanged(const QString& path);

protected:
    // Ends the reading of a file from inside Serialize, showing `message` in place of the
    // archive's "Unexpected file format." (nothing when `message` is empty: the reason was
    // shown already); no document is made. Raises the archive's error.
    [[noreturn]] void FailLoad(const QString& message);

    // Shows a message of the document's file operations (exclamation icon, no owner window).
    static void ReportError(const QString& message);

private:
    // Close: after Yes or No to "Save changes", the document list closes the document.
    void onFileClose();

    static const CommandEntry<CDocument> kFileCommands[];

    QString m_strTitle;
    QString m_strPathName;
    bool m_bModified = false;
    const CDocTemplate* m_pDocTemplate = nullptr;
    CDocManager* m_pDocManager = nullptr;
    std::optional<QString> m_strLoadFailure; // set by FailLoad, read by LoadFrom
};
